/*
 * Adds HP gauges and an enhancement reward to the common enemy life. Each override calls
 * EnemyParent first and then refreshes, rewards or cleans up. SetHPGauge has to supply the cameras
 * and gauges before anything is shown; until then the gauge loops find nothing to update.
 */
#include "battle/enemy/SubEnemy.h"

#include "growth/enhancement/EnhancementManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/widgets/GaugeX.h"

namespace qv {

void SubEnemy::SetHPGauge(platform::Camera* main, platform::Camera* ui, GaugeArray gauges) {
  mainCamera = main;
  uiCamera = ui;
  hpGaugeArray = std::move(gauges);
  for (auto& gauge : hpGaugeArray)
    if (auto* g = gauge.Get()) g->Initialize(1);
  // Places the gauges at once instead of leaving them elsewhere until the next late update.
  LateUpdate();
}

void SubEnemy::HideHP() {
  for (auto& gauge : hpGaugeArray)
    if (auto* g = gauge.Get()) g->gameObject().SetActive(false);
}

void SubEnemy::ShowHP() {
  // 30 of 120 gives 0.25; a maximum of zero shows an empty gauge and avoids the division.
  const float share = maxHp > 0.0f ? (hpCounter / maxHp).ToFloat() : 0.0f;
  for (auto& gauge : hpGaugeArray)
    if (auto* g = gauge.Get()) g->UpdateGauge(share);
}

void SubEnemy::ChangeHP(float magnification) {
  EnemyParent::ChangeHP(magnification);
  ShowHP();
}

bool SubEnemy::AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, HitCallback hitCallback, bool isBomb) {
  const bool taken = EnemyParent::AddDamage(bulletOwner, damage, std::move(hitCallback), isBomb);
  if (taken) ShowHP();
  return taken;
}

void SubEnemy::Dead() {
  EnemyParent::Dead();
  if (EnhancementManager* enhancements = Neighbour(&MainBattle::enhancements)) enhancements->DeadSubEnemy(subEnemyType);
}

void SubEnemy::OnDestroy() {
  EnemyParent::OnDestroy();
  // The gauges are separate objects, so they would outlive the enemy otherwise.
  for (auto& gauge : hpGaugeArray)
    if (auto* g = gauge.Get()) platform::Destroy(&g->gameObject());
}

void SubEnemy::AddSubEnemyBombDamage() {
  if (isDead) return;
  // The bomb flag gets past invincibility and a dead hero.
  AddDamage(
      BulletOwner::Enemy, maxHp, [](bool, bool) {}, true);
}

void SubEnemy::LateUpdate() {
  auto* main = mainCamera.Get();
  auto* ui = uiCamera.Get();
  if (!main || !ui) return;
  const platform::Vector3 screen = main->WorldToScreenPoint(transform().position() + gaugePivot);
  platform::Vector3 world = ui->ScreenToWorldPoint(screen);
  for (auto& gauge : hpGaugeArray) {
    if (auto* g = gauge.Get()) {
      // Each gauge keeps its own depth; only x and y follow the enemy.
      world.z = g->transform().position().z;
      g->transform().SetPosition(world);
    }
  }
}

}  // namespace qv
