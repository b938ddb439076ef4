// The main screen in a boss fight of a player who may be reborn, with bombs in stock: the bombs' panel, the
// rebirth button, the DPS lines, the boss's timer and the retreat button all show at once, and the screen lays
// out as every other does (texts fit, none over another, no control under another, contrast). Kept as
// build/<preset>/tests/screens/boss-fight-<orientation>-<language>.png to look at.
#include <gtest/gtest.h>

#include "battle/stage/StageManager.h"
#include "layout/LayoutCheck.h"
#include "layout/ScreenShotGame.h"

using namespace qv;
using namespace qv::testing;

namespace {

class BossFight : public ScreenShotGame, public ::testing::WithParamInterface<ShapeAndLanguage> {
 protected:
  BossFight() : ScreenShotGame(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};

// Past the stage rebirth opens at, back at a boss beaten before (no story plays before it), bombs in stock.
void PrepareBossFight(GameData& data) {
  PrepareSeasonedSave(data);
  data.stageCount = StageManager::ReincarnableStageCount;
  data.clearedStageCount = StageManager::ReincarnableStageCount;
  data.phaseCount = StageManager::PhaseCount;
  data.statisticsDictionary.Set(static_cast<int>(StatisticsCategory::ClearedStage),
                                InfiniteFloat(static_cast<float>(StageManager::ReincarnableStageCount), 0));
  data.bombItemCount = 3;
}

TEST_P(BossFight, ShowsItsControlsApart) {
  EnterMain(PrepareBossFight);
  ASSERT_TRUE(Wait([] { return StageManager::ExistsInstance() && StageManager::Instance()->IsBossBattle(); }, 200));
  Step(10);  // the bombs' panel has slid in
  Shot("boss-fight");
  const auto faults = CheckLayout(*display, {{"Main"}});
  EXPECT_TRUE(faults.empty()) << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Screens, BossFight, EveryShapeAndLanguage(), ShapeAndLanguageName);

}  // namespace
