/*
 * Counts the item's time down with one routine that updates every node, and closes either through
 * the timer's end, which runs the callback, or through StopTimer, which does not.
 */
#include "battle/specialitem/SpecialItemAutoTap.h"

#include "core/time/SceneTimerExtensions.h"

namespace qv {

void SpecialItemAutoTap::SetTimer(float time, std::function<void()> action) {
  // Stored before the timer begins, since a time of 0 or less ends at once.
  callback = std::move(action);
  BeginTimer(time);
}

void SpecialItemAutoTap::BeginTimer(float time) {
  SceneTimerExtensions::SafeStopRoutine(timerHandle);
  remainingTime = time;
  timerHandle = SceneTimerExtensions::CallLerp(
      this, time,
      [this, time](float t) {
        // From 30 seconds, t = 0.25 gives 22.5.
        remainingTime = time + (0.0f - time) * t;
        for (SpecialItemAutoTapNode* node : Nodes()) node->UpdateTimer(remainingTime);
      },
      [this] {
        remainingTime = -1.0f;
        SetUsing(false);
        // Runs on a copy, so the action may set a new callback or timer.
        if (auto action = callback) action();
      });
}

void SpecialItemAutoTap::StopTimer() {
  SceneTimerExtensions::SafeStopRoutine(timerHandle);
  remainingTime = -1.0f;
  SetUsing(false);
}

void SpecialItemAutoTap::SetUsing(bool isUsing) {
  for (SpecialItemAutoTapNode* node : Nodes()) node->SetUsing(isUsing);
}

}  // namespace qv
