// Which boss a stage brings and what it is spawned with: the seeded choice, the cleared and released overrides,
// the stage's HP and time limit, the quest boss, and the attack reported as it begins.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "battle/boss/Boss.h"
#include "rules/GameLogic.h"

namespace qv {
namespace {

using testing::Same;

// Checks which boss id is picked for a stage and what the spawned boss then carries. The fixture
// gives the enemy manager four boss rows. The choice is tested through the static ChooseBossId,
// which needs no spawned boss. The spawn tests go through the manager and read the result back
// with CurrentEnemy, so they depend on the ids in those rows.
class BossSpawnTest : public testing::EnemyTest {
 protected:
  void SetUp() override {
    // Must come first: the base creates the manager whose rows are filled next.
    EnemyTest::SetUp();
    manager->bossRows = {BossRow(1001, "MeadowGuardian", 2.0f), BossRow(1101, "PuffballKing", 1.0f),
                         BossRow(1102, "HopperKing", 1.0f), BossRow(1201, "FoxKitWild", 1.2f)};
  }
  static std::shared_ptr<const BossData> BossRow(int id, const char* name, float magnification) {
    auto row = std::make_shared<BossData>();
    row->id = id;
    row->templateName = name;
    row->magnification = magnification;
    return row;
  }
  // A zero in the last three arguments means that the row has no such override.
  static StageEnemyData Row(const char* bosses, int cleared = 0, int companion = 0, int releasedBoss = 0) {
    StageEnemyData row;
    row.enemiesId = "1";
    row.bossesId = bosses;
    row.clearedBossId = cleared;
    row.releaseCompanionId = companion;
    row.releasedCompanionBossId = releasedBoss;
    return row;
  }
};

TEST_F(BossSpawnTest, TheSameStageBringsTheSameBossWithinARunAndTheRowsOverridesWin) {
  const StageEnemyData many = Row("1101,1102,1001,1201,1101,1102,1001,1201");
  // Within one run a stage always brings the same boss; another stage or another run may differ.
  bool differs = false;
  for (int stage = 1; stage <= 20; ++stage) {
    const int id = EnemyManager::ChooseBossId(many, stage, 0, false, false);
    EXPECT_EQ(EnemyManager::ChooseBossId(many, stage, 0, false, false), id);
    EXPECT_EQ(id, many.ChooseBossId(stage));
    // The run is folded into the seed as 10000 per run: stage 3 in run 2 picks what stage 20003
    // would.
    EXPECT_EQ(EnemyManager::ChooseBossId(many, stage, 2, false, false), many.ChooseBossId(stage + 20000));
    // Two runs may agree on a single stage by chance, so one difference across the twenty stages
    // is enough.
    differs = differs || EnemyManager::ChooseBossId(many, stage, 1, false, false) != id;
  }
  EXPECT_TRUE(differs);

  struct Case {
    const char* name;
    StageEnemyData row;
    bool cleared, released;
    int id;
  };
  // The cleared flag is looked at first, then the released one, and the list is the fallback. With
  // list 1201, cleared boss 1101 and released boss 1102, both flags set give 1101, released alone
  // 1102, neither 1201.
  const Case cases[] = {
      {"a cleared stage's boss", Row("1201", 1101, 1, 1102), true, false, 1101},
      {"cleared wins over released", Row("1201", 1101, 1, 1102), true, true, 1101},
      {"the companion won", Row("1201", 0, 1, 1102), false, true, 1102},
      {"cleared without its own boss", Row("1201", 0, 1, 0), true, false, 1201},
      {"not cleared", Row("1201", 1101, 1, 1102), false, false, 1201},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnemyManager::ChooseBossId(c.row, 10, 0, c.cleared, c.released), c.id);
  }
}

TEST_F(BossSpawnTest, TheStagesBossHasTheStagesHpAndTimeLimitAndReportsItsAttack) {
  int appeared = 0, attacks = 0;
  manager->InstantiateBoss(
      50, 0, Row("1001"), EnemyType::Boss, false, false, [&](Boss&) { ++appeared; }, [&] { ++attacks; }, {}, {});
  // The cast yields null for a missing enemy and for one that is not a boss, so the assertion
  // below covers both.
  auto* boss = dynamic_cast<Boss*>(manager->CurrentEnemy());
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->Id(), 1001);
  // The 2.0 is the magnification of row 1001, applied to stage 50.
  EXPECT_TRUE(Same(boss->MaxHp(), GameLogic::BossHP(50, 2.0f)));
  EXPECT_FLOAT_EQ(boss->BattleTime(), GameLogic::BossBattleTime());
  EXPECT_TRUE(manager->Slots().empty());  // not in the enemy table
  EXPECT_EQ(manager->GetAttackableEnemy({}), boss);
  // The appearance callback runs only once the appearance has played out, hence the frames.
  Frames(60);
  EXPECT_EQ(appeared, 1);
  boss->BeginTimer(1);
  // Called directly, so the callback is counted without waiting for the time limit to run out.
  boss->Attack();
  EXPECT_EQ(attacks, 1);
}

TEST_F(BossSpawnTest, AQuestBossHasTheGivenHpAndTimeAndNeverOffersTheBomb) {
  Bomb(1);
  manager->InstantiateQuestBoss(1101, testing::F(10), 45, {}, {}, {}, {});
  auto* boss = dynamic_cast<Boss*>(manager->CurrentEnemy());
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(Same(boss->MaxHp(), testing::F(10)));
  EXPECT_FLOAT_EQ(boss->BattleTime(), GameLogic::BossBattleTime(45));
  EXPECT_FALSE(boss->OffersBomb());
  // An id without a row spawns nothing.
  manager->DestroyEnemy();
  Frames(1);
  manager->InstantiateQuestBoss(4242, testing::F(10), 45, {}, {}, {}, {});
  EXPECT_EQ(manager->CurrentEnemy(), nullptr);
}

}  // namespace
}  // namespace qv
