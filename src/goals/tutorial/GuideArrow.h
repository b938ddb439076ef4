#pragma once
// The tutorial's guide object: a bouncing arrow over the button to press, hidden until its step is shown. It
// bounces on unscaled time (it points while the game is paused under a dialog) and never takes a touch, so the
// button under it is pressed through it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace qv::GuideArrow {

inline constexpr std::string_view SpritePath = "UI/Tutorial/GuideArrow";
inline constexpr float Size = 64;
inline constexpr float BounceSeconds = 0.6f;
inline constexpr float BounceHeight = 14;

// Where the arrow stands: above its button pointing down, or at its left pointing right (a button at the top of
// a list, whose mask would cut an arrow above it).
enum class Side { Above, Left };

// The looping bounce towards the button.
std::shared_ptr<const platform::AnimatorController> Controller(Side side);

// An arrow beside `target`, pointing at it, inactive; named after its step.
platform::GameObject* Build(platform::RectTransform& target, const std::string& name, Side side = Side::Above);

}  // namespace qv::GuideArrow
