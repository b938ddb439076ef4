#include "battle/SceneInput.h"

#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"

namespace qv::SceneInput {

void SetEnabled(bool enabled) {
  // Held once found: a switched-off event system is no longer the current one.
  static platform::Ref<platform::EventSystem> held;
  if (!held) held = platform::EventSystem::current();
  if (!held) held = platform::FindObjectOfType<platform::EventSystem>();
  if (held) held->SetEnabled(enabled);
}

}  // namespace qv::SceneInput
