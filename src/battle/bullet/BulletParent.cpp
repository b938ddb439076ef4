#include "battle/bullet/BulletParent.h"

namespace qv {

void BulletParent::OnReturn() {
  auto action = std::move(returnCallbackAction);
  returnCallbackAction = [] {};
  if (action) action();
}

bool BulletParent::CheckTarget(EnemyParent*) { return true; }

void BulletParent::SetReturnCallback(std::function<void()> action) { returnCallbackAction = std::move(action); }

void BulletParent::Hit() { Hit(transform().position()); }

void BulletParent::Hit(platform::Vector3) {
  if (!IsHittable()) return;
  if (isPenetrate)
    PenetrateHit();
  else
    OnReturn();
  isHaveHit = true;
}

void BulletParent::PenetrateHit() {
  isHittable = false;
  frameCount = frameCounter;
}

void BulletParent::OnEnable() { isHittable = true; }

void BulletParent::FixedUpdate() { ++frameCounter; }

}  // namespace qv
