#pragma once
// What the costume screen asks of the battle: whether the hero may change now, whether a boss attacks, the hero
// putting a piece on, and where the selected closet's badge goes beside him. Filled when the main scene is built;
// empty, the hero may change, no boss attacks, nothing is put on and no badge is made.

#include <functional>

#include "platform/scene/Transform.h"

namespace qv {

struct CostumeLinks {
  std::function<bool()> isChangableCostume;
  std::function<bool()> isBossAttacking;
  // The hero puts on the costume or headgear of this id (and registers its full effect).
  std::function<void(int costumeId)> changePlayerCostume;
  // The parent of the selected closet's badge beside the hero.
  std::function<platform::Transform*()> playerClosetIconPivot;
};

}  // namespace qv
