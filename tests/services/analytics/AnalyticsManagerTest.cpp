/*
 * Checks what the analytics layer hands to its service: event names, the order and wording of
 * parameters, the grouping of numbers into buckets, and what happens when a send fails. The
 * fixture swaps in a local service that records events, and a clock that reads a field of the
 * fixture. Tests then call the static senders and compare the recorded events, so the service and
 * the clock must be put back afterwards.
 */
#include <gtest/gtest.h>

#include "core/StorageFixture.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/services/Analytics.h"
#include "services/analytics/AnalyticsManager.h"

using namespace qv;
using platform::AnalyticsEvent;
using platform::AnalyticsValue;
using A = AnalyticsManager;

namespace {

// One day in ticks of 100 nanoseconds, ten million to the second: 864,000,000,000.
constexpr std::int64_t kDay = 24LL * 60 * 60 * 10'000'000;
constexpr std::int64_t kBegin = PackedDateTime::FromUtcTicks(638400000000000000);

// The manager keeps its service and clock statically while both belong to this fixture. TearDown
// therefore restores the previous service and drops the clock before the members are destroyed;
// otherwise the manager would be left pointing at dead objects.
class AnalyticsManagerTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    previous = A::SetService(&analytics);
    // Reads `now` at each call, so a test moves time simply by assigning the field.
    A::SetClock([this] { return now; });
    gameData.beginPlayTime = kBegin;
  }
  void TearDown() override {
    A::SetService(previous);
    A::SetClock({});
    StorageFixture::TearDown();
  }
  // Needs at least one recorded event, since back() on an empty vector is undefined. After a
  // failed send, nothing has been added.
  AnalyticsEvent Last() const { return analytics.Events().back(); }

  platform::LocalAnalytics analytics;
  platform::Analytics* previous = nullptr;
  std::int64_t now = kBegin;
  GameData gameData;
};

using Params = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace

TEST_F(AnalyticsManagerTest, EveryEventSendsItsNameAndParametersInOrder) {
  gameData.reincarnationCount = 4;
  gameData.dailyBonusCount = 12;
  struct Case {
    std::function<void()> send;
    AnalyticsEvent expected;
  };
  // Some numbers are sent as given and others as a bucket. ReincarnationGacha with 4 gems sends
  // "Count 5", the bucket of 4, but passes the 9 through; CostumeGacha turns 2999 gems into 19 and
  // leaves 31 as it is. DailyBonus takes its 12 from the game data, and the 999 passed to it does
  // not appear in the event.
  const std::vector<Case> cases{
      {[] { A::Initialize(); }, {"Initialize", Params{{"version", "Ver " + platform::Application::Version()}}}},
      {[] { A::DeviceOrientation(SimpleDeviceOrientation::Unkown); },
       {"DeviceOrientation", Params{{"state", "Unkown"}}}},
      {[&] { A::Retreat(gameData, 7); }, {"Retreat", Params{{"stage", "Stage 7"}}}},
      {[&] { A::Defeat(gameData, 8); }, {"Defeat", Params{{"stage", "Stage 8"}}}},
      {[&] { A::Reincarnation(gameData); }, {"Reincarnation", Params{{"reincarnation_count", "Reincarnation 4"}}}},
      {[&] { A::ReincarnationGacha(gameData, 4, 9); },
       {"ReincarnationGacha", Params{{"own_gamemoney_count", "Count 5"}, {"count", "Count 9"}}}},
      {[&] { A::CostumeGacha(gameData, 2999, 31, true); },
       {"CostumeGacha", Params{{"own_gamemoney_count", "Count 19"}, {"count", "Count 31"}, {"use_ticket", true}}}},
      {[] { A::Share("Line"); }, {"Share", Params{{"sns_name", "Line"}}}},
      {[] { A::ReviewTransition(false); }, {"ReviewTransition", Params{{"transition", false}}}},
      {[&] { A::DeveloperStore(gameData); }, {"DeveloperStore", Params{}}},
      {[&] { A::Purchase(gameData, "mibo_gem_3"); }, {"Purchase", Params{{"product_name", "mibo_gem_3"}}}},
      {[&] { A::PurchaseSpecialItem(gameData, 23, "AutoTap"); },
       {"PurchaseSpecialItem", Params{{"product_name", "AutoTap"}, {"stage", "Stage 23"}}}},
      {[&] { A::DailyBonus(gameData, 999); }, {"DailyBonus", Params{{"count", "Count 12"}}}},
      {[&] { A::TimeValidate(gameData, TimeValidationResult::HardwareTimeShiftLater); },
       {"TimeValidate", Params{{"result", "HardwareTimeShiftLater"}}}},
      {[&] { A::UseBomb(gameData, 3); }, {"UseBomb", Params{{"own_count", "Count 3"}}}},
      {[] { A::DataSaveWarning("GameData", GameDataManager::SaveState::BackupFailed); },
       {"DataSaveWarning", Params{{"state", "GameData BackupFailed"}}}},
      {[] { A::ShowAd("Fallback"); }, {"ShowAd", Params{{"ad_type", "Fallback"}}}},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(Last(), c.expected) << c.expected.name;
    // Compared after each send, because a parameter left over from the event before would
    // otherwise go out with the next one.
    EXPECT_EQ(A::Parameters(), c.expected.parameters) << "the shared list holds only the last event's parameters";
  }
  // Equal sizes prove that each call sent exactly one event, which Last() alone would not show.
  EXPECT_EQ(analytics.Events().size(), cases.size());
}

TEST_F(AnalyticsManagerTest, OnlyTheMarkedStagesSendTheSpecificStageEventWithThePlayDays) {
  now = kBegin + 10 * kDay + kDay / 2;  // 10.5 days: 10 whole days, bucket 8
  A::NewStage(gameData, 100);
  // ASSERT rather than EXPECT, because the lines below index both events and must not run with
  // fewer.
  ASSERT_EQ(analytics.Events().size(), 2u);
  EXPECT_EQ(analytics.Events()[0], (AnalyticsEvent{"NewStage", Params{{"stage", "Stage 100"}}}));
  EXPECT_EQ(analytics.Events()[1],
            (AnalyticsEvent{"SpecificNewStage", Params{{"stage", "Stage 100"}, {"days", "Days 8"}}}));
  analytics.ClearEvents();
  // Stage 100 sent two events, but none of these is marked, so three stages give three plain
  // events. 101 and 49 sit next to round numbers, and 1 is the lowest stage tried.
  for (int stage : {101, 49, 1}) A::NewStage(gameData, stage);
  ASSERT_EQ(analytics.Events().size(), 3u);
  for (const auto& event : analytics.Events()) EXPECT_EQ(event.name, "NewStage");
}

TEST_F(AnalyticsManagerTest, BucketsCountTheBoundsAtOrBelowTheNumber) {
  // A bound belongs to the bucket above it: 4 gems give 5 and 5 gems give 6. A negative count
  // still gets bucket 1, and from 3000 up the bucket stays at 20 however large the number grows.
  const std::vector<std::pair<std::int64_t, int>> gems{{-1, 1},    {0, 2},     {4, 5},     {5, 6},
                                                       {2999, 19}, {3000, 20}, {5000, 20}, {1000000, 20}};
  for (auto [count, bucket] : gems) EXPECT_EQ(A::GameMoneyCountBucket(count), bucket) << count << " gems";
  // Play days use a different table with 19 as its top bucket, reached by 399. A negative day
  // count, as when the clock is behind the start of play, falls in bucket 1.
  const std::vector<std::pair<std::int64_t, int>> days{{-3, 1},   {0, 2},    {1, 3},    {29, 11},
                                                       {399, 19}, {400, 19}, {5000, 19}};
  for (auto [count, bucket] : days) EXPECT_EQ(A::PlayDayBucket(count), bucket) << count << " days";
}

TEST_F(AnalyticsManagerTest, TheDailyBonusCountIsCappedJustAboveTheUpperBound) {
  // 100 is sent as it is, while 101 and 150 both become 101, so everything above the bound shares
  // one value.
  for (auto [count, text] :
       std::vector<std::pair<int, std::string>>{{150, "Count 101"}, {101, "Count 101"}, {100, "Count 100"}}) {
    gameData.dailyBonusCount = count;
    A::DailyBonus(gameData, 0);
    EXPECT_EQ(Last().parameters, (Params{{"count", text}}));
  }
}

TEST_F(AnalyticsManagerTest, ALoadWarningJoinsTheStatesAndLogsThem) {
  platform::LogCapture log;
  // The states are joined with an underscore in the order they are given, and the same joined text
  // goes to both the event and the log.
  A::DataLoadWarning(std::vector<GameDataManager::LoadState>{GameDataManager::LoadState::NoFile,
                                                             GameDataManager::LoadState::DeserializeFailed});
  EXPECT_EQ(Last(), (AnalyticsEvent{"DataLoadWarning", Params{{"state", "NoFile_DeserializeFailed"}}}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Load Worning :NoFile_DeserializeFailed"));
}

TEST_F(AnalyticsManagerTest, AFailedSendChangesNothingInTheGame) {
  // The scripted failure serves one send. That send is neither thrown to the caller nor recorded,
  // and the next one goes through, so a failure leaves the manager able to send.
  analytics.Script().Push("CustomEvent", platform::ScriptedAnswer::Failure("offline"));
  EXPECT_NO_THROW(A::ShowAd("Local"));
  EXPECT_TRUE(analytics.Events().empty());
  A::ShowAd("Local");
  EXPECT_EQ(analytics.Events().size(), 1u);
}
