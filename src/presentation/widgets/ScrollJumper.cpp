/*
 * Awake wires the two buttons and the list's drag event, and a press starts a tween on each axis
 * that scrolls, from the present position to one end. Each axis has its own routine handle, so a
 * new press replaces the jump running on that axis while a touch stops both.
 */
#include "presentation/widgets/ScrollJumper.h"

#include "core/time/SceneTimerExtensions.h"

namespace qv {

void ScrollJumper::Awake() {
  // The buttons may outlive this component: their listeners check that it still lives.
  platform::Ref<ScrollJumper> self = this;
  if (jumoButtonHead)
    jumoButtonHead->onClick().AddListener([this, self] {
      if (!self || !scrollRect) return;
      // Normalised positions run from left to right and from bottom to top, so the head is 0
      // horizontally but 1 vertically.
      if (scrollRect->horizontal()) ScrollHorizontal(0);
      if (scrollRect->vertical()) ScrollVertical(1);
    });
  if (jumpButtonLast)
    jumpButtonLast->onClick().AddListener([this, self] {
      if (!self || !scrollRect) return;
      if (scrollRect->horizontal()) ScrollHorizontal(1);
      if (scrollRect->vertical()) ScrollVertical(0);
    });
  // Without this a running jump would go on writing the position while the user drags the list.
  if (eventTrigger)
    eventTrigger->AddListener(platform::EventTriggerType::InitializePotentialDrag,
                              [this, self](platform::PointerEventData&) {
                                if (self) StopJumps();
                              });
}

void ScrollJumper::OnEnable() {
  // With no scroll view or no content, the buttons are hidden.
  auto* content = scrollRect ? scrollRect->content() : nullptr;
  bool show = content && content->transform().childCount() >= contentCount;
  for (auto& object : buttonObjectArray)
    if (object) object->SetActive(show);
}

void ScrollJumper::StopJumps() {
  SceneTimerExtensions::SafeStopRoutine(scrollRoutineHorizontal);
  SceneTimerExtensions::SafeStopRoutine(scrollRoutineVertical);
}

// Callers must have checked scrollRect, which is read here without a test.
void ScrollJumper::ScrollHorizontal(float p) {
  SceneTimerExtensions::SafeStopRoutine(scrollRoutineHorizontal);
  float from = scrollRect->horizontalNormalizedPosition();
  // The step holds its own reference, as the scroll view may be destroyed before the jump ends.
  platform::Ref<platform::ScrollRect> view = scrollRect;
  scrollRoutineHorizontal = SceneTimerExtensions::CallLerp(this, scrollTime, [view, from, p](float t) {
    if (view) view->SetHorizontalNormalizedPosition(platform::Mathf::Lerp(from, p, t));
  });
}

void ScrollJumper::ScrollVertical(float p) {
  SceneTimerExtensions::SafeStopRoutine(scrollRoutineVertical);
  float from = scrollRect->verticalNormalizedPosition();
  platform::Ref<platform::ScrollRect> view = scrollRect;
  scrollRoutineVertical = SceneTimerExtensions::CallLerp(this, scrollTime, [view, from, p](float t) {
    if (view) view->SetVerticalNormalizedPosition(platform::Mathf::Lerp(from, p, t));
  });
}

}  // namespace qv
