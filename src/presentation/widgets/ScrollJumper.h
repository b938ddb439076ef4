#pragma once
// Two buttons that jump a long list to its head or its end with a short scroll animation (scaled time).
// They show only when the list has at least `contentCount` entries, decided each time the component is
// enabled; a touch on the list stops a running jump at once.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiScrollRect.h"

namespace qv {

class ScrollJumper : public platform::Component {
 public:
  // Set by the screen.
  int contentCount = 20;
  float scrollTime = 0.25f;
  platform::Ref<platform::ScrollRect> scrollRect;
  // Receives the scroll view's pointer events.
  platform::Ref<platform::EventTrigger> eventTrigger;
  // The jump buttons' objects, shown or hidden together.
  std::vector<platform::Ref<platform::GameObject>> buttonObjectArray;
  platform::Ref<platform::Button> jumoButtonHead;
  platform::Ref<platform::Button> jumpButtonLast;

  void Awake() override;
  void OnEnable() override;

 private:
  void ScrollHorizontal(float normalizedPosition);
  void ScrollVertical(float normalizedPosition);
  void StopJumps();

  platform::RoutineHandle scrollRoutineHorizontal, scrollRoutineVertical;
};

}  // namespace qv
