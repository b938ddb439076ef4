/*
 * Awake measures the wait under the Receiver rule, OnEnable restarts the timer from zero and
 * OnDisable cancels it. The object stays active when the event is raised.
 */
#include "presentation/widgets/ParticleEventReceiver.h"

#include "core/time/SceneTimerExtensions.h"
#include "presentation/widgets/ParticleLifetime.h"

namespace qv {

void ParticleEventReceiver::Awake() {
  interval = ParticleLifetime::Longest(transform(), ParticleLifetime::Rule::Receiver);
}

void ParticleEventReceiver::OnEnable() {
  SceneTimerExtensions::SafeStopRoutine(routine);
  routine = SceneTimerExtensions::CallWaitForSeconds(this, interval, [this] { onEnd.Invoke(); });
}

void ParticleEventReceiver::OnDisable() { SceneTimerExtensions::SafeStopRoutine(routine); }

}  // namespace qv
