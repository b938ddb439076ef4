#include "battle/bullet/BulletInitializeInfo.h"

namespace qv {

platform::Vector2 BulletInitializeInfo::RandomVelocity() const { return velocity; }

}  // namespace qv
