// The enemies of the running scene "Main": each one dies with the scene's death effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/MainSceneScreen.h"
#include "battle/enemy/EnemyManager.h"
#include "core/save/GameDataManager.h"
#include "currency/PointManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/widgets/ParticleEventReceiver.h"
#include "rules/GameLogic.h"
#include "rules/PowerUpRegistry.h"

using namespace qv;
using namespace qv::platform;

namespace {

class MainSceneEnemiesTest : public qv::testing::MainSceneScreen {
 protected:
  void ResetServices() override { GameLogic::AllReset(); }
  // The scene of a saved game (its daily bonus taken) and its first stage enemy that can be hit.
  Enemy* FirstEnemy() {
    GameData& stored = GameDataManager::GameData();
    stored.lastDailyBonusTime = PackedDateTime::Now();
    GameDataManager::SaveGameData();
    GameDataManager::Reset();
    LoadMain(5);
    if (!EnemyManager::ExistsInstance()) return nullptr;
    for (int i = 0; i < 600; ++i, Frames(1))
      if (Enemy* e = EnemyManager::Instance()->CurrentEnemy(); e && !e->IsInvincible()) return e;
    return nullptr;
  }
};

TEST_F(MainSceneEnemiesTest, AKilledEnemyLeavesTheDeathEffect) {
  Enemy* enemy = FirstEnemy();
  ASSERT_NE(enemy, nullptr);
  ASSERT_TRUE(enemy->AddDamage(BulletOwner::Companion, enemy->MaxHp(), {}, false));
  // The scene's hit effects show a copy of the death effect while it plays.
  bool shown = false;
  for (int i = 0; i < 90 && !shown; ++i, Frames(1))
    for (ParticleEventReceiver* effect : FindObjectsOfType<ParticleEventReceiver>())
      shown =
          shown || (effect->gameObject().activeInHierarchy() && effect->gameObject().name().starts_with("DeadEffect"));
  EXPECT_TRUE(shown);
}

// With the damage-point boost a hit earns points in the scene: the enemy knows the stage through the context.
TEST_F(MainSceneEnemiesTest, AHitEarnsDamagePointsUnderTheirBoost) {
  Enemy* enemy = FirstEnemy();
  ASSERT_NE(enemy, nullptr);
  GameLogic::PowerUp(PowerUpExecutor::Enhancement, 1, PowerUpState::Overwrite, PowerUpCategory::EnemyDamagePoint, 2.0f);
  const InfiniteFloat before = PointManager::Instance()->OwnPoint();
  ASSERT_TRUE(enemy->AddDamage(BulletOwner::Player, enemy->MaxHp() * 0.5f, {}, false));
  EXPECT_TRUE(PointManager::Instance()->OwnPoint() > before);
}

}  // namespace
