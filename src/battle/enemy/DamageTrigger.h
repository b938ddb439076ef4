#pragma once
// A hit zone of an enemy: a trigger collider on a child of the enemy with the factor its damage is taken by
// (a weak spot more than 1, the body 1). The zone's own animator plays the enemy's hit reactions.

#include "battle/enemy/EnemyParent.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace qv {

class DamageTrigger : public platform::Component {
 public:
  float magnification = 1;
  // The animator that plays the hit reactions (the enemy's body; the zone's own animator when unset).
  platform::Ref<platform::Animator> hitAnimator;

  // The damage times the zone's factor, given to the enemy above the zone; false when it was refused (or the
  // zone belongs to no enemy).
  bool AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, EnemyParent::HitCallback hitCallback,
                 bool isBomb = false);
  // The zone's hit reaction ("Hit", or "HitCritical" for a critical hit).
  void PlayHitAnimation(bool isCritical = false);

  EnemyParent* Enemy() const;
};

}  // namespace qv
