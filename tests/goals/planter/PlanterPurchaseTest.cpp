// Buying a planter level: the level, its bonus and the price change together and are written by one save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameDataManager.h"
#include "currency/ReincarnationPointManager.h"
#include "goals/GoalsFixture.h"
#include "goals/planter/PlanterPurchase.h"
#include "platform/scene/GameObject.h"
#include "rules/GameLogic.h"

using namespace qv;

namespace {

// Buys levels straight through the purchase function, without a dialog, and checks the places that
// must change together: the record's level times, the points and the registered attack bonus. A
// save callback observes the state at the moment of writing, and a fresh read of the record shows
// what was stored. The bonus store is shared between tests, so it is emptied before and after each
// one.
class PlanterPurchaseTest : public qv::testing::GoalsFixture {
 protected:
  void SetUp() override {
    GoalsFixture::SetUp();
    GameLogic::AllReset();
    points = platform::GameObject::Create("ReincarnationPointManager")->AddComponent<ReincarnationPointManager>();
  }
  void TearDown() override {
    GameLogic::AllReset();
    GoalsFixture::TearDown();
  }
  static GameData& Record() { return GameDataManager::GameData(); }
  // Null until a planter bonus has been registered, which lets a test tell "none" from a value.
  static const InfiniteFloat* Bonus() {
    return GameLogic::Stores().allAttackMagnificationDictionary.Find(
        GameLogic::ExecutorToKey(PowerUpExecutor::Planter, 1));
  }
  // The record as the next launch reads it.
  static GameData Stored() {
    // Dropping the record in memory makes the next access load it again, so the copy holds just
    // what was written.
    GameDataManager::Reset();
    return GameDataManager::GameData();
  }
  ReincarnationPointManager* points = nullptr;
};

TEST_F(PlanterPurchaseTest, ALevelTakesItsPriceAndRegistersItsBonusBeforeTheOneSave) {
  Record().planterLevelUpTimeList = {PackedDateTime::FromUtc(start)};
  const InfiniteFloat price = GameLogic::ReincarnationPlantCost(1);
  points->ChangePoint(price * 3.0f);
  // Filled inside the save callback: one entry means one save, and its text shows what was in
  // place at that moment, not after the call returned.
  std::vector<std::string> atSave;
  const std::int64_t now = PackedDateTime::FromUtc(start + std::chrono::hours(1));
  ASSERT_TRUE(PlanterPurchase::BuyLevel(Record(), *points, now, [&] {
    const InfiniteFloat* bonus = Bonus();
    atSave.push_back("level " + std::to_string(Record().PlanterLevel()) + ", points " + points->OwnPoint().ToString() +
                     ", bonus " + (bonus ? bonus->ToString() : "none"));
  }));
  // Three prices owned less one paid leaves two, at level 2 with the bonus of level 2.
  EXPECT_EQ(atSave, (std::vector<std::string>{"level 2, points " + (price * 2.0f).ToString() + ", bonus " +
                                              GameLogic::ReincarnationPlantBonus(2).ToString()}));
  EXPECT_EQ(Record().planterLevelUpTimeList.back(), now);
}

TEST_F(PlanterPurchaseTest, WithoutTheDriverTheRecordTakesThePointsAndIsWritten) {
  Record().planterLevelUpTimeList = {PackedDateTime::FromUtc(start)};
  const InfiniteFloat price = GameLogic::ReincarnationPlantCost(1);
  points->ChangePoint(price * 1.5f);
  // With an empty callback the purchase copies the points into the record and writes it itself;
  // half a price is left of the one and a half.
  ASSERT_TRUE(PlanterPurchase::BuyLevel(Record(), *points, PackedDateTime::FromUtc(start), {}));
  const GameData stored = Stored();
  EXPECT_EQ(stored.PlanterLevel(), 2);
  EXPECT_EQ(stored.reincarnationPoint.ToString(), (price * 1.5f - price).ToString());
}

TEST_F(PlanterPurchaseTest, NothingChangesWithoutThePriceOrBeforeTheUnlock) {
  struct Case {
    const char* name;
    int level;
    float share;  // of the level's price owned
  };
  // Each case breaks one condition: level 4 owns half its price, and level 0 owns a thousand times
  // the price of level 1.
  for (const Case& c : {Case{"short of the price", 4, 0.5f}, Case{"not unlocked", 0, 1000.0f}}) {
    SCOPED_TRACE(c.name);
    GameLogic::AllReset();
    // The number of times is the level, so 4 equal entries make level 4 and none makes a planter
    // not yet unlocked.
    Record().planterLevelUpTimeList.assign(static_cast<std::size_t>(c.level), PackedDateTime::FromUtc(start));
    // Level 0 borrows the price of level 1, so that a plentiful sum is owned and the missing
    // unlock alone refuses.
    const InfiniteFloat owned = GameLogic::ReincarnationPlantCost(std::max(c.level, 1)) * c.share;
    points->ChangePoint(owned);
    int saves = 0;
    EXPECT_FALSE(PlanterPurchase::BuyLevel(Record(), *points, PackedDateTime::Now(), [&] { ++saves; }));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(Record().PlanterLevel(), c.level);
    EXPECT_EQ(points->OwnPoint().ToString(), owned.ToString());
    EXPECT_EQ(Bonus(), nullptr);
  }
}

}  // namespace
