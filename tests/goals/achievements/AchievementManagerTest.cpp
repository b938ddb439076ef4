/*
 * Checks how achievement rows become ladders, which rank the dialog shows, when the badge lights
 * and what a claim records. The tests feed counts through the statistics object and write the
 * taken list straight into the shared save record, then read back the dialog's rows, the badge
 * count or the list of recorded steps. The order of the steps matters as much as their content: a
 * claim has to be in the taken list before its reward runs, and the save comes after both. Dialog
 * tests let frames pass after building, since the rows do not exist before the first one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "goals/GoalsFixture.h"
#include "goals/achievements/AchievementDialogManager.h"
#include "goals/achievements/AchievementLadders.h"
#include "goals/achievements/AchievementNode.h"
#include "goals/statistics/StatisticsDialogManager.h"
#include "platform/io/Log.h"
#include "platform/scene/SceneManager.h"

using namespace qv;
using qv::testing::GoalsFixture;

namespace {

class AchievementTest : public GoalsFixture {
 protected:
  // Returns a reference into the live record, so assigning to it changes what the ladders and
  // claims see at once, without a save.
  std::vector<int>& Taken() { return GameDataManager::GameData().receivedAchievementIdList; }
  void Taps(int count) {
    statistics->AddStatistics(StatisticsCategory::TapAttack, InfiniteFloat(static_cast<float>(count), 0));
  }
  // The dialog built on the screen; its rows come on its first frame.
  AchievementDialogManager* OpenDialog() {
    BuildAchievementDialog(platform::Scene());
    Frames(2);
    return platform::FindObjectOfType<AchievementDialogManager>();
  }
  // The shown rows of the layout on screen, in list order.
  static std::vector<AchievementNode*> Rows(AchievementDialogManager& dialog) {
    std::vector<AchievementNode*> rows;
    for (AchievementNode* node : platform::FindObjectsOfType<AchievementNode>())
      if (node->gameObject().activeInHierarchy()) rows.push_back(node);
    // Tests address rows by position, with the tap ladder at rows[0], so the sibling order is
    // imposed here and not left to the search.
    std::sort(rows.begin(), rows.end(),
              [](auto* a, auto* b) { return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex(); });
    (void)dialog;
    return rows;
  }
};

// The rank is the number of taken rungs and picks the rung to show. With {1, 2} taken the rank is
// 2, so two icons are lit and the third rung's text appears. With all three taken the rank equals
// maxRank, the text stays on the last rung and the claim button is hidden.
TEST_F(AchievementTest, ALadderShowsItsFirstOpenRankOrItsLastOnceAllAreTaken) {
  struct Case {
    std::vector<int> taken;
    int rank, lit;
    bool button;
    const char* name;
  };
  // 5000 is past all three tap thresholds (10, 100 and 1000), so the taken list alone makes the
  // cases differ.
  Taps(5000);
  statistics->UpdateStatistics();  // kept in the record across the screens below
  for (const Case& c : {Case{{}, 0, 0, true, "Tap 10 times"}, Case{{1, 2}, 2, 2, true, "Tap 1.0K times"},
                        Case{{1, 2, 3}, 3, 3, false, "Tap 1.0K times"}}) {
    Reopen(640, 1136);
    // Written after the screen is reopened and before the dialog is built, so that the rows are
    // made from this case's list.
    Taken() = c.taken;
    AchievementDialogManager* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    const auto rows = Rows(*dialog);
    ASSERT_EQ(rows.size(), 3u);  // taps, stage, time since the first start
    AchievementNode& taps = *rows[0];
    EXPECT_EQ(taps.statusText->text(), c.name);
    ASSERT_EQ(taps.RankIcons().size(), 3u);
    int lit = 0;
    for (const auto& icon : taps.RankIcons()) lit += icon->color() == taps.rankEnableColor ? 1 : 0;
    EXPECT_EQ(lit, c.lit);
    EXPECT_EQ(taps.button->gameObject().activeSelf(), c.button);
    // The same choice asked without the dialog, which tells a wrong ladder from a wrong display.
    const auto rungs = AchievementLadders::Choose(achievements->Rows(), &AchievementManager::IsReceived);
    EXPECT_EQ(rungs[0].rank, c.rank);
    EXPECT_EQ(rungs[0].maxRank, 3);
  }
}

// The next open rank decides, and its threshold is inclusive: 9 taps light nothing and 10 do. Once
// rank 1 is taken the bar moves to 100, so 50 taps stay dark. With every rank taken even a million
// taps light nothing.
TEST_F(AchievementTest, TheBadgeLightsAtTheFirstReachableRankNotTaken) {
  struct Case {
    std::vector<int> taken;
    float taps;
    int badges;
  };
  for (const Case& c :
       {Case{{}, 9, 0}, Case{{}, 10, 1}, Case{{1}, 50, 0}, Case{{1}, 100, 1}, Case{{1, 2, 3}, 1e6f, 0}}) {
    steps.clear();
    Taken() = c.taken;
    // The count is handed directly to the check instead of being added up, so a case does not
    // inherit the taps of the one before it.
    achievements->CheckAchievement(StatisticsCategory::TapAttack, InfiniteFloat(c.taps, 0));
    EXPECT_EQ(Badges(), c.badges) << c.taps;
  }
}

TEST_F(AchievementTest, WithoutTheDriverNoBadgeUntilTheNextStartChecksEverything) {
  // An empty link stands for the absent driver. It has to be cleared before the taps, because
  // reaching rank 1 would otherwise light the badge.
  achievements->links.setNotification = {};
  Taps(10);  // rank 1 reached while no driver is there
  EXPECT_EQ(Badges(), 0);
  EXPECT_TRUE(achievements->CheckHasCompleted());
  Taken() = {1};
  EXPECT_FALSE(achievements->CheckHasCompleted());
}

// The readings lie on either side of 3600 seconds, where this ladder's first rank is reached. No
// statistic is added in between, so the check has to work the time out from the clock.
TEST_F(AchievementTest, TheTimeSinceTheFirstStartIsReachedWhileTheGameWasNotRunning) {
  ClockAt(3599);
  EXPECT_FALSE(achievements->CheckHasCompleted());
  ClockAt(3601);
  EXPECT_TRUE(achievements->CheckHasCompleted());
  ClockAt(-100);  // a clock set back counts no time
  EXPECT_FALSE(achievements->CheckHasCompleted());
}

TEST_F(AchievementTest, AClaimIsTakenWithItsRewardThenSavedAndNeverGrantedTwice) {
  Taps(10);
  achievements->ReceiveBonus(1);
  achievements->ReceiveBonus(1);
  // The badge comes from the ten taps. The second claim adds no step at all, neither a reward nor
  // a save.
  EXPECT_EQ(steps, (std::vector<std::string>{"badge", "bonus 61 after taking 1", "save"}));
  EXPECT_EQ(std::count(Taken().begin(), Taken().end(), 1), 1);
  // The saved record lists it.
  const GameData saved = GameDataManager::LoadGameData();
  EXPECT_EQ(std::count(saved.receivedAchievementIdList.begin(), saved.receivedAchievementIdList.end(), 1), 1);
}

TEST_F(AchievementTest, TheTakenListsPlaceholderIsNeverARankAndSurvivesASave) {
  Taken() = {-1, 1};
  GameDataManager::SaveGameData();
  // Drops the record in memory, so the next access has to read the list back from storage.
  GameDataManager::Reset();
  EXPECT_EQ(GameDataManager::GameData().receivedAchievementIdList, (std::vector<int>{-1, 1}));
  const auto rungs = AchievementLadders::Choose(achievements->Rows(), &AchievementManager::IsReceived);
  EXPECT_EQ(rungs[0].rank, 1);  // only the row 1 counts
  // The placeholder is no sheet row, so claiming it must leave no badge, reward or save behind.
  achievements->ReceiveBonus(-1);
  EXPECT_TRUE(steps.empty());
}

TEST_F(AchievementTest, AfterAClaimTheRebuiltRowShowsItsMark) {
  // 150 taps reach the ranks at 10 and 100 but not the one at 1000, so after the first claim the
  // row still has a rank to claim.
  Taps(150);
  AchievementDialogManager* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  auto rows = Rows(*dialog);
  ASSERT_FALSE(rows.empty());
  EXPECT_FALSE(rows[0]->completedObject->activeSelf());
  ASSERT_TRUE(rows[0]->button->IsInteractable());
  rows[0]->button->Press();
  Frames(1);
  // The claim rebuilds the rows, so the nodes found before the press must not be used any more.
  rows = Rows(*dialog);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->completedObject->activeSelf());
  EXPECT_EQ(rows[0]->statusText->text(), "Tap 100 times");  // the next rank, reached too
  EXPECT_TRUE(rows[0]->button->IsInteractable());
  EXPECT_FALSE(rows[1]->completedObject->activeSelf());
  EXPECT_EQ(Taken(), (std::vector<int>{1}));
  // Hiding the dialog puts the badge out.
  dialog->Hide();
  EXPECT_EQ(steps.back(), "badge off");
}

// A tap count loses its fraction before the division, so 5.4 of 10 fills 0.5, while points keep
// theirs and fill 0.54. The result stops at 1, as 30.4 of 10 shows, and a threshold of zero counts
// as full without dividing.
TEST(AchievementGauge, FillsByTheCountAndAThresholdOfZeroIsFull) {
  struct Case {
    StatisticsCategory category;
    float count, norma, fill;
  };
  for (const Case& c :
       {Case{StatisticsCategory::TapAttack, 5.4f, 10, 0.5f}, Case{StatisticsCategory::TapAttack, 30.4f, 10, 1.0f},
        Case{StatisticsCategory::Point, 5.4f, 10, 0.54f}, Case{StatisticsCategory::TapAttack, 0.4f, 0, 1.0f}})
    EXPECT_FLOAT_EQ(AchievementNode::Progress(c.category, InfiniteFloat(c.count, 0), InfiniteFloat(c.norma, 0)),
                    c.fill);
}

class AchievementSheetGaps : public AchievementTest {
 protected:
  // Two tap ranks at 10 and 100. Reward 61 exists and 999 does not, so the second row has nothing
  // to grant.
  std::string AchievementSheet() const override {
    return R"([{"id":1,"category":3,"normaValue":1,"normaIndex":1,"bonusDataId":61},
               {"id":2,"category":3,"normaValue":1,"normaIndex":2,"bonusDataId":999}])";
  }
};

TEST_F(AchievementSheetGaps, ARowWithoutItsRewardIsLoggedAndLeftOut) {
  platform::LogCapture log;
  ASSERT_EQ(achievements->Rows().size(), 1u);
  EXPECT_FALSE(log.Texts(platform::LogLevel::Error).empty());
  // 200 taps are past both thresholds, so the missing reward, not a lack of taps, is why claim 2
  // is refused. Id 77 is in no row at all.
  Taps(200);
  achievements->ReceiveBonus(2);
  achievements->ReceiveBonus(77);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "save"), 0);
  EXPECT_TRUE(Taken().empty());
}

}  // namespace

namespace {

// Pictures of both dialogs in both orientations, kept in the build folder to look at.
TEST_F(AchievementTest, BothDialogsInBothOrientationsArePictured) {
  Taps(150);
  statistics->UpdateStatistics();
  Taken() = {1};
  std::filesystem::create_directories(std::filesystem::path(QV_TEST_WORK_DIR) / "screenshots");
  for (auto [width, height, name] : {std::tuple{640, 1136, "portrait"}, std::tuple{1136, 640, "landscape"}}) {
    Reopen(width, height);
    ASSERT_NE(OpenDialog(), nullptr);
    Frames(30);
    Redraw();
    display->SaveScreenshot(std::filesystem::path(QV_TEST_WORK_DIR) / "screenshots" /
                            (std::string("achievements_") + name + ".png"));
    // Starts from a fresh screen so that the achievement dialog is not in the statistics picture.
    Reopen(width, height);
    BuildStatisticsDialog(platform::Scene());
    Frames(30);
    Redraw();
    display->SaveScreenshot(std::filesystem::path(QV_TEST_WORK_DIR) / "screenshots" /
                            (std::string("statistics_") + name + ".png"));
  }
}

}  // namespace
