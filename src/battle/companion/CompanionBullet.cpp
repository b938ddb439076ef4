/*
 * Flies one homing bullet of a companion. Initialize starts the flight and a lifetime timer, then
 * every LateUpdate asks the enemy manager for a target near the bullet and HomeOn stores it and
 * bends the velocity towards it through Steer. The stored target is also what CheckTarget compares
 * with, so steering and hitting always concern the same enemy.
 */
#include "battle/companion/CompanionBullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/enemy/EnemyManager.h"
#include "battle/enemy/EnemyParent.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace qv {

using platform::Vector2;

CompanionBullet::CompanionBullet() {
  hitInterval = 0.1f;
  isHittable = true;
}

void CompanionBullet::Initialize(InfiniteFloat power) {
  this->power = power;
  // Until the first HomeOn the bullet has no target, so CheckTarget refuses every enemy.
  target = nullptr;
  if (!rigidbody2d) rigidbody2d = GetComponent<platform::Rigidbody2D>();
  if (rigidbody2d) rigidbody2d->SetVelocity(Vector2(1, 0) * speed);
  // A timer left from an earlier flight would otherwise return the relaunched bullet too soon.
  SceneTimerExtensions::SafeStopRoutine(lifeRoutine);
  lifeRoutine = SceneTimerExtensions::CallWaitForSeconds(this, lifeTime, [this] { OnReturn(); });
}

bool CompanionBullet::CheckTarget(EnemyParent* enemy) { return enemy && enemy == target.Get(); }

void CompanionBullet::LateUpdate() {
  EnemyParent* enemy = nullptr;
  if (EnemyManager* enemies = Neighbour(battle, &MainBattle::enemies))
    enemy = enemies->GetAttackableEnemy(transform().position());
  HomeOn(enemy, platform::Time::smoothDeltaTime());
}

void CompanionBullet::HomeOn(EnemyParent* enemy, float deltaTime) {
  // Stored before the early return, so passing null also clears the old target.
  target = enemy;
  if (!enemy || enemy->IsDead() || !rigidbody2d) return;
  const platform::Vector3 from = transform().position(), to = enemy->transform().position();
  rigidbody2d->SetVelocity(
      Steer(rigidbody2d->velocity(), Vector2(to.x - from.x, to.y - from.y), angleSpeed, deltaTime));
}

Vector2 CompanionBullet::Steer(Vector2 velocity, Vector2 toTarget, float angleSpeed, float deltaTime) {
  const float speedNow = std::hypot(velocity.x, velocity.y), distance = std::hypot(toTarget.x, toTarget.y);
  // A zero length has no direction and would divide by zero below.
  if (speedNow <= 0 || distance <= 0) return velocity;
  const Vector2 v(velocity.x / speedNow, velocity.y / speedNow), t(toTarget.x / distance, toTarget.y / distance);
  // Negative when the target lies counterclockwise of the flight: flying along +x with the target
  // straight up gives -90, clamped to -1 for an angleSpeed of 1, so a 0.02 s frame turns by +0.02
  // radians.
  const float degrees = std::atan2(t.x * v.y - t.y * v.x, t.x * v.x + t.y * v.y) * 180.0f / std::numbers::pi_v<float>;
  const float turn = -std::clamp(degrees, -angleSpeed, angleSpeed) * deltaTime;  // radians
  const float c = std::cos(turn), s = std::sin(turn);
  // A pure rotation, so the speed stays as it was.
  return Vector2(velocity.x * c - velocity.y * s, velocity.x * s + velocity.y * c);
}

}  // namespace qv
