#include "presentation/scenes/LaunchScene.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"

namespace qv {

void BuildLaunchScene(platform::Scene) {
  using namespace qv::platform;
  // The fade first: the transition service shows it as soon as it is created.
  auto* fade = GameObject::Create("FadeManager");
  fade->AddComponent<FadeManager>();
  DontDestroyOnLoad(fade);
  auto* transition = GameObject::Create("TransitionManager");
  transition->AddComponent<TransitionManager>();
  DontDestroyOnLoad(transition);
  auto* events = GameObject::Create("EventSystem");
  events->AddComponent<EventSystem>();
  DontDestroyOnLoad(events);
}

}  // namespace qv
