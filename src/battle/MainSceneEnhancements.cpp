// The main scene's boosts from fairies: the manager that runs them, the enemies' weakening and the hero's third
// shot it answers, and the gauges over the hero and the companions' places (the enemies get theirs when they
// come on the field).
#include "battle/MainScene.h"
#include "battle/companion/CompanionManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "growth/enhancement/EnhancementGaugeManager.h"
#include "growth/enhancement/EnhancementManager.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr Vector3 kHeroGaugePivot{0, -1.2f, 0};
constexpr Vector3 kCompanionGaugePivot{0, -0.7f, 0};

}  // namespace

namespace MainSceneBuilder {

void BuildEnhancements(MainScreen& screen) {
  auto* manager = GameObject::Create("EnhancementManager")->AddComponent<EnhancementManager>();
  screen.battle->enhancements = manager;
  if (EnemyManager* enemies = screen.enemies) {
    manager->changeEnemiesHP = [enemyRef = Ref<EnemyManager>(enemies)](float magnification) {
      if (enemyRef) enemyRef->ChangeHP(magnification);
    };
  }
  if (Player* player = screen.player) {
    EnhancementGaugeManager::Attach(player->gameObject(), EnhancementTarget::Player, screen.camera, screen.camera,
                                    kHeroGaugePivot);
  }
  if (CompanionManager* companions = screen.companionManager) {
    for (int id = 1; id <= static_cast<int>(EnhancementTarget::Companion5); ++id)
      if (Transform* slot = companions->SlotOf(id))
        EnhancementGaugeManager::Attach(slot->gameObject(), static_cast<EnhancementTarget>(id), screen.camera,
                                        screen.camera, kCompanionGaugePivot);
  }
}

}  // namespace MainSceneBuilder

}  // namespace qv
