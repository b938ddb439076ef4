/*
 * The wait is measured once in Awake; OnEnable starts a timer of that length and OnDisable stops
 * it, so a timer left from one showing cannot cut the next one short.
 */
#include "presentation/widgets/ParticleDisabler.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"
#include "presentation/widgets/ParticleLifetime.h"

namespace qv {

void ParticleDisabler::Awake() { interval = ParticleLifetime::Longest(transform(), ParticleLifetime::Rule::Disabler); }

void ParticleDisabler::OnEnable() {
  SceneTimerExtensions::SafeStopRoutine(routine_);
  routine_ = SceneTimerExtensions::CallWaitForSeconds(this, interval, [this] { gameObject().SetActive(false); });
}

void ParticleDisabler::OnDisable() { SceneTimerExtensions::SafeStopRoutine(routine_); }

}  // namespace qv
