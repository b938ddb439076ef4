/*
 * Exercises how statistics are gathered, saved and shown. Additions wait in pending sums until
 * UpdateStatistics merges them into the loaded record, while maxima go straight into the record; a
 * whole-number read takes both places together. Some changes also offer achievements, which the
 * tests see through Badges(). The dialog test compares the list of lines with the two text columns
 * on screen, and depends on Reopen giving each orientation a fresh start.
 */
#include <gtest/gtest.h>

#include <string>

#include "goals/GoalsFixture.h"
#include "goals/statistics/StatisticsDialogManager.h"
#include "goals/statistics/StatisticsTexts.h"
#include "platform/scene/SceneManager.h"

using namespace qv;
using qv::testing::GoalsFixture;

namespace {

class StatisticsTest : public GoalsFixture {
 protected:
  // Reads the saved record only, so a pending addition does not show here until it is flushed.
  InfiniteFloat Saved(StatisticsCategory category) {
    return GameDataManager::GameData().statisticsDictionary[static_cast<int>(category)];
  }
};

TEST_F(StatisticsTest, WholeCountsReadTheSameBeforeAndAfterAFlush) {
  for (int i = 0; i < 3; ++i) statistics->AddStatistics(StatisticsCategory::TapAttack);
  EXPECT_EQ(statistics->GetStatisticsInt(StatisticsCategory::TapAttack), 3);
  // The record holds the count plus 0.4, which a whole-number read drops: 0.4 + 3 is saved as 3.4
  // and reads as 3. The margin keeps a small float error from turning 3 into 2.
  EXPECT_FLOAT_EQ(Saved(StatisticsCategory::TapAttack).ToFloat(), 0.4f);  // still pending
  statistics->UpdateStatistics();
  EXPECT_EQ(statistics->GetStatisticsInt(StatisticsCategory::TapAttack), 3);
  EXPECT_FLOAT_EQ(Saved(StatisticsCategory::TapAttack).ToFloat(), 3.4f);
  EXPECT_TRUE(statistics->Pending().empty());
  // A category neither map holds reads as zero.
  EXPECT_EQ(statistics->GetStatisticsInt(StatisticsCategory::TotalPlayTime), 0);
}

TEST_F(StatisticsTest, AMaximumIsKeptOnlyWhenRaisedAndOnlyThenOffered) {
  // Rank 12 of the stage ladder is reached by a saved 12.4 already; only a raised maximum is offered.
  struct Case {
    int reported;
    float kept;
    int badges;
  };
  GameDataManager::GameData().statisticsDictionary[static_cast<int>(StatisticsCategory::ClearedStage)] =
      InfiniteFloat(12.4f, 0);
  // The rows run in order on one record, so each builds on the one before. 12 and 11 do not beat
  // the saved 12.4, 13 is stored as 13.4 and brings one badge, and a second 13 adds none.
  for (const Case& c : {Case{12, 12.4f, 0}, Case{11, 12.4f, 0}, Case{13, 13.4f, 1}, Case{13, 13.4f, 1}}) {
    statistics->ReplaceMaxStatistics(StatisticsCategory::ClearedStage, c.reported);
    EXPECT_FLOAT_EQ(Saved(StatisticsCategory::ClearedStage).ToFloat(), c.kept) << c.reported;
    EXPECT_EQ(Badges(), c.badges) << c.reported;
  }
  // An InfiniteFloat maximum is stored as given, without the 0.4 that the whole-number form adds.
  statistics->ReplaceMaxStatistics(StatisticsCategory::DPS, InfiniteFloat(250, 0));
  EXPECT_FLOAT_EQ(Saved(StatisticsCategory::DPS).ToFloat(), 250.0f);
  EXPECT_TRUE(statistics->Pending().empty());  // maxima never wait in the pending sums
}

TEST_F(StatisticsTest, AdditionsBeforeTheRecordIsLoadedCountButCheckNothing) {
  GameDataManager::Reset();
  for (int i = 0; i < 20; ++i) statistics->AddStatistics(StatisticsCategory::TapAttack);
  // Checked before the two reads below: twenty additions leave the record unloaded, yet the
  // twenty-first finds it loaded.
  EXPECT_FALSE(GameDataManager::IsLoaded());
  EXPECT_EQ(Badges(), 0);
  EXPECT_EQ(statistics->GetStatisticsInt(StatisticsCategory::TapAttack), 20);
  // Once loaded, the next addition is checked with the whole total.
  statistics->AddStatistics(StatisticsCategory::TapAttack);
  EXPECT_EQ(Badges(), 1);
}

TEST_F(StatisticsTest, ThePlayTimeNeverRunsBackwards) {
  // A clock an hour before the first start must give 0 and not −3600.
  ClockAt(-3600);
  EXPECT_EQ(StatisticsManager::SecondsSinceBeginPlay(), 0.0f);
  ClockAt(90);
  EXPECT_NEAR(StatisticsManager::SecondsSinceBeginPlay(), 90.0f, 0.01f);
}

TEST_F(StatisticsTest, AchievementNamesNameTheirThresholdAsANumberOrADuration) {
  using StatisticsCategoryExtension::ToAchievementName;
  EXPECT_EQ(ToAchievementName(StatisticsCategory::TapAttack, InfiniteFloat(100, 0)), "Tap 100 times");
  // The expected duration comes from the language manager, so the test does not fix how a time is
  // worded.
  EXPECT_EQ(ToAchievementName(StatisticsCategory::TotalPlayTime, InfiniteFloat(3600, 0)),
            "Play for " + LanguageManager::Instance()->ToLocalizedTimeString(3600));
  EXPECT_EQ(StatisticsCategoryExtension::ToStatusName(StatisticsCategory::DestroyBoss), "Bosses defeated");
}

TEST_F(StatisticsTest, TheDialogListsElevenTotalsThenThePlayTimesAndTheFirstStartInBothOrientations) {
  ClockAt(125);
  for (auto [width, height] : {std::pair{640, 1136}, std::pair{1136, 640}}) {
    // Both passes add 7 defeated enemies and both expect "7", so the first pass's count must not
    // carry over.
    Reopen(width, height);
    statistics->AddStatistics(StatisticsCategory::DestroyEnemy, InfiniteFloat(7, 0));
    BuildStatisticsDialog(platform::Scene());
    Frames(2);
    auto* dialog = platform::FindObjectOfType<StatisticsDialogManager>();
    ASSERT_NE(dialog, nullptr);
    const auto lines = StatisticsDialogManager::Lines();
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[5], std::make_pair(std::string("Enemies defeated"), std::string("7")));
    EXPECT_EQ(lines[11].first, "Total play time");
    EXPECT_EQ(lines[12].first, "Active play time");
    EXPECT_EQ(lines[13].first, "First started");
    EXPECT_EQ(lines[13].second, StatisticsDialogManager::DateTimeText(GameDataManager::GameData().beginPlayTime));
    // Names and values are two separate texts joined with line breaks in the same order; that
    // alone keeps a value beside its name.
    std::string names = lines[0].first, values = lines[0].second;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      names += "\n" + lines[i].first;
      values += "\n" + lines[i].second;
    }
    // Both layouts' texts are filled, whichever orientation is on screen.
    for (int layout : {0, 1}) {
      EXPECT_EQ(dialog->nameTextArray[static_cast<std::size_t>(layout)]->text(), names);
      EXPECT_EQ(dialog->statusTextArray[static_cast<std::size_t>(layout)]->text(), values);
    }
  }
}

// The stored UTC time is printed without a shift to local time, and one-digit parts are padded to
// two.
TEST(StatisticsDialogDate, TheFirstStartIsShownAsStored) {
  const auto at = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{9} +
                  std::chrono::minutes{5} + std::chrono::seconds{2};
  EXPECT_EQ(StatisticsDialogManager::DateTimeText(PackedDateTime::FromUtc(at)), "2026/03/07 09:05:02");
}

}  // namespace
