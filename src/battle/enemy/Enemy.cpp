/*
 * Keeps both layouts' gauges and texts in step with the enemy's HP. The overrides that change HP
 * leave the change to EnemyParent and then call ShowHP, and the bomb hits go through the same
 * AddDamage, so they refresh the display too.
 */
#include "battle/enemy/Enemy.h"

#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"
#include "rules/GameLogic.h"

namespace qv {

namespace {
const std::string kHpFormat = "{0}";
}  // namespace

void Enemy::Initialize(std::shared_ptr<const EnemyData> data, EnemyType type, InfiniteFloat hp, GaugeArray gauges,
                       HpTextArray texts, Action endAppear, Action dead, Action destroy) {
  // The base receives the HP first, because the texts below already read hpCounter.
  EnemyParent::Initialize(type, hp, std::move(endAppear), std::move(dead), std::move(destroy));
  enemyData = std::move(data);
  hpGaugeArray = std::move(gauges);
  hpTextArray = std::move(texts);
  for (auto& gauge : hpGaugeArray)
    if (auto* g = gauge.Get()) g->Initialize(1);
  for (auto& text : hpTextArray)
    if (auto* t = text.Get()) t->ChangeValue(kHpFormat, hpCounter);
}

// With 30 of 120 HP the share is 0.25; a maximum of 0 gives 0 instead of a division by zero.
void Enemy::ShowHP() {
  // The number is the HP at once, as the gauge is its share: a count towards it would trail the gauge under
  // steady fire (every hit starting it anew) and show one HP against another's bar.
  const float share = maxHp > 0.0f ? (hpCounter / maxHp).ToFloat() : 0.0f;
  for (auto& gauge : hpGaugeArray)
    if (auto* g = gauge.Get()) g->UpdateGauge(share);
  for (auto& text : hpTextArray)
    if (auto* t = text.Get()) t->ChangeValue(kHpFormat, hpCounter);
}

void Enemy::ChangeHP(float magnification) {
  EnemyParent::ChangeHP(magnification);
  ShowHP();
}

bool Enemy::AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, HitCallback hitCallback, bool isBomb) {
  const bool taken = EnemyParent::AddDamage(bulletOwner, damage, std::move(hitCallback), isBomb);
  if (taken) ShowHP();
  return taken;
}

// The hit is half of the maximum, not of the HP left: 100 for a maximum of 200. Its empty callback
// shows no number.
void Enemy::AddSubEnemyBombDamage() {
  if (isDead) return;
  AddDamage(
      BulletOwner::Enemy, maxHp * 0.5f, [](bool, bool) {}, true);
}

void Enemy::Reincarnation() { isInvincible = true; }

void Enemy::AddBombDamage() {
  if (isDead) return;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(BombSEName);
  const InfiniteFloat damage = GameLogic::BombAttack(maxHp) * 0.1f;
  // The callback receives only two flags, so it captures the damage by value to show the amount
  // that was dealt out here.
  AddDamage(
      BulletOwner::Bomb, damage, [this, damage](bool, bool) { ShowDamage(damage); }, true);
}

}  // namespace qv
