#pragma once
// The look of a counter pop-up (ValueInformation): in each layout a band with the counted thing's icon and the
// count, hidden until a change opens it; it fades in (then counts) and fades out on "Close".

#include <array>
#include <string>

#include "growth/upgrade/ValueInformation.h"
#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace qv::ValueInformationView {

// Where one layout's pop-up sits on its parent: its anchor and its centre's position from there.
struct Place {
  platform::Vector2 anchor;
  platform::Vector2 position;
};

inline constexpr platform::Vector2 Size{160, 52};
inline constexpr float FadeSeconds = 0.2f;

// Adds the pop-up's ValueInformation to `owner`, with one pop-up named `name` under each layout's parent
// (landscape 0, portrait 1; a null parent: that layout has none).
ValueInformation& Build(platform::GameObject& owner, const std::string& name, const std::string& iconSprite,
                        const std::array<platform::Transform*, 2>& parents, const std::array<Place, 2>& places);

}  // namespace qv::ValueInformationView
