#pragma once
// The thrown bomb's animation, played whenever its object is activated: the bomb flies to the boss and bursts.
// Its events: "OnBombDamage" at the burst, "OnUsedBomb" once the smoke clears and "OnEndBlast" at its end (the
// object is switched off then).

#include <memory>

#include "platform/animation/Animator.h"

namespace qv::BombClips {

inline constexpr float BlastSeconds = 1.4f;
inline constexpr float DamageAt = 0.45f;  // normalised times of the events
inline constexpr float UsedAt = 0.8f;

std::shared_ptr<const platform::AnimatorController> BlastController();

}  // namespace qv::BombClips
