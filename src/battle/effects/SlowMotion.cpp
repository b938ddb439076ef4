/*
 * Sets the time scale and the physics step together, at once or as a ramp that calls Apply.
 */
#include "battle/effects/SlowMotion.h"

#include <algorithm>
#include <utility>

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/Time.h"

namespace qv::SlowMotion {

void Apply(float t, float fullSpeedStep) {
  platform::Time::SetTimeScale(t);
  // With a full step of 0.02, t = 0.5 gives 0.01, and t = 0 gives 0.0001 instead of 0.
  platform::Time::SetFixedDeltaTime(std::max(t * fullSpeedStep, MinFixedDeltaTime));
}

void Restore(float fullSpeedStep) {
  platform::Time::SetTimeScale(1);
  platform::Time::SetFixedDeltaTime(fullSpeedStep);
}

platform::RoutineHandle Ramp(platform::Component* owner, float seconds, float fullSpeedStep,
                             std::function<void()> ended) {
  // Counted in real time, because scaled time stands still at t = 0 and could not move the ramp
  // on.
  return SceneTimerExtensions::CallLerpRealtime(
      owner, seconds, [fullSpeedStep](float t) { Apply(t, fullSpeedStep); }, std::move(ended));
}

}  // namespace qv::SlowMotion
