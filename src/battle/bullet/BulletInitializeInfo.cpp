/*
 * Spreads shots without changing their speed: randomAngle 10 turns velocity by -10 to 10 degrees.
 */
#include "battle/bullet/BulletInitializeInfo.h"

#include "core/extensions/TransformExtensions.h"

namespace qv {

platform::Vector2 BulletInitializeInfo::RandomVelocity() const {
  return Vector2Extensions::RandomRotateDeg(velocity, randomAngle);
}

}  // namespace qv
