#pragma once
// A companion's homing bullet: it leaves along +x and turns towards the attackable enemy nearest to it, at most
// `angleSpeed` a second, and can hit only the enemy it homes on.

#include "battle/bullet/BulletParent.h"
#include "platform/math/Math.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace qv {

class CompanionBullet : public BulletParent {
 public:
  float speed = 0.75f;
  float angleSpeed = 1.0f;  // the turning limit
  float lifeTime = 2.0f;    // seconds before it goes back to its pool
  platform::Ref<platform::Rigidbody2D> rigidbody2d;

  CompanionBullet();

  // Stores the power, sets off along +x and hands itself back after its lifetime.
  void Initialize(InfiniteFloat power);
  // True only for the enemy it currently homes on.
  bool CheckTarget(EnemyParent* enemy) override;
  // After the frame's updates: the target is chosen again and the flight turns towards it.
  void LateUpdate() override;

  // The new velocity of one frame's turn towards `toTarget`. The signed angle (degrees) from the target direction
  // to the velocity is clamped to ±angleSpeed and the velocity turned back by that value times the frame time,
  // taken as radians: so the bullet turns at most angleSpeed radians a second, less when nearly aligned.
  static platform::Vector2 Steer(platform::Vector2 velocity, platform::Vector2 toTarget, float angleSpeed,
                                 float deltaTime);

  EnemyParent* Target() const { return target.Get(); }
  // Chooses the target (LateUpdate asks the enemy manager); none or a dead one leaves the flight unchanged.
  void HomeOn(EnemyParent* enemy, float deltaTime);

 private:
  platform::Ref<EnemyParent> target;
  platform::RoutineHandle lifeRoutine;
};

}  // namespace qv
