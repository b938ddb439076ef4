// The main scene's missions: every kind the hero counts and every kind the stage counts reaches its mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/MainSceneScreen.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "goals/missions/MissionManager.h"

namespace qv {
namespace {

using MainSceneMissions = testing::MainSceneScreen;

TEST_F(MainSceneMissions, EveryKindTheBattleCountsReachesItsMission) {
  LoadMain(3);
  ASSERT_TRUE(MissionManager::ExistsInstance());
  ASSERT_TRUE(Player::ExistsInstance() && StageManager::ExistsInstance() && EnemyManager::ExistsInstance());
  Player* hero = Player::Instance();
  StageManager* stage = StageManager::Instance();
  Enemy* enemy = nullptr;
  // Frames(1) sits in the loop's increment, so the scene gets up to 600 frames to bring its first
  // enemy, and one more frame runs after it is found.
  for (int i = 0; i < 600 && !enemy; ++i, Frames(1)) enemy = EnemyManager::Instance()->CurrentEnemy();
  ASSERT_NE(enemy, nullptr);
  // One active mission of a kind, with a norm far off, per kind.
  struct Case {
    const char* name;
    // Picks both the route of the count and its size: one call on the hero, or two falls through
    // the stage.
    bool byHero;
    MissionCategory category;
  };
  const std::vector<Case> cases = {
      {"TapAttack", true, MissionCategory::TapAttack},
      {"SkillPowerUp", true, MissionCategory::SkillPowerUp},
      {"SkillPointUp", true, MissionCategory::SkillPointUp},
      {"SkillMachineGun", true, MissionCategory::SkillMachineGun},
      {"SkillLaser", true, MissionCategory::SkillLaser},
      {"SkillCutter", true, MissionCategory::SkillCutter},
      {"SkillCritical", true, MissionCategory::SkillCritical},
      {"DestroyEnemy", false, MissionCategory::DestroyEnemy},
      {"DestroyBoss", false, MissionCategory::DestroyBoss},
  };
  MissionManager* missions = MissionManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int id = 0;
    // No break, so the last matching row wins. The norm must exceed what the case will count,
    // leaving the mission unfinished: a norm of 2 is enough for a hero kind, which ends at 1,
    // while a stage kind ends at 2 and needs at least 3.
    for (const auto& row : missions->Rows())
      if (row->Category() == c.category && row->normaCount > (c.byHero ? 1 : 2)) id = row->id;
    // An id still at 0 means no row matched; the assertion then ends the whole test, not just this
    // case.
    ASSERT_NE(id, 0) << "the shipped sheet has a mission of the kind";
    auto& map = GameDataManager::GameData().missionDictionary;
    // Emptied per case so that progress from the kind before cannot reach this one's count, which
    // starts at 0.
    map.clear();
    map.Add(-1, -1);
    map.Add(id, 0);
    if (c.byHero) {
      hero->AddMissionCount(c.category);
    } else {
      // The stage counts its enemies' and bosses' falls, twice here.
      for (int i = 0; i < 2; ++i)
        if (c.category == MissionCategory::DestroyEnemy)
          stage->OnEnemyDestroyed();
        else
          stage->DestroyCompanion(*enemy);
    }
    EXPECT_EQ(*map.Find(id), c.byHero ? 1 : 2);
  }
}

}  // namespace
}  // namespace qv
