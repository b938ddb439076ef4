#pragma once
// The background layers' animator: the hero's run as states whose clips set how fast the strips scroll (the event
// "OnScrollSpeed" carries the factor on the strips' own speeds). "SpeedUp" (bool) runs fast while set; "Dash",
// "Retreat" and "NextEnemy" (triggers) play once and fall back to the run.

#include <memory>
#include <string_view>

#include "platform/animation/Animator.h"

namespace qv::BackgroundClips {

inline constexpr std::string_view ScrollSpeedEvent = "OnScrollSpeed";
inline constexpr float RunFactor = 1, FastFactor = 3, DashFactor = 5, NextEnemyFactor = 2.5f, RetreatFactor = -2;
inline constexpr float DashSeconds = 2, NextEnemySeconds = 1, RetreatSeconds = 1;

std::shared_ptr<const platform::AnimatorController> Controller();

}  // namespace qv::BackgroundClips
