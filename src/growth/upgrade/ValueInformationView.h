#pragma once
// The look of the counter pop-up (ValueInformation) beside a count on the main screen: a band with the count's icon
// and the number, on each layout's canvas, hidden until a change opens it.

#include <array>
#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace qv {

class ValueInformation;

namespace ValueInformationView {

// Where the pop-up sits on one layout's canvas: the canvas corner it hangs from and its offset from there.
struct Place {
  platform::Vector2 anchor;
  platform::Vector2 position;
};

// The pop-up's size, in canvas units.
inline constexpr platform::Vector2 Size{160, 52};

// The pop-up on each layout's canvas (landscape 0, portrait 1; null: none there), its ValueInformation added to
// `owner`. It fades in when a change shows it (then counts, OnBeginChangeValue) and out on "Close" (then
// OnClosedInformation).
ValueInformation* Build(platform::GameObject& owner, const std::string& name,
                        const std::array<platform::Transform*, 2>& canvases, const std::array<Place, 2>& places,
                        const std::string& iconSprite, platform::Color textColor);

// Fades in when its object is shown, firing `shownEvent` at the end; on the trigger "Close" fades out, firing
// `hiddenEvent` at the end.
std::shared_ptr<const platform::AnimatorController> FadeController(const std::string& name, float inSeconds,
                                                                   const std::string& shownEvent, float outSeconds,
                                                                   const std::string& hiddenEvent);

}  // namespace ValueInformationView

}  // namespace qv
