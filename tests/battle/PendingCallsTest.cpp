// The main scene's table of calls into parts not built yet: the slots still empty (each issue that builds a part
// removes its row here), and what an empty slot does.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "battle/GameManager.h"
#include "battle/MainBattle.h"
#include "battle/MainSceneScreen.h"
#include "battle/PendingCalls.h"
#include "core/save/GameDataManager.h"
#include "platform/io/Log.h"

using namespace qv;

namespace {

// The calls of the main scene that still wait for their part, in the table's order.
const std::vector<std::string_view> kEmptySlots{
    "addStatistics", "replaceMaxStatistics", "showCompanionEvolution", "showCompanionDetails", "showBombStock",
};

class PendingCallsTest : public qv::testing::MainSceneScreen {};

TEST_F(PendingCallsTest, TheMainSceneLeavesExactlyTheListedSlotsEmpty) {
  LoadMain(3);
  ASSERT_TRUE(GameManager::ExistsInstance());
  ASSERT_TRUE(GameManager::Instance()->battle);
  EXPECT_EQ(GameManager::Instance()->battle->pending.EmptySlots(), kEmptySlots);
}

TEST_F(PendingCallsTest, AnEmptySlotLogsItsNameOnceAndRunsItsFallbackAFilledOneRunsOnlyTheCall) {
  platform::LogCapture log;
  PendingCalls pending;
  auto& kills = GameDataManager::GameData().statisticsDictionary[static_cast<int>(StatisticsCategory::DestroyEnemy)];
  const InfiniteFloat before = kills;
  pending.addStatistics(StatisticsCategory::DestroyEnemy, InfiniteFloat(2, 0));
  pending.addStatistics(StatisticsCategory::DestroyEnemy, InfiniteFloat(3, 0));
  EXPECT_FLOAT_EQ((kills - before).ToFloat(), 5);
  EXPECT_EQ(log.Count(platform::LogLevel::Info, "The pending call addStatistics is not built yet: its fallback runs"),
            1u);

  std::vector<float> handed;
  pending.addStatistics.Fill(
      [&](StatisticsCategory, const InfiniteFloat& value) { handed.push_back(value.ToFloat()); });
  pending.addStatistics(StatisticsCategory::DestroyEnemy, InfiniteFloat(4, 0));
  EXPECT_EQ(handed, std::vector<float>{4});
  EXPECT_FLOAT_EQ((kills - before).ToFloat(), 5);
  EXPECT_EQ(pending.EmptySlots(), (std::vector<std::string_view>{"replaceMaxStatistics", "showCompanionEvolution",
                                                                 "showCompanionDetails", "showBombStock"}));
}

}  // namespace
