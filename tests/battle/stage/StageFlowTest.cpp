// The stage flow: the phase gauge, the boss hand-over, clearing a stage and the first-clear milestones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/background/BackgroundFixture.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "platform/scene/GameObject.h"

using namespace qv;
using namespace qv::platform;

namespace {

class StageFlowTest : public qv::testing::BackgroundFixture {
 protected:
  StageManager& Make(int stage, int phase, bool defeated = false, int cleared = -1) {
    GameData& data = GameDataManager::GameData();
    data.stageCount = stage;
    data.phaseCount = phase;
    data.isDefeated = defeated;
    data.clearedStageCount = cleared < 0 ? stage - 1 : cleared;
    auto* manager = GameObject::Create("StageManager")->AddComponent<StageManager>();
    StageLinks& l = manager->links;
    l.instantiateEnemy = [this](int, int, auto, bool, StageLinks::Action destroyed) {
      ++spawns;
      kill = std::move(destroyed);
    };
    l.instantiateBoss = [this](int, int, auto, EnemyType, bool, bool, StageLinks::BossCallbacks) { ++bosses; };
    l.allDestroyEnemies = [this] { ++allDestroyed; };
    l.silentAddCostumeTicket = [this] { ++tickets; };
    l.showCloset = [this] { calls.push_back("showCloset"); };
    l.releaseCloset = [this] { calls.push_back("releaseCloset"); };
    l.releaseQuest = [this] { calls.push_back("releaseQuest"); };
    l.openStageLimitDialog = [this] { calls.push_back("stageLimit"); };
    l.openPresentDialog = [this] { calls.push_back("present"); };
    l.openNewAreaDialog = [this](auto, auto, StageLinks::Action close) {
      calls.push_back("newArea");
      closeArea = std::move(close);
    };
    l.hasUnwatchedCutIn = [this](int) { return unwatchedCutIn; };
    l.playCutIn = [this](int, StageLinks::Action end) {
      calls.push_back("cutIn");
      end();
    };
    manager->onBeginNewBoss.AddListener([this](int) { ++newBosses; });
    manager->onClearStage.AddListener([this] { ++clearPresentations; });
    return *manager;
  }

  int spawns = 0, bosses = 0, allDestroyed = 0, tickets = 0, newBosses = 0, clearPresentations = 0;
  bool unwatchedCutIn = false;
  StageLinks::Action kill, closeArea;
  std::vector<std::string> calls;
};

TEST_F(StageFlowTest, NinetySevenPlusSevenStartsTheBossOnceEvenWithASubEnemyInTheSameFrame) {
  StageManager& stage = Make(5, 97);
  stage.BeginStage();
  Frames(1);
  ASSERT_EQ(spawns, 1);
  stage.OnEnemyDestroyed();
  stage.OnSubEnemyDestroyed(false);
  EXPECT_EQ(stage.PhaseCounter(), 100);
  EXPECT_TRUE(stage.IsBoss());
  EXPECT_TRUE(stage.IsBossMode());
  EXPECT_EQ(allDestroyed, 1);
  EXPECT_EQ(newBosses, 0);
  Seconds(1.05f);
  EXPECT_EQ(newBosses, 1);  // a second later the new stage's boss comes through its appearance presentation
  Seconds(1);
  EXPECT_EQ(spawns, 1);                                 // no more normal enemies
  EXPECT_TRUE(GameDataManager::GameData().isDefeated);  // marked for the length of the boss battle
}

TEST_F(StageFlowTest, TheBossOfAClearedStageComesAQuarterSecondAfterTheGaugeFills) {
  StageManager& stage = Make(5, 95, false, 9);
  stage.BeginStage();
  Frames(1);
  stage.OnEnemyDestroyed();
  EXPECT_EQ(bosses, 0);
  Seconds(0.2f);
  EXPECT_EQ(bosses, 0);
  Seconds(0.1f);
  EXPECT_EQ(bosses, 1);
  EXPECT_EQ(newBosses, 0);
}

TEST_F(StageFlowTest, AtTheLastStageTheGaugeFillsButEnemiesKeepComing) {
  StageManager& stage = Make(1601, 97, false, 1600);
  stage.BeginStage();
  Frames(1);
  stage.OnEnemyDestroyed();
  EXPECT_EQ(stage.PhaseCounter(), 100);
  EXPECT_FALSE(stage.IsBoss());
  for (int i = 0; i < 3; ++i) {
    Seconds(6);  // past the longest enemy interval
    ASSERT_TRUE(kill);
    stage.OnEnemyDestroyed();
  }
  Seconds(6);
  EXPECT_EQ(spawns, 5);
  EXPECT_EQ(bosses, 0);
  EXPECT_EQ(allDestroyed, 0);
}

TEST_F(StageFlowTest, ASaveMarkedDefeatedLoadsWithAFullGaugeAndNoBoss) {
  StageManager& stage = Make(30, 40, true);
  EXPECT_EQ(stage.PhaseCounter(), 100);
  EXPECT_TRUE(stage.IsDefeated());
  EXPECT_FALSE(stage.IsBoss());
  stage.BeginStage();
  Frames(1);
  stage.OnEnemyDestroyed();
  Seconds(6);
  EXPECT_EQ(spawns, 2);
  EXPECT_EQ(bosses, 0);
}

TEST_F(StageFlowTest, ClearingStageTenForTheFirstTimeAddsOneSilentTicketAndThePresentComes) {
  StageManager& stage = Make(10, 100);
  stage.ClearStage();
  EXPECT_EQ(stage.StageCount(), 11);
  EXPECT_EQ(tickets, 1);
  EXPECT_EQ(clearPresentations, 1);
  stage.OnEndStageClear();
  if (closeArea) closeArea();
  EXPECT_EQ(GameDataManager::GameData().clearedStageCount, 10);
  EXPECT_NE(std::ranges::find(calls, "present"), calls.end());
  // After a reincarnation the ticket is not given again.
  StageManager& again = Make(10, 100, false, 10);
  GameDataManager::GameData().reincarnationCount = 1;
  again.ClearStage();
  EXPECT_EQ(tickets, 1);
}

TEST_F(StageFlowTest, TheFirstClearMilestones) {
  struct Case {
    int stage;
    const char* call;
  };
  for (Case c : {Case{80, "releaseQuest"}, Case{100, "showCloset"}, Case{200, "releaseCloset"}}) {
    SCOPED_TRACE(c.stage);
    calls.clear();
    StageManager& stage = Make(c.stage, 100);
    stage.ClearStage();
    stage.OnEndStageClear();
    if (closeArea) closeArea();
    EXPECT_EQ(GameDataManager::GameData().clearedStageCount, c.stage);
    EXPECT_NE(std::ranges::find(calls, c.call), calls.end());
    Destroy(&stage.gameObject());
    Frames(1);
  }
}

// The statistics' highest stage is the stage flow's record: a save at stage 12 holds 12 (stored as 12.4); clearing
// its boss the first time makes it 13; a stage passed again after a reincarnation leaves it.
TEST_F(StageFlowTest, ReachingANewStageRaisesTheHighestStageStatistic) {
  auto* statistics = GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
  auto highest = [statistics] { return statistics->GetStatisticsInt(StatisticsCategory::ClearedStage); };
  GameDataManager::GameData().statisticsDictionary.Set(static_cast<int>(StatisticsCategory::ClearedStage),
                                                       InfiniteFloat(12.4f, 0));
  StageManager& stage = Make(12, 100);
  stage.ClearStage();
  stage.OnEndStageClear();
  if (closeArea) closeArea();
  EXPECT_EQ(stage.StageCount(), 13);
  EXPECT_EQ(highest(), 13);
  Destroy(&stage.gameObject());
  Frames(1);
  StageManager& again = Make(5, 100, false, 20);
  again.ClearStage();
  EXPECT_EQ(again.StageCount(), 6);
  EXPECT_EQ(highest(), 13);
}

TEST_F(StageFlowTest, ANewAreaOpensItsDialogAfterAnUnwatchedStorySceneAndBeginsOnClose) {
  for (bool cutIn : {false, true}) {
    SCOPED_TRACE(cutIn);
    calls.clear();
    spawns = 0;
    closeArea = nullptr;
    unwatchedCutIn = cutIn;
    StageManager& stage = Make(50, 100);  // area 1's last stage; 51 begins area 2
    stage.ClearStage();
    stage.OnEndStageClear();
    if (cutIn) {
      EXPECT_TRUE(calls.empty());
      Seconds(1.05f);
      ASSERT_EQ(calls.size(), 2u);
      EXPECT_EQ(calls[0], "cutIn");
    }
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "newArea");
    Frames(1);
    EXPECT_EQ(spawns, 0);  // the stage begins when the dialog closes
    ASSERT_TRUE(closeArea);
    closeArea();
    Frames(1);
    EXPECT_EQ(spawns, 1);
    Destroy(&stage.gameObject());
    Frames(1);
  }
}

TEST_F(StageFlowTest, WithinAnAreaTheNextStageBeginsAtOnceOrAfterItsStoryScene) {
  for (bool cutIn : {false, true}) {
    SCOPED_TRACE(cutIn);
    calls.clear();
    spawns = 0;
    unwatchedCutIn = cutIn;
    StageManager& stage = Make(20, 100, false, 30);  // cleared before: no presentation, no dialog
    stage.ClearStage();
    Frames(1);
    EXPECT_EQ(spawns, cutIn ? 0 : 1);
    Seconds(1.05f);
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(std::ranges::count(calls, "cutIn"), cutIn ? 1 : 0);
    EXPECT_EQ(std::ranges::count(calls, "newArea"), 0);
    Destroy(&stage.gameObject());
    Frames(1);
  }
}

TEST_F(StageFlowTest, TheStageStopsAtSixteenHundredOneAndOpensTheLimitDialog) {
  StageManager& stage = Make(1600, 100, false, 1600);
  stage.ClearStage();
  EXPECT_EQ(stage.StageCount(), 1601);
  EXPECT_NE(std::ranges::find(calls, "stageLimit"), calls.end());
  stage.ClearStage();
  EXPECT_EQ(stage.StageCount(), 1601);
}

}  // namespace
