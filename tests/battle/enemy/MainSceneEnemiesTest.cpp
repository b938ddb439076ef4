// The enemies of the running scene "Main": each one dies with the scene's death effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/MainSceneScreen.h"
#include "battle/enemy/EnemyManager.h"
#include "core/save/GameDataManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "rules/GameLogic.h"

using namespace qv;
using namespace qv::platform;

namespace {

class MainSceneEnemiesTest : public qv::testing::MainSceneScreen {
 protected:
  void ResetServices() override { GameLogic::AllReset(); }
};

TEST_F(MainSceneEnemiesTest, AKilledEnemyLeavesTheDeathEffect) {
  GameData& stored = GameDataManager::GameData();
  stored.lastDailyBonusTime = PackedDateTime::Now();
  GameDataManager::SaveGameData();
  GameDataManager::Reset();
  LoadMain(5);
  ASSERT_TRUE(EnemyManager::ExistsInstance());
  EnemyManager* enemies = EnemyManager::Instance();
  Enemy* enemy = nullptr;
  for (int i = 0; i < 600 && !enemy; ++i, Frames(1))
    if (Enemy* e = enemies->CurrentEnemy(); e && !e->IsInvincible()) enemy = e;
  ASSERT_NE(enemy, nullptr);
  std::vector<std::string> effects;
  auto create = enemies->links.createEffect;
  enemies->links.createEffect = [&](const GameObject& effect, Vector3 at) {
    effects.push_back(effect.name());
    if (create) create(effect, at);
  };
  ASSERT_TRUE(enemy->AddDamage(BulletOwner::Companion, enemy->MaxHp(), {}, false));
  Frames(90);
  EXPECT_NE(std::find(effects.begin(), effects.end(), "DeadEffect"), effects.end());
}

}  // namespace
