#include "battle/bullet/Bullet.h"

namespace qv {

void Bullet::Initialize(InfiniteFloat power_, const BulletInitializeInfo& info, bool isCritical_) {
  const platform::Vector2 v = info.RandomVelocity();
  Initialize(std::move(power_), info, platform::Vector3(v.x, v.y, 0), isCritical_);
}

void Bullet::Initialize(InfiniteFloat power_, const BulletInitializeInfo&, platform::Vector3, bool isCritical_) {
  isCritical = isCritical_;
  power = std::move(power_);
}

void Bullet::OnReturn() { BulletParent::OnReturn(); }

}  // namespace qv
