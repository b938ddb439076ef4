#pragma once
// A hit zone of an enemy: a trigger collider on a child of the enemy with the factor its damage is taken by
// (a weak spot more than 1, the body 1). The zone's own animator plays the enemy's hit reactions.
//
// Every physics step a bullet stays in the zone it is applied (Hit): the enemy takes the bullet's power times the
// zone's factor, plays "Hit" (bullet at or above the sprite), "HitBottom" (below) or "HitCritical" (a critical
// bullet) unless the hit killed it, the bullet reacts, and the damage shows as a number (hero and skills) or is
// only recorded (companions).

#include "battle/enemy/EnemyParent.h"
#include "platform/animation/Animator.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace qv::platform {
class Collider2D;
}

namespace qv {

class BulletParent;

class DamageTrigger : public platform::Component {
 public:
  float magnification = 1;
  // The animator that plays the hit reactions (the enemy's body; the zone's own animator when unset). Its
  // position divides hits from above and from below.
  platform::Ref<platform::Animator> hitAnimator;

  // The damage times the zone's factor, given to the enemy above the zone; false when it was refused (or the
  // zone belongs to no enemy).
  bool AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, EnemyParent::HitCallback hitCallback,
                 bool isBomb = false);
  // The zone's hit reaction ("Hit", or "HitCritical" for a critical hit).
  void PlayHitAnimation(bool isCritical = false);
  // "Hit" on the reaction animator (an enemy given a share of the hero's damage).
  void HitAnimation();

  EnemyParent* Enemy() const;

  void OnTriggerStay2D(platform::Collider2D& other) override;
  // Applies one bullet to this zone.
  void Hit(platform::Collider2D& collider, BulletParent& bullet);
  // Shows and records the damage by the bullet's owner, in the damage numbers and the damage per second of the
  // enemy's context (without them, not shown or not recorded).
  void Damage(const BulletParent& bullet, const InfiniteFloat& damage, platform::Vector3 position);

  // Calls the action with the projection of p on the segment a-b when it falls on the segment.
  template <class Action>
  static void FindPositionOnABLine(platform::Vector3 p, platform::Vector3 a, platform::Vector3 b, Action&& action) {
    const platform::Vector3 ab = b - a;
    const float length = ab.Magnitude();
    const platform::Vector3 direction = ab.Normalized();
    const float t = platform::Vector3::Dot(direction, p - a);
    if (t >= 0 && t <= length) action(a + direction * t);
  }
  // Where a penetrating bullet with that world box hits a zone at zonePosition: the nearest projection of the
  // zone's position on the box's edges (bottom, left, top, right; the first of equals), else the zone's position.
  static platform::Vector3 PenetrateHitPosition(platform::Vector2 boundsMin, platform::Vector2 boundsMax, float z,
                                                platform::Vector3 zonePosition);

 private:
  platform::Animator* ReactionAnimator() const;
  // The hit in progress (the enemy calls back within AddDamage).
  void OnHit(bool isDead, bool isCompanion);

  mutable platform::Ref<EnemyParent> enemy_;
  struct PendingHit {
    BulletParent* bullet = nullptr;
    platform::Collider2D* collider = nullptr;
    InfiniteFloat damage;
    bool isHitTop = false;
  } pending_;
};

}  // namespace qv
