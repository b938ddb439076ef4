// The calendar's arithmetic and the receipt's order against the shipped sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/StorageFixture.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "goals/dailybonus/DailyBonusCalendar.h"
#include "goals/dailybonus/DailyBonusReceipt.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Log.h"
#include "rules/GameLogic.h"

using namespace qv;

namespace {

TEST(DailyBonusCalendar, LevelStampsAndRowFollowTheCount) {
  struct Case {
    int count;
    int level, stamps, row;  // row: 1-based position in the sheet
  };
  const auto rows = GameDataManager::Sheets().GetBaseDataList<DailyBonusData>(Const::DailyBonusDataSheet);
  for (const Case& c : {Case{0, 1, 0, 1}, Case{13, 1, 13, 14}, Case{14, 2, 0, 15}, Case{41, 3, 13, 42},
                        Case{42, 3, 0, 29}, Case{50, 3, 8, 37}}) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    const int level = DailyBonusCalendar::Level(c.count);
    EXPECT_EQ(level, c.level);
    const auto shown = DailyBonusCalendar::RowsOfLevel(rows, level);
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown.front()->id, 14 * (level - 1) + 1);
    EXPECT_EQ(DailyBonusCalendar::StampCount(c.count, shown.size()), c.stamps);
    EXPECT_EQ(DailyBonusCalendar::RowIndex(c.count, rows.size()), std::optional<std::size_t>(c.row - 1));
    // The day stamped on receipt is the next one of the calendar shown.
    EXPECT_EQ(shown[DailyBonusCalendar::Day(c.count)]->id, rows[c.row - 1]->id);
  }
}

TEST(DailyBonusCalendar, ARowPastTheSheetIsNoneAndANegativeCountIsTheFirstDay) {
  EXPECT_EQ(DailyBonusCalendar::RowIndex(14, 14), std::nullopt);
  EXPECT_EQ(DailyBonusCalendar::RowIndex(41, 30), std::nullopt);
  EXPECT_EQ(DailyBonusCalendar::RowIndex(0, 0), std::nullopt);
  EXPECT_EQ(DailyBonusCalendar::RowIndex(-3, 42), std::optional<std::size_t>(0));
  EXPECT_EQ(DailyBonusCalendar::RowIndex(1000, 42), std::optional<std::size_t>(28 + 1000 % 14));
  EXPECT_EQ(DailyBonusCalendar::StampCount(5, 0), 0);
}

class DailyBonusReceiptTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    GameDataManager::Reset();
    GameLogic::AllReset();
  }
  void TearDown() override {
    GameLogic::AllReset();
    PackedDateTime::SetClock({});
    GameDataManager::Reset();
    StorageFixture::TearDown();
  }
  // A receipt that writes down each step with the save record's count at that moment.
  DailyBonusReceipt Recording(bool presentAtOnce = true) {
    DailyBonusReceipt receipt;
    receipt.saveData = [this] { steps.push_back("save " + std::to_string(Data().dailyBonusCount)); };
    receipt.bonusPresent = [this, presentAtOnce](int id, std::function<void()> presented) {
      steps.push_back("present " + std::to_string(id));
      if (presentAtOnce)
        presented();
      else
        pending = std::move(presented);
    };
    receipt.dailyBonusAutoTap = [this] { steps.push_back("autotap"); };
    receipt.finished = [this] { steps.push_back("finished"); };
    return receipt;
  }
  static GameData& Data() { return GameDataManager::GameData(); }
  static int BonusOfRow(int position) {
    return GameDataManager::Sheets().GetBaseDataList<DailyBonusData>(Const::DailyBonusDataSheet)[position]->bonusDataId;
  }
  std::vector<std::string> steps;
  std::function<void()> pending;
};

TEST_F(DailyBonusReceiptTest, TheCountIsSavedBeforeTheRewardAndTheExtrasAreSavedAfterIt) {
  Data().dailyBonusCount = 50;
  Data().lastDailyBonusTime = 0;
  Recording(false).Run();
  // The row comes from the old count; the new count is saved before anything is handed out.
  ASSERT_EQ(steps, (std::vector<std::string>{"save 51", "present " + std::to_string(BonusOfRow(36))}));
  EXPECT_FALSE(Data().IsReceivableDailyBonus());
  // A crash here: the saved count already says today's bonus was received, so it is never granted twice.
  pending();
  EXPECT_EQ(steps,
            (std::vector<std::string>{"save 51", "present " + std::to_string(BonusOfRow(36)), "save 51", "finished"}));
  EXPECT_EQ(Data().dailyBonusCount, 51);
}

TEST_F(DailyBonusReceiptTest, TheExtrasAreCreditedAfterThePresentAndBeforeTheSecondSave) {
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite,
                     PowerUpCategory::AddDailyBonusAutoTap, 600.0f);
  Recording().Run();
  EXPECT_EQ(steps, (std::vector<std::string>{"save 1", "present " + std::to_string(BonusOfRow(0)), "autotap", "save 1",
                                             "finished"}));
}

TEST_F(DailyBonusReceiptTest, ARowMissingFromTheSheetIsLoggedAndTheReceiptStillEnds) {
  // Master data without the sheet (a broken install): nothing is presented, the rest of the receipt runs.
  platform::AssetBundles bundles(folder / "server", folder / "cache");
  SpreadsheetDataManager broken(folder / "no-data", bundles);
  platform::LogCapture log;
  Data().dailyBonusCount = 7;
  Recording().Run(Data(), broken);
  EXPECT_EQ(steps, (std::vector<std::string>{"save 8", "save 8", "finished"}));
  EXPECT_EQ(Data().dailyBonusCount, 8);
  const auto errors = log.Texts(platform::LogLevel::Error);
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                          [](const std::string& line) { return line.find("daily-bonus sheet") != line.npos; }));
}

// Local midnight decides: 23:59 and then 00:01 the next day both receive, a second receipt the same date does not.
TEST_F(DailyBonusReceiptTest, OneReceiptPerLocalDateAcrossMidnight) {
  std::tm evening{};
  evening.tm_year = 2026 - 1900;
  evening.tm_mon = 2;
  evening.tm_mday = 14;
  evening.tm_hour = 23;
  evening.tm_min = 59;
  evening.tm_isdst = -1;
  const auto eveningTime = std::chrono::system_clock::from_time_t(std::mktime(&evening));
  auto now = eveningTime;
  PackedDateTime::SetClock([&now] { return std::chrono::floor<PackedDateTime::Ticks>(now); });
  ASSERT_TRUE(Data().IsReceivableDailyBonus());
  Recording().Run();
  EXPECT_FALSE(Data().IsReceivableDailyBonus());
  now = eveningTime + std::chrono::minutes(2);  // 00:01 the next day
  EXPECT_TRUE(Data().IsReceivableDailyBonus());
  Recording().Run();
  EXPECT_FALSE(Data().IsReceivableDailyBonus());
  now += std::chrono::hours(23);  // 23:01 the same day
  EXPECT_FALSE(Data().IsReceivableDailyBonus());
  EXPECT_EQ(Data().dailyBonusCount, 2);
}

}  // namespace
