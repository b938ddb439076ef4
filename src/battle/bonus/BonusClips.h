#pragma once
// The animations of the bonus pieces on the main screen: the regular-bonus visitor walks in when its object is
// shown, bobs while it waits and, on "Hide", hops off and fades (its object is deactivated at the end, so the
// next showing walks in again); the comeback button breathes while it is shown.

#include <memory>
#include <string_view>

#include "platform/animation/Animator.h"

namespace qv::BonusClips {

inline constexpr float WalkInSeconds = 1.2f;
inline constexpr float WalkInDistance = 2.4f;  // world units, from the left
inline constexpr float IdleSeconds = 1.0f;
inline constexpr float HideSeconds = 0.5f;
inline constexpr float PulseSeconds = 1.6f;

// The end event of the visitor's leaving clip.
inline constexpr std::string_view HiddenEvent = "OnHidden";

std::shared_ptr<const platform::AnimatorController> VisitorController();
std::shared_ptr<const platform::AnimatorController> ComebackButtonController();
// The visitor's object is deactivated when its leaving clip ends.
void DeactivateWhenHidden(platform::Animator& visitor);

}  // namespace qv::BonusClips
