// The missions' draw, catch-up, timer, counting and claim, on a small sheet of the test's own.

#include <algorithm>
#include <set>

#include "goals/missions/MissionFixture.h"
#include "platform/io/Log.h"

namespace qv::testing {
namespace {

using MissionManagerTest = MissionFixture;

// The catch-up when the scene starts or the app resumes, by the slots in use and when the next mission is due.
TEST_F(MissionManagerTest, TheCatchUpDrawsForTheTimeAwayAndKeepsTheTimerOnlyWhileASlotIsFree) {
  // One row of the catch-up table: the state before Comeback, then what it must draw, store and
  // leave running.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> active;
    std::optional<double> dueIn;  // seconds from now; none: a new save record (the minimum date)
    int drawn;
    std::optional<double> nextIn;  // the next mission time afterwards, seconds from the old due time
    bool timer;
  };
  // With three slots and a six-hour interval, "due 1 h ago" draws one mission and moves the due
  // time on by six hours, to five hours from now. When the slots fill up, as in the first and last
  // rows, the stored time stays at the old due time and the timer stops.
  const std::vector<Case> cases = {
      {"1 of 3 used, due 12 h ago", {{1, 0}}, -12 * kHour, 2, 0.0, false},
      {"none used, due 1 h ago", {}, -1 * kHour, 1, kInterval, true},
      {"due in 2 h", {}, 2 * kHour, 0, 0.0, true},
      {"all full", {{1, 0}, {2, 0}, {3, 0}}, -30 * kHour, 0, 0.0, false},
      {"a new record", {}, std::nullopt, 3, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetActive(c.active);
    // A new record holds the minimum date, which is so far back that all three slots fill; the
    // stored date itself must stay untouched.
    const std::int64_t due = c.dueIn ? Later(*c.dueIn) : PackedDateTime::kNever;
    Record().nextMissionAddTime = due;
    MissionManager* manager = MakeManager();
    // Called directly, before any frame has run, so the manager's own first-frame catch-up can't
    // add to the result.
    manager->Comeback();
    EXPECT_EQ(static_cast<int>(Ids().size()), static_cast<int>(c.active.size()) + c.drawn);
    if (c.nextIn)
      EXPECT_EQ(Record().nextMissionAddTime, MissionRules::AddSeconds(due, *c.nextIn));
    else
      EXPECT_EQ(Record().nextMissionAddTime, due);
    EXPECT_EQ(manager->IsMissionTimerRunning(), c.timer);
    // Destroyed at once, so that the next row's manager doesn't share the scene with this one.
    platform::DestroyImmediate(&manager->gameObject());
  }
}

TEST_F(MissionManagerTest, TheTimerDrawsWhenDueAndStartsAFullIntervalFromThen) {
  SetActive({});
  Record().nextMissionAddTime = Later(2 * kHour);
  MissionManager* manager = MakeManager();
  Frames(2);  // the first frame's catch-up: nothing is due yet
  EXPECT_TRUE(manager->IsMissionTimerRunning());
  Pass(2 * kHour - 60);
  EXPECT_TRUE(Ids().empty()) << "a minute early";
  // 7140 + 61 seconds is one second past the due time of 7200.
  Pass(61);
  EXPECT_EQ(Ids().size(), 1u);
  // The new interval counts from the moment of the draw, not from the due time one second earlier.
  EXPECT_EQ(Record().nextMissionAddTime, Later(kInterval));
  EXPECT_TRUE(manager->IsMissionTimerRunning());
}

TEST_F(MissionManagerTest, TheFirstFrameCatchesUpAndAResumeCatchesUpAgain) {
  SetActive({});
  Record().nextMissionAddTime = PackedDateTime::kNever;
  MakeManager();
  Frames(3);
  EXPECT_EQ(Ids().size(), 3u) << "a new player gets every slot at the first start";
  const std::vector<int> first = Ids();

  auto* manager = MissionManager::Instance();
  // Frees one slot and makes the next mission overdue, so the resume below has exactly one mission
  // to draw.
  Record().missionDictionary.Remove(first[0]);
  Record().nextMissionAddTime = Later(-7 * kHour);
  manager->OnApplicationPause(true);
  manager->OnApplicationPause(false);
  EXPECT_EQ(Ids().size(), 3u);
  // The second of the old missions has moved to the front, so the newly drawn one was not put
  // before those kept.
  EXPECT_EQ(Ids()[0], first[1]) << "the missions kept keep their place";
}

TEST_F(MissionManagerTest, CompletingFromFullRestartsAFullIntervalAndFromAFreeSlotLeavesTheTimer) {
  MissionManager* manager = MakeManager();
  SetActive({{1, 10}, {2, 5}, {5, 2}});
  // No timer runs while all slots are full, so the stored time can be long past. Keeping it after
  // the claim would make the freed slot due at once; the claim has to replace it with now plus six
  // hours.
  Record().nextMissionAddTime = Later(-100 * kHour);
  manager->MissionCompleted(1);
  EXPECT_EQ(Ids(), (std::vector<int>{2, 5}));
  EXPECT_EQ(Record().nextMissionAddTime, Later(kInterval));
  EXPECT_TRUE(manager->IsMissionTimerRunning());

  const std::int64_t next = Record().nextMissionAddTime;
  // The clock moves on an hour so that a wrongly restarted interval would give a different time
  // from the one stored.
  now = Later(kHour);
  manager->MissionCompleted(2);
  EXPECT_EQ(Ids(), (std::vector<int>{5}));
  EXPECT_EQ(Record().nextMissionAddTime, next) << "a free slot was there: the timer goes on";
  EXPECT_TRUE(manager->IsMissionTimerRunning());
}

// A claim leaves the map and is saved before the reward is handed out; the reward's own effect is saved once
// granted. A second tap, or the placeholder, grants nothing.
TEST_F(MissionManagerTest, AClaimIsSavedBeforeItsRewardAndGrantsOnce) {
  MissionManager* manager = MakeManager();
  SetActive({{1, 10}, {4, 3}});
  manager->MissionCompleted(1);
  // The mission has already left the map, so this call finds nothing to claim, just as the unknown
  // id 99 does below.
  manager->MissionCompleted(1);
  manager->MissionCompleted(MissionRules::PlaceholderId);
  manager->MissionCompleted(99);
  // One claim accounts for all three events: the save without the mission, the reward, and the
  // save made when the presenter calls granted.
  EXPECT_EQ(events, (std::vector<std::string>{"save", "present 61", "save"}));
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.front(), (std::vector<int>{4})) << "the first save already lacks the mission";
  EXPECT_EQ(Map().front(), (std::pair<int, int>{MissionRules::PlaceholderId, -1}));
}

TEST_F(MissionManagerTest, AClaimWithoutABonusPresenterStillEndsTheMission) {
  MissionManager* manager = MakeManager();
  manager->links.bonusPresent = nullptr;
  SetActive({{1, 10}});
  manager->MissionCompleted(1);
  EXPECT_TRUE(Ids().empty());
  // The second save hangs on the reward being granted, so without a presenter there is just the
  // first.
  EXPECT_EQ(events, (std::vector<std::string>{"save"}));
}

// Rows whose bounds, at 50 cleared stages, allow or forbid the draw.
class MissionBoundsTest : public MissionFixture {
 protected:
  // At 50 cleared stages, row 1 is out because its upper bound is 50, and row 4 because its lower
  // bound is 51. Row 2 has no bounds, row 3 starts at exactly 50 and row 5 ends at 51, so these
  // three can be drawn.
  std::string MissionSheet() const override {
    return R"([{"ratio":10,"id":1,"category":1,"normaCount":10,"bonusDataId":61,"clearStageMin":0,"clearStageMax":50},
               {"ratio":10,"id":2,"category":1,"normaCount":10,"bonusDataId":61,"clearStageMin":0,"clearStageMax":0},
               {"ratio":10,"id":3,"category":1,"normaCount":10,"bonusDataId":61,"clearStageMin":50,"clearStageMax":0},
               {"ratio":10,"id":4,"category":1,"normaCount":10,"bonusDataId":61,"clearStageMin":51,"clearStageMax":0},
               {"ratio":10,"id":5,"category":1,"normaCount":10,"bonusDataId":61,"clearStageMin":0,"clearStageMax":51}])";
  }
};

TEST_F(MissionBoundsTest, AnUpperBoundEqualToTheClearedCountIsOutZeroIsUnboundedALowerBoundEqualIsIn) {
  Record().clearedStageCount = 50;
  MissionManager* manager = MakeManager();
  std::set<int> drawn;
  // Three draws from three eligible rows must take each of them once, so a repeated draw would
  // show in the size check for any seed. Many seeds give rows 1 and 4 ample chance to appear if a
  // bound were read wrongly.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SetActive({});
    manager->random = std::make_unique<platform::Xoshiro256>(seed);
    for (int i = 0; i < 3; ++i) manager->AddMission();
    for (int id : Ids()) drawn.insert(id);
    EXPECT_EQ(Ids().size(), 3u);
  }
  EXPECT_EQ(drawn, (std::set<int>{2, 3, 5}));

  // Every eligible row is active: a further draw adds nothing, and says so.
  platform::LogCapture log;
  const auto before = Map();
  manager->AddMission();
  EXPECT_EQ(Map(), before);
  EXPECT_FALSE(log.Texts(platform::LogLevel::Warning).empty());
}

TEST_F(MissionManagerTest, WithNoRowToDrawTheCatchUpAndTimerGoOnWithoutSpinning) {
  Record().clearedStageCount = 0;
  SetActive({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});  // every row active, yet slots free
  // Adds three slots to the base of three. The sheet has just five rows, so one slot stays free
  // with nothing left to fill it.
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite,
                     PowerUpCategory::AddMaxMissionCount, 3);
  ASSERT_EQ(GameLogic::MaxMissionCount(), 6);
  Record().nextMissionAddTime = Later(-kHour);
  MissionManager* manager = MakeManager();
  manager->Comeback();
  EXPECT_EQ(Ids().size(), 5u);
  // The missed draw still uses up its interval: one hour ago plus six hours is five hours from
  // now. If the time stayed in the past, the catch-up would find the same draw due again.
  EXPECT_EQ(Record().nextMissionAddTime, Later(kInterval - kHour));
  Pass(kInterval);
  EXPECT_EQ(Ids().size(), 5u);
  // The due time at five hours has passed when the clock reaches six, and the next one is counted
  // from that moment.
  EXPECT_EQ(Record().nextMissionAddTime, Later(kInterval)) << "the timer waits a whole interval again";
}

TEST_F(MissionManagerTest, PlayTimeIsCountedInWholeSecondsAndMayPassTheNorm) {
  MissionManager* manager = MakeManager();
  SetActive({{3, 0}, {1, 0}});
  // The fraction is dropped, not rounded: 2.9 seconds add 2. Index 0 of Map() is the placeholder,
  // so the missions start at index 1.
  manager->AddPlayTime(2.9f);
  EXPECT_EQ(Map()[1].second, 2);
  EXPECT_EQ(Map()[2].second, 0) << "not a play-time mission";
  SetActive({{3, 590}});
  manager->AddPlayTime(30);
  // 590 + 30 = 620 passes the norm of 600 and is kept, unlike a counted mission, which stops at
  // its norm.
  EXPECT_EQ(Map()[1].second, 620);
  EXPECT_EQ(badgesRaised, 1);
  manager->AddPlayTime(30);
  EXPECT_EQ(Map()[1].second, 620) << "at the norm nothing more is added";
  EXPECT_EQ(badgesRaised, 2) << "but the badge is raised again";
}

TEST_F(MissionManagerTest, ACountStopsAtTheNormAndRaisesTheBadgeEachTime) {
  MissionManager* manager = MakeManager();
  // Missions 1 and 4 share a category, so one tap counts for both: 1 reaches its norm of 10, while
  // 4 is at 10 of 100. Mission 2 has another category and stays at 0.
  SetActive({{1, 9}, {4, 9}, {2, 0}});
  manager->AddMissionCount(MissionCategory::TapAttack);
  EXPECT_EQ(Map(), (std::vector<std::pair<int, int>>{{-1, -1}, {1, 10}, {4, 10}, {2, 0}}));
  // Two missions were counted but one is at its norm, and the badge is raised once.
  EXPECT_EQ(badgesRaised, 1);
  EXPECT_TRUE(manager->CheckHasCompleted());
  manager->AddMissionCount(MissionCategory::TapAttack);
  EXPECT_EQ(Map()[1].second, 10);
  EXPECT_EQ(badgesRaised, 2);
}

TEST_F(MissionManagerTest, TheTwoOverloadsDrawOrCountNeverBoth) {
  MissionManager* manager = MakeManager();
  SetActive({{1, 0}});
  // Without an argument the call draws a new mission; with a category it adds to the counts of the
  // active ones.
  manager->AddMissionCount();
  ASSERT_EQ(Ids().size(), 2u) << "one mission drawn";
  EXPECT_EQ(Map()[1].second, 0) << "nothing counted";
  EXPECT_EQ(Map()[2].second, 0);
  manager->AddMissionCount(MissionCategory::TapAttack);
  EXPECT_EQ(Ids().size(), 2u) << "nothing drawn";
  EXPECT_EQ(Map()[1].second, 1);
}

// A sheet that (wrongly) holds a row under the placeholder's key: the placeholder still never counts or completes.
class MissionPlaceholderTest : public MissionFixture {
 protected:
  // The row under id -1 has a weight, the tapped category and a norm of 0, so code that didn't
  // skip the placeholder would draw it, count it or call it complete. Mission 1 has ratio 0 and
  // can't be drawn, which leaves AddMission nothing to choose.
  std::string MissionSheet() const override {
    return R"([{"ratio":10,"id":-1,"category":1,"normaCount":0,"bonusDataId":61,"clearStageMin":0,"clearStageMax":0},
               {"ratio":0,"id":1,"category":1,"normaCount":10,"bonusDataId":61,"clearStageMin":0,"clearStageMax":0}])";
  }
};

TEST_F(MissionPlaceholderTest, ThePlaceholderIsNeverAnActiveMission) {
  MissionManager* manager = MakeManager();
  SetActive({});
  EXPECT_FALSE(manager->CheckHasCompleted());
  manager->AddMissionCount(MissionCategory::TapAttack);
  EXPECT_EQ(Map(), (std::vector<std::pair<int, int>>{{-1, -1}}));
  EXPECT_EQ(badgesRaised, 0);
  manager->AddMission();
  EXPECT_EQ(Map(), (std::vector<std::pair<int, int>>{{-1, -1}})) << "the placeholder's row is never drawn";
  manager->MissionCompleted(-1);
  EXPECT_EQ(Map(), (std::vector<std::pair<int, int>>{{-1, -1}}));
  // Neither a save nor a reward was asked for.
  EXPECT_TRUE(events.empty());
}

TEST_F(MissionManagerTest, TheSameSeedDrawsTheSameMissionsAndTheOrderSurvivesSaveAndLoad) {
  std::vector<std::vector<int>> runs;
  for (int run = 0; run < 2; ++run) {
    SetActive({});
    // Each run gets a new manager whose generator starts again from seed 99; reusing the first
    // would go on from where its draws ended.
    MissionManager* manager = MakeManager(99);
    // Four draws go past the three base slots: AddMission itself doesn't hold to the slot limit.
    for (int i = 0; i < 4; ++i) manager->AddMission();
    runs.push_back(Ids());
    platform::DestroyImmediate(&manager->gameObject());
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[0].size(), 4u);

  *Record().missionDictionary.Find(runs[0][2]) = 7;
  // Taken after one count was set to 7, so the comparison covers the counts as well as the order
  // and the placeholder.
  const auto before = Map();
  GameDataManager::SaveGameData();
  // A separate record read back from storage, so the check doesn't compare the live map with
  // itself.
  const GameData loaded = GameDataManager::LoadGameData();
  EXPECT_EQ((std::vector<std::pair<int, int>>(loaded.missionDictionary.begin(), loaded.missionDictionary.end())),
            before);
}

}  // namespace
}  // namespace qv::testing
