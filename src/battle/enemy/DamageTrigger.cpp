/*
 * Carries a bullet's contact with the zone to the enemy and the outcome back. OnTriggerStay2D
 * filters the contact, Hit stores its facts in pending_ and calls the enemy's AddDamage, and the
 * enemy answers through OnHit, which plays the reaction, tells the bullet and passes the damage on
 * to be shown and recorded. The bullet and collider in pending_ are set only during that AddDamage
 * call, so the enemy has to answer before it returns.
 */
#include "battle/enemy/DamageTrigger.h"

#include <array>
#include <utility>

#include "battle/bullet/BulletParent.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/points/StatusManager.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"

namespace qv {

using platform::Vector2;
using platform::Vector3;

EnemyParent* DamageTrigger::Enemy() const {
  // The search up the parents runs only while the reference is empty; a failed search stores null,
  // so the next call searches again.
  if (EnemyParent* known = enemy_.Get()) return known;
  EnemyParent* found = gameObject().GetComponentInParent<EnemyParent>();
  enemy_ = found;
  return found;
}

bool DamageTrigger::AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, EnemyParent::HitCallback hitCallback,
                              bool isBomb) {
  EnemyParent* enemy = Enemy();
  if (!enemy) return false;
  // A damage of 10 in a zone with factor 1.5 reaches the enemy as 15. Unlike Hit, this path plays
  // no reaction and shows no number by itself.
  return enemy->AddDamage(bulletOwner, damage * magnification, std::move(hitCallback), isBomb);
}

platform::Animator* DamageTrigger::ReactionAnimator() const {
  platform::Animator* animator = hitAnimator.Get();
  return animator ? animator : GetComponent<platform::Animator>();
}

void DamageTrigger::PlayHitAnimation(bool isCritical) {
  if (platform::Animator* animator = ReactionAnimator()) animator->SetTrigger(isCritical ? "HitCritical" : "Hit");
}

void DamageTrigger::HitAnimation() { PlayHitAnimation(false); }

void DamageTrigger::OnTriggerStay2D(platform::Collider2D& other) {
  EnemyParent* enemy = Enemy();
  if (!enemy || enemy->IsDead()) return;
  auto* bullet = other.gameObject().GetComponent<BulletParent>();
  if (!bullet || !bullet->CheckTarget(enemy)) return;
  Hit(other, *bullet);
}

void DamageTrigger::Hit(platform::Collider2D& collider, BulletParent& bullet) {
  EnemyParent* enemy = Enemy();
  if (!enemy) return;
  // A bullet frozen by its own hit stop waits for the stop to end; one that does not pass through has dealt its
  // damage already (also to a second zone it touches in the same step).
  if (!bullet.IsHittable()) return;
  const platform::Animator* reaction = ReactionAnimator();
  // The dividing height is that of the reaction animator, so zones sharing one body animator agree
  // on what is top and bottom.
  const float spriteY = reaction ? reaction->transform().position().y : transform().position().y;
  // The enemy answers within AddDamage: the hit's facts wait here, so the callback holds only this zone.
  pending_.bullet = &bullet;
  pending_.collider = &collider;
  pending_.damage = bullet.Power() * magnification;
  pending_.isHitTop = bullet.transform().position().y >= spriteY;
  // Goes to the enemy directly, as the factor is already in pending_.damage; through this class's
  // own AddDamage, power 10 with factor 2 would become 40 instead of 20.
  enemy->AddDamage(
      bullet.GetBulletOwner(), pending_.damage, [this](bool isDead, bool isCompanion) { OnHit(isDead, isCompanion); },
      false);
  // Cleared so that a callback arriving later finds no bullet and returns at once, rather than
  // using one that may be gone.
  pending_.bullet = nullptr;
  pending_.collider = nullptr;
}

void DamageTrigger::OnHit(bool isDead, bool isCompanion) {
  BulletParent* bullet = pending_.bullet;
  if (!bullet) return;
  // A killing hit plays no reaction unless isCompanion is set. A critical bullet takes
  // "HitCritical" whether it came from above or below.
  if (!isDead || isCompanion) {
    if (platform::Animator* animator = ReactionAnimator())
      animator->SetTrigger(bullet->IsCritical() ? "HitCritical" : pending_.isHitTop ? "Hit" : "HitBottom");
  }
  // Copied out first, so the amount shown and recorded stays this hit's even if pending_ is
  // written again meanwhile.
  const InfiniteFloat damage = pending_.damage;
  if (!bullet->IsPenetrate()) {
    bullet->Hit();
    Damage(*bullet, damage, bullet->transform().position());
    return;
  }
  const Vector3 zonePosition = transform().position();
  Vector3 hitPosition = zonePosition;
  if (platform::Collider2D* collider = pending_.collider) {
    const platform::Rect box = collider->bounds();
    hitPosition = PenetrateHitPosition({box.xMin(), box.yMin()}, {box.xMax(), box.yMax()},
                                       collider->transform().position().z, zonePosition);
  }
  // A penetrating bullet is given the point on its box's edge, while the number appears at the
  // zone's position.
  bullet->Hit(hitPosition);
  Damage(*bullet, damage, zonePosition);
}

// For a box from (0, 0) to (4, 2) and a zone at (1, 5), the bottom edge offers (1, 0) and the top
// edge (1, 2); the sides offer nothing, as 5 lies beyond their length of 2. The top point is
// nearer and wins. A zone at (5, 5) projects onto no edge and gets its own position back.
Vector3 DamageTrigger::PenetrateHitPosition(Vector2 boundsMin, Vector2 boundsMax, float z, Vector3 zonePosition) {
  const Vector3 min(boundsMin.x, boundsMin.y, z);
  const Vector3 max(boundsMax.x, boundsMax.y, z);
  const Vector3 bottomRight(max.x, min.y, z);
  const Vector3 topLeft(min.x, max.y, z);
  const std::array<std::pair<Vector3, Vector3>, 4> edges{
      {{min, bottomRight}, {min, topLeft}, {topLeft, max}, {bottomRight, max}}};
  bool found = false;
  Vector3 best = zonePosition;
  float bestDistance = 0;
  for (const auto& [a, b] : edges) {
    FindPositionOnABLine(zonePosition, a, b, [&](Vector3 candidate) {
      const float distance = (candidate - zonePosition).SqrMagnitude();
      if (!found || distance < bestDistance) {
        found = true;
        best = candidate;
        bestDistance = distance;
      }
    });
  }
  return best;
}

void DamageTrigger::Damage(const BulletParent& bullet, const InfiniteFloat& damage, Vector3 position) {
  const EnemyParent* enemy = Enemy();
  const MainBattle* battle = enemy ? enemy->battle.get() : nullptr;
  DamageEffectManager* numbers = Neighbour(battle, &MainBattle::damageEffects);
  StatusManager* status = Neighbour(battle, &MainBattle::status);
  switch (bullet.GetBulletOwner()) {
    case BulletOwner::Player:
    case BulletOwner::Skill:
      if (numbers) numbers->AddEffect(damage, position, bullet.IsCritical());
      if (status) status->AddPlayerDamage(damage);
      return;
    case BulletOwner::Companion:
      if (status) status->AddCompanionDamage(damage);
      return;
    // Other owners, such as Bomb, are neither shown nor recorded here; the enemy's bomb hit shows
    // its own number.
    default:
      return;
  }
}

}  // namespace qv
