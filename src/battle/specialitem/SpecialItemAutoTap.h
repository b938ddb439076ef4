#pragma once
// The auto-tap item: while its timer runs, the remaining time counts down on game time and shows on its nodes;
// at the end the nodes offer the item again and the end callback runs.

#include <functional>

#include "battle/specialitem/SpecialItemParent.h"
#include "platform/scene/Routine.h"

namespace qv {

class SpecialItemAutoTap final : public SpecialItemParent<SpecialItemAutoTapNode> {
 public:
  // Stores the end callback and begins the timer.
  void SetTimer(float remainingTime, std::function<void()> callback);
  // Stops a running timer and counts down from `remainingTime` (one that is 0 or less ends at once).
  void BeginTimer(float remainingTime);
  void ResetTimer(float remainingTime) { BeginTimer(remainingTime); }
  // Stops the timer without its end (a purchase taken back): idle again, nothing runs.
  void StopTimer();
  void SetUsing(bool isUsing);
  void SetCallback(std::function<void()> action) { callback = std::move(action); }

  // Seconds left; −1 when idle.
  float RemainingTime() const { return remainingTime; }

 private:
  float remainingTime = -1.0f;
  platform::RoutineHandle timerHandle;
  std::function<void()> callback;
};

}  // namespace qv
