// The main scene's table of calls into parts not built yet: the slots still empty (each issue that builds a part
// removes its row here), and what an empty slot does.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "battle/GameManager.h"
#include "battle/MainBattle.h"
#include "battle/MainSceneScreen.h"
#include "battle/PendingCalls.h"
#include "core/masterdata/CompanionRows.h"
#include "platform/io/Log.h"

using namespace qv;

namespace {

// The calls of the main scene that still wait for their part, in the table's order.
const std::vector<std::string_view> kEmptySlots{"showReincarnationScenery", "showReincarnationHarvest"};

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
  // The evolution's fallback ends the scene at once.
  const CompanionEvolutionData form{};
  int ended = 0;
  pending.showCompanionEvolution(form, form, [&] { ++ended; });
  pending.showCompanionEvolution(form, form, [&] { ++ended; });
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(log.Count(platform::LogLevel::Info,
                      "The pending call showCompanionEvolution is not built yet: its fallback runs"),
            1u);

  int shown = 0;
  pending.showCompanionEvolution.Fill(
      [&](const CompanionEvolutionData&, const CompanionEvolutionData&, const std::function<void()>&) { ++shown; });
  pending.showCompanionEvolution(form, form, [&] { ++ended; });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(pending.EmptySlots(), (std::vector<std::string_view>{"showReincarnationScenery", "showReincarnationHarvest",
                                                                 "showCompanionDetails"}));
}

}  // namespace
