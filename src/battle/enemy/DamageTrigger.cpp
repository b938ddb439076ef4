#include "battle/enemy/DamageTrigger.h"

#include "platform/scene/GameObject.h"

namespace qv {

EnemyParent* DamageTrigger::Enemy() const { return gameObject().GetComponentInParent<EnemyParent>(); }

bool DamageTrigger::AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, EnemyParent::HitCallback hitCallback,
                              bool isBomb) {
  EnemyParent* enemy = Enemy();
  if (!enemy) return false;
  return enemy->AddDamage(bulletOwner, damage * magnification, std::move(hitCallback), isBomb);
}

void DamageTrigger::PlayHitAnimation(bool isCritical) {
  platform::Animator* animator = hitAnimator.Get();
  if (!animator) animator = GetComponent<platform::Animator>();
  if (animator) animator->SetTrigger(isCritical ? "HitCritical" : "Hit");
}

}  // namespace qv
