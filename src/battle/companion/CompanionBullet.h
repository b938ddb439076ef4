#pragma once
// A companion's homing bullet.

#include "battle/bullet/BulletParent.h"

namespace qv {

class CompanionBullet : public BulletParent {};

}  // namespace qv
