/*
 * Runs GameData's operations on fresh records and checks both what they return and what they leave
 * in the fields. A test makes a record through NewRecord, sets the fields it needs, calls one
 * operation and reads the record back. Skill timing depends on two clocks, the packed wall clock
 * and the device uptime, and the second is replaced through NativeUtils. Reincarnation reports to
 * the two recorders here, so its side effects can be counted. The last two tests check the share
 * text and the support mail body.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/SaveManagerFixture.h"
#include "core/device/NativeUtils.h"
#include "core/masterdata/CostumeRows.h"
#include "core/save/GameData.h"
#include "core/text/SupportTexts.h"
#include "core/types/Const.h"

using namespace qv;

namespace {

// Normalises the record before handing it out, because the tests index its closet and skill lists
// directly and expect the placeholder entries.
GameData NewRecord() {
  GameData data = GameDataManager::CreateData();
  data.OnDeserialized();
  return data;
}

CostumeData Piece(int id, bool headgear) {
  CostumeData row;
  row.id = id;
  row.isHeadgear = headgear;
  return row;
}

// Keeps every call in order instead of summing amounts. Overriding one AddStatistics hides the
// base overloads of that name, so the using-declaration brings them back.
struct RecordingStatistics : StatisticsRecorder {
  std::vector<std::pair<StatisticsCategory, InfiniteFloat>> added;
  void AddStatistics(StatisticsCategory category, const InfiniteFloat& value) override {
    added.emplace_back(category, value);
  }
  using StatisticsRecorder::AddStatistics;
  // Counts calls, not amounts: two additions to one category give 2 whatever their values.
  int Count(StatisticsCategory category) const {
    int n = 0;
    for (const auto& [c, v] : added) n += c == category ? 1 : 0;
    return n;
  }
};

struct RecordingMissions : MissionCounter {
  std::vector<MissionCategory> added;
  void AddMissionCount(MissionCategory category) override { added.push_back(category); }
};

// The uptime source is static state. TearDown passes an empty function so that a fixed uptime does
// not reach the next test.
class BootClock : public ::testing::Test {
 protected:
  void TearDown() override { NativeUtils::SetBootClock({}); }
  // The source reports milliseconds, so an uptime of 1000 seconds is returned as 1000000. The
  // value is captured by copy and stands still until the next call.
  void SetUptime(std::int64_t seconds) {
    NativeUtils::SetBootClock([seconds] { return seconds * 1000; });
  }
};

TEST(GameDataOperations, CountsOfANewRecord) {
  GameData data = NewRecord();
  EXPECT_EQ(data.ReincarnationAccessoryCount(), 0);
  EXPECT_EQ(data.MissionCount(), 0);
  // Normalisation has already put the keys -1, 1002 and 1 in the costume map, yet the total is 0.
  // Adding 2005 at level 3 makes it exactly 3.
  EXPECT_EQ(data.CostumeGachaTotalCount(), 0);
  EXPECT_EQ(data.PlanterLevel(), 0);
  EXPECT_FALSE(data.HasBomb());
  EXPECT_FALSE(data.HasCostumeTicket());
  data.costumeLevelDictionary.Add(2005, 3);
  EXPECT_EQ(data.CostumeGachaTotalCount(), 3);
}

TEST(GameDataOperations, DailyBonusIsReceivableOnALaterLocalDay) {
  GameData data = NewRecord();
  const std::int64_t now = PackedDateTime::Now();
  EXPECT_TRUE(data.IsReceivableDailyBonus(now));  // never received
  data.lastDailyBonusTime = now;
  EXPECT_FALSE(data.IsReceivableDailyBonus(now));
  // 864000000000 ticks of 100 nanoseconds are one day. Two days move the local date forward at
  // whatever hour and in whatever zone the test runs.
  EXPECT_TRUE(data.IsReceivableDailyBonus(now + 2 * 864000000000LL));
}

TEST_F(BootClock, SkillTimingFollowsUptimeAndFallsBackToTheClockAfterARestart) {
  GameData data = NewRecord();
  SetUptime(1000);
  data.SetSkillNow(2, 30.5f);  // halves round to even
  // 1000 + 30.5 = 1030.5, and the tie goes to the even 1030. Skill ids start at 1, so skill 2 is
  // at index 1.
  EXPECT_EQ(data.skillLastPlaySystemTimeList[1], 1030);
  EXPECT_NEAR(data.GetSkillElapsedTime(2), -30.5f, 1.0f);  // still running: measured by the clock
  SetUptime(1100);
  // The uptime has now passed the stamp, so the result is 1100 - 1030 = 70, while the wall clock
  // would still give about -30.5.
  EXPECT_FLOAT_EQ(data.GetSkillElapsedTime(2), 70.0f);
  SetUptime(5);  // the device restarted: measured by the clock instead
  EXPECT_NEAR(data.GetSkillElapsedTime(2), -30.5f, 1.0f);

  data.ResetSkill(2);
  EXPECT_EQ(data.skillLastPlayTimeList[1], 0);
  // A reset skill reads as finished long ago. For a stamp of INT_MIN at uptime 5 the difference is
  // 2147483653, which a float rounds to 2147483648, hence the inclusive bound.
  EXPECT_GE(data.GetSkillElapsedTime(2), 2147483648.0f);
  data.SetSkillNow(1, 5);
  data.ResetAllSkill();
  for (int id = 1; id <= 6; ++id) EXPECT_EQ(data.skillLastPlaySystemTimeList[id - 1], INT_MIN);
}

TEST_F(BootClock, ExtremeEffectTimesGiveSaturatedStampsAndFiniteElapsedTimes) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const std::int64_t now = PackedDateTime::UtcTicks(PackedDateTime::Now());
  struct Case {
    float effectiveTime;
    std::int64_t uptimeStamp;
    bool endsInThePast;
  };
  // The stamp is the effect time limited to the int64 range, plus the uptime of 1000, limited
  // again. Large positive times stay at kMax, large negative ones give kMin + 1000, and NaN counts
  // as 0 and gives 1000.
  const Case cases[] = {
      {1e30f, kMax, false},
      {-1e30f, kMin + 1000, true},
      {std::numeric_limits<float>::infinity(), kMax, false},
      {-std::numeric_limits<float>::infinity(), kMin + 1000, true},
      {std::numeric_limits<float>::quiet_NaN(), 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effectiveTime);
    GameData data = NewRecord();
    SetUptime(1000);
    data.SetSkillNow(4, c.effectiveTime);
    EXPECT_EQ(data.skillLastPlaySystemTimeList[3], c.uptimeStamp);
    const std::int64_t ticks = PackedDateTime::UtcTicks(data.skillLastPlayTimeList[3]);
    if (std::isnan(c.effectiveTime)) {
      // NaN leaves the end at the current time. The tolerance of 6e8 ticks is 60 seconds, measured
      // from a time taken before the loop.
      EXPECT_NEAR(static_cast<double>(ticks), static_cast<double>(now), 6e8);
    } else {
      EXPECT_EQ(ticks, c.endsInThePast ? 0 : PackedDateTime::kTicksMask);
    }
    const float elapsed = data.GetSkillElapsedTime(4);
    EXPECT_TRUE(std::isfinite(elapsed));
    // For the negative cases 1000 - (kMin + 1000) is 2^63, one more than an int64 holds, so only a
    // finite value above 1e9 is required.
    EXPECT_EQ(elapsed > 1e9f, c.endsInThePast);
  }
}

class Reincarnation : public SaveManagerFixture, public ::testing::WithParamInterface<ReincarnationState> {};

TEST_P(Reincarnation, ResetsTheRunAndKeepsTheRest) {
  GameData data = NewRecord();
  data.stageCount = 120;
  data.clearedStageCount = 119;
  data.miboLevel = 300;
  data.skillLaserLevel = 9;
  data.companionLevelDictionary.Add(2, 40);
  data.costumeLevelDictionary.Add(2005, 3);
  data.reincarnationPoint = InfiniteFloat(10.0f, 0);
  data.isEnableSpecialItemDoublePoint = true;
  data.SetSkillNow(3, 10);
  RecordingStatistics statistics;
  RecordingMissions missions;

  data.Reincarnation(statistics, missions, GetParam(), 120);

  const bool ad = GetParam() == ReincarnationState::ShowedAd;
  // Formulas of the fixture: no registered skips, the upgrade skips stage / 10, points 100 per stage skipped.
  EXPECT_EQ(data.stageCount, ad ? 12 : 1);
  // With the ad, 120 / 10 = 12 stages are skipped, worth 1200 points on top of the 5 that all
  // three states end with.
  EXPECT_TRUE(data.point.Equals(InfiniteFloat(ad ? 5.0f + 1200.0f : 5.0f, 0)));
  EXPECT_EQ(statistics.Count(StatisticsCategory::Ad), ad ? 1 : 0);
  EXPECT_EQ(statistics.Count(StatisticsCategory::Point), 1);
  EXPECT_EQ(statistics.Count(StatisticsCategory::Reincarnation), 1);
  // The reward is added to the 10 points already held: 10 + 120 = 130, with or without the ad.
  EXPECT_TRUE(data.reincarnationPoint.Equals(InfiniteFloat(130.0f, 0)));
  EXPECT_EQ(data.miboLevel, 1);
  EXPECT_EQ(data.skillLaserLevel, 1);
  EXPECT_EQ(data.companionLevelDictionary.size(), 1u);
  EXPECT_EQ(data.skillLastPlaySystemTimeList[2], INT_MIN);
  EXPECT_FALSE(data.isEnableSpecialItemDoublePoint);
  EXPECT_EQ(data.reincarnationCount, 1);
  EXPECT_EQ(data.justReleasedCompanionReincarnationAccessoryList, std::vector<int>{-1});
  EXPECT_EQ(missions.added, std::vector<MissionCategory>{MissionCategory::Reincarnation});
  EXPECT_EQ(data.clearedStageCount, 119);
  EXPECT_EQ(data.costumeLevelDictionary.at(2005), 3);
}

INSTANTIATE_TEST_SUITE_P(States, Reincarnation,
                         ::testing::Values(ReincarnationState::None, ReincarnationState::Default,
                                           ReincarnationState::ShowedAd));

TEST_F(SaveManagerFixture, TutorialsAndAccessories) {
  GameData data = NewRecord();
  EXPECT_FALSE(data.IsShowedOnlyOnceTutorial(OnlyOnceTutorialCategory::RevengeGuid));
  data.ShowedOnlyOnceTutorial(OnlyOnceTutorialCategory::RevengeGuid);
  EXPECT_TRUE(data.IsShowedOnlyOnceTutorial(OnlyOnceTutorialCategory::RevengeGuid));

  data.reincarnationAccessoryLevelDictionary.Add(2, 1);  // the sheet's accessory of category 8
  // The argument is a category, not the id that keys the level map, so owning accessory 2 answers
  // for category 8 alone.
  EXPECT_TRUE(data.HasReincarnationAccessory(8));
  EXPECT_FALSE(data.HasReincarnationAccessory(7));
  data.ResetReincarnationAccessoryGachaResultIdList();
  EXPECT_EQ(data.reincarnationAccessoryGachaResultIdList, std::vector<int>{-1});
}

TEST(GameDataOperations, HangerChangeMovesThePieceAndSwapsTheFormerOne) {
  GameData data = NewRecord();
  // A closet is a flat list of pairs: hanger n keeps its costume at index 2(n - 1) and its
  // headgear right after it, with -1 for an empty place. Moving 30 from hanger 3 to hanger 2 sends
  // 20 to hanger 3, and the result names that piece and its new hanger.
  data.closetList1 = {10, -1, 20, -1, 30, -1};
  EXPECT_EQ(data.ChangeClosetHanger(1, 2, 30, false), (std::pair{20, 3}));
  EXPECT_EQ(data.closetList1, (std::vector<int>{10, -1, 30, -1, 20, -1}));
  EXPECT_EQ(data.ChangeClosetHanger(1, 1, Piece(40, true)), (std::pair{-1, -1}));
  EXPECT_EQ(data.GetClosetHanger(1, 1), (std::pair{10, 40}));
  // Hanging -1 clears the place. The result gives the removed piece and hanger -1, because it was
  // not hung elsewhere.
  EXPECT_EQ(data.ChangeClosetHanger(1, 1, -1, false), (std::pair{10, -1}));
  EXPECT_EQ(data.GetClosetHanger(1, 1, false), -1);
  // An unknown closet number gives a null list here, while the hanger methods throw.
  EXPECT_EQ(data.GetClosetList(4), nullptr);
  EXPECT_THROW(data.GetClosetHanger(0, 1), std::out_of_range);
  EXPECT_THROW(data.ChangeClosetHanger(4, 1, 5, false), std::out_of_range);
}

TEST(GameDataOperations, ChangeCostumePutsTheWornPieceWhereTheNewOneHung) {
  GameData data = NewRecord();
  data.selectClosetNumber = 2;
  data.closetList2 = {-1, 7, -1, -1, 2050, -1};
  // The default headgear is worn: its place on the hanger becomes empty.
  EXPECT_EQ(data.ChangeCostume(Piece(7, true)), (std::pair{Const::DefaultCostumeHeadgearId, 1}));
  EXPECT_EQ(data.costumeHeadgearId, 7);
  // The result still names the default headgear and hanger 1, although that piece is not hung
  // there.
  EXPECT_EQ(data.closetList2[1], -1);
  // A costume on hanger 3 of the selected closet swaps with the one worn.
  EXPECT_EQ(data.ChangeCostume(Piece(2050, false)), (std::pair{Const::DefaultCostumeId, 3}));
  // Unlike the default headgear, the default costume does go on the hanger. Index 4 is the costume
  // place of hanger 3.
  EXPECT_EQ(data.closetList2[4], Const::DefaultCostumeId);
  EXPECT_EQ(data.costumeId, 2050);
}

TEST(SupportTexts, ShareTextIsFourLines) {
  EXPECT_EQ(Const::ShareText(), Const::ShareTitleText + "\niOS：" + Const::ShareURLiOS + "\nAndroid：" +
                                    Const::ShareURLAndroid + "\n" + Const::ShareTagText);
}

TEST_F(SaveManagerFixture, MailBodyOfAFreshRecord) {
  SupportTexts::SetDeviceLanguageSource([] { return std::string("Japan"); });
  const std::string body = Const::MailBody("abc-123");
  // The language source is shared state, so it is reset once the body has been built.
  SupportTexts::SetDeviceLanguageSource({});
  EXPECT_EQ(body,
            "\n\n\n---------Device Info---------\n"
            "Device       : " +
                SupportTexts::DeviceModel() +
                "\n"
                "OS           : " +
                SupportTexts::OperatingSystem() +
                "\n"
                "Ver          : " +
                platform::Application::Version() +
                "\n"
                "Language     : Japan\n"
                "Stage        : 1/0/0/0\n"
                "Inquiries ID : abc-123\n"
                "--------------------------\n");
}

}  // namespace
