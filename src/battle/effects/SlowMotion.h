#pragma once
// The slow motion after a boss falls: time stands still and comes back to full speed over a few seconds of real
// time, the physics step shrinking with it (never to 0). Whoever runs it gives the game back its full speed when
// it ends early (the scene closes in the middle of it).

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace qv::SlowMotion {

inline constexpr float MinFixedDeltaTime = 1e-4f;

// The time scale `t` and the physics step that goes with it (`fullSpeedStep` at t = 1).
void Apply(float t, float fullSpeedStep);
// Full speed and the full physics step again.
void Restore(float fullSpeedStep);
// The ramp over `seconds` of real time, owned by `owner`; `ended` runs at its end.
platform::RoutineHandle Ramp(platform::Component* owner, float seconds, float fullSpeedStep,
                             std::function<void()> ended);

}  // namespace qv::SlowMotion
