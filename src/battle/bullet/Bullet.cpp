/*
 * Launches a bullet and limits its flight: a wait in its time group calls OnReturn unless a hit
 * does so first.
 */
#include "battle/bullet/Bullet.h"

#include "platform/physics/Physics2D.h"
#include "platform/scene/Transform.h"

namespace qv {

void Bullet::Initialize(InfiniteFloat power_, const BulletInitializeInfo& info, bool isCritical_) {
  const platform::Vector2 v = info.RandomVelocity();
  Initialize(std::move(power_), info, platform::Vector3(v.x, v.y, 0), isCritical_);
}

void Bullet::Initialize(InfiniteFloat power_, const BulletInitializeInfo& info, platform::Vector3 velocity,
                        bool isCritical_) {
  isCritical = isCritical_;
  power = std::move(power_);
  // The pivot is added to the current position, so the bullet must be placed before each launch or
  // the offsets add up.
  transform().SetPosition(transform().position() + info.InstantiatePivot());
  if (auto* body = GetComponent<platform::Rigidbody2D>()) body->SetVelocity({velocity.x, velocity.y});
  // A launch replaces a lifetime still pending from an earlier one.
  TimeManagedRoutineExtensions::StopRoutine(lifetimeWait);
  if (TimeManager::ExistsInstance()) {
    lifetimeWait = TimeManager::Instance()->CreateWaitForSeconds(timeGroup, info.LifeTime(), [this] { OnReturn(); });
  } else {
    platform::Log::Warning("Bullet {} has no time manager: it lives until it hits", gameObject().name());
  }
}

void Bullet::OnReturn() {
  // Stopped before the pool takes the bullet: a wait left over from this flight would cut the next
  // one short.
  TimeManagedRoutineExtensions::StopRoutine(lifetimeWait);
  BulletParent::OnReturn();
}

void Bullet::OnDestroy() { TimeManagedRoutineExtensions::StopRoutine(lifetimeWait); }

}  // namespace qv
