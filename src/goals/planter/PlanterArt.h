#pragma once
// The planter's art, painted in code: the five plants in their pot (1 the sprout, 2 the sunflower, 3 the flowering
// vine, 4 the tulips, 5 the blossom tree), and the controller of a plant's picture: the int "Level", and the
// trigger "LevelUp" whose clip calls "OnUpdatePlanter" in its middle (the new picture) and "OnEndUpdatePlanter"
// at its end.

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"

namespace qv::PlanterArt {

inline constexpr int kPlantCount = 5;
inline constexpr float kLevelUpSeconds = 1.2f;

// Plant `plantId` (1 to 5), painted anew.
platform::SpritePtr Plant(int plantId);
std::shared_ptr<const platform::AnimatorController> PlantController();

}  // namespace qv::PlanterArt
