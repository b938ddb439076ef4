// The planter's rules apart from its screen: when a level may be bought, which diary rows a level has written and
// the dates they carry.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/save/GameData.h"
#include "core/time/LocalTime.h"
#include "goals/planter/PlanterRules.h"
#include "rules/GameLogic.h"

using namespace qv;
using namespace std::chrono;
using PlanterRules::State;

namespace {

// Checks the planter's rules as plain functions, with tables of cases and without scenes or a
// running game. Moments are seconds from midnight UTC on 6 March 2026, and diary rows are built by
// hand with ids counted from 1, so an expected id names a row's place in the list. The date cases
// also change the process's time zone for a while and put it back.
std::int64_t At(double seconds) {
  return PackedDateTime::FromUtc(sys_days{2026y / 3 / 6} +
                                 duration_cast<PackedDateTime::Ticks>(duration<double>(seconds)));
}

// The rows {{1, 1}, {4, 2}} get the ids 1 and 2 and the text ids 19501 and 19502; the pairs must
// come in rising level order, as the tests expect the list to be sorted.
PlanterRules::DiaryRows Rows(std::initializer_list<std::pair<int, int>> levelAndPlant) {
  PlanterRules::DiaryRows rows;
  int id = 0;
  for (auto [level, plant] : levelAndPlant) {
    auto row = std::make_shared<PlanterDiaryData>();
    row->id = ++id;
    row->level = level;
    row->plantId = plant;
    row->textId = 19500 + id;
    rows.push_back(row);
  }
  return rows;
}

TEST(PlanterRules, TheNextLevelWaitsForAValidatedClockAndTheLevelsWaitingTime) {
  struct Case {
    TimeValidationResult result;
    int level;
    double elapsed;
    State state;
    double remaining;
  };
  using R = TimeValidationResult;
  // The wait is one hour for each level above the first: level 3 gives 2 * 3600 = 7200 seconds and
  // level 19 gives 18 * 3600 = 64800. Level 30 would give 104400 and is held at 64800. While
  // waiting, one second is added to the rest, so 64799.5 seconds elapsed leave 0.5 + 1 = 1.5. At
  // the exact end the state is ready and the rest is 0 without the extra second.
  for (const Case& c : {
           Case{R::Success, 1, 0, State::Ready, 0},  // right after the unlock: no wait
           Case{R::TimeOut, 1, 0, State::Ready, 0},  // no answer in time counts as valid
           Case{R::OffLine, 1, 1e6, State::Unvalidated, 0},
           Case{R::HardwareTimeShiftFaster, 5, 1e6, State::Unvalidated, 0},
           Case{R::HardwareTimeShiftLater, 5, 1e6, State::Unvalidated, 0},
           Case{R::Success, 3, 0, State::Waiting, 7201},  // two hours, one second added
           Case{R::Success, 3, 7199, State::Waiting, 2}, Case{R::Success, 3, 7200, State::Ready, 0},
           Case{R::Success, 19, 0, State::Waiting, 64801}, Case{R::Success, 19, 64799.5, State::Waiting, 1.5},
           Case{R::Success, 30, 0, State::Waiting, 64801},  // never more than 18 hours
           Case{R::Success, 30, 64800, State::Ready, 0},
           Case{R::Success, 0, 1e6, State::Unvalidated, 0},  // not unlocked
       }) {
    SCOPED_TRACE(ToString(c.result) + " level " + std::to_string(c.level) + " after " + std::to_string(c.elapsed));
    // The level was bought at second 0, so the current time is the elapsed time itself.
    const auto readiness = PlanterRules::Evaluate(c.result, c.level, At(0), At(c.elapsed));
    EXPECT_EQ(readiness.state, c.state);
    EXPECT_NEAR(readiness.remainingSeconds, c.remaining, 1e-3);
  }
}

TEST(PlanterRules, APriceIsWithinReachBelowThePointsAndOneHalf) {
  struct Case {
    InfiniteFloat price, points;
    bool affordable;
  };
  // The price must be strictly below the points plus 0.5: with 10 points 10.4 passes and 10.5 does
  // not, and with none 0.4 still passes. In the last two cases the half is far too small to count,
  // so the plain comparison decides.
  for (const Case& c :
       {Case{InfiniteFloat(10.4f, 0), InfiniteFloat(10, 0), true},
        Case{InfiniteFloat(10.5f, 0), InfiniteFloat(10, 0), false},
        Case{InfiniteFloat(10, 0), InfiniteFloat(10, 0), true}, Case{InfiniteFloat(1, 0), InfiniteFloat::Zero(), false},
        Case{InfiniteFloat(0.4f, 0), InfiniteFloat::Zero(), true},
        Case{InfiniteFloat(2.4f, 30), InfiniteFloat(2.5f, 30), true},
        Case{InfiniteFloat(2.6f, 30), InfiniteFloat(2.5f, 30), false}}) {
    SCOPED_TRACE(c.price.ToString() + " against " + c.points.ToString());
    EXPECT_EQ(PlanterRules::IsAffordable(c.price, c.points), c.affordable);
  }
}

// The bonus fills the "+{0}%" of its text: never a negative number, which would read "+-45%" before the planter is
// unlocked (level 0, whose factor the formula would put under one).
TEST(PlanterRules, TheBonusInPercentIsNeverALoss) {
  const struct {
    int level;
    // Level 2 has a factor of 1.81, a gain of 81 percent; level 3 has 1.81 * 1.81 = 3.2761, a gain
    // of 227.61. Level 1 has the factor 1, and the levels below it are held at 0.
    double percent;
  } cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 81}, {3, 227.61}};
  for (const auto& c : cases) EXPECT_NEAR(PlanterRules::BonusPercent(c.level).ToFloat(), c.percent, 0.01) << c.level;
  for (int level = 0; level <= 200; ++level) EXPECT_GE(PlanterRules::BonusPercent(level), 0.0f) << level;
  // The text matters as well as the value: no sign and no decimals may appear in front of the
  // percent sign.
  EXPECT_EQ(PlanterRules::BonusPercent(0).ToStringInt(1, 3), "0");
}

// Rows up to the level are paired with the times by position, the first row with the first time,
// and the pairing ends when either list does.
TEST(PlanterRules, TheDiaryDatesItsRowsByTheRecordedTimesAndStopsAtTheShorterList) {
  const auto rows = Rows({{1, 1}, {2, 1}, {4, 2}, {5, 2}});
  const std::vector<std::int64_t> times{At(0), At(10), At(20), At(30), At(40)};
  struct Case {
    int level;
    std::size_t timeCount;
    std::vector<int> ids;
    std::vector<double> at;
  };
  // At level 3 the rows of levels 1 and 2 appear, since the next row needs level 4. At level 5
  // with two times, four rows qualify but two are dated. Level 9 adds nothing after the last row.
  for (const Case& c : {Case{1, 1, {1}, {0}}, Case{3, 3, {1, 2}, {0, 10}},  // level 3 writes nothing of its own
                        Case{5, 5, {1, 2, 3, 4}, {0, 10, 20, 30}},
                        Case{5, 2, {1, 2}, {0, 10}},  // fewer times than rows: no read past the list
                        Case{9, 5, {1, 2, 3, 4}, {0, 10, 20, 30}}, Case{0, 0, {}, {}}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.timeCount) + " times");
    const std::vector<std::int64_t> recorded(times.begin(), times.begin() + static_cast<long>(c.timeCount));
    const auto entries = PlanterRules::DiaryEntries(rows, c.level, recorded);
    // Stops the test on a wrong count, because the loop below indexes the expected lists by the
    // entries' positions.
    ASSERT_EQ(entries.size(), c.ids.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
      EXPECT_EQ(entries[k].row->id, c.ids[k]);
      EXPECT_EQ(entries[k].time, At(c.at[k]));
    }
  }
}

// Two lookups that differ between rows: at level 4 the last row is id 2 but no row belongs to that
// level itself, while at level 5 both find id 3. Below the first row both find nothing.
TEST(PlanterRules, APictureStaysThatOfTheLastRowAtOrBelowTheLevel) {
  const auto rows = Rows({{1, 1}, {2, 1}, {5, 2}, {9, 3}});
  struct Case {
    int level;
    std::optional<int> lastId, ownId;
  };
  for (const Case& c : {Case{0, std::nullopt, std::nullopt}, Case{1, 1, 1}, Case{4, 2, std::nullopt}, Case{5, 3, 3},
                        Case{8, 3, std::nullopt}, Case{40, 4, std::nullopt}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const auto last = PlanterRules::LastRowUpTo(rows, c.level);
    const auto own = PlanterRules::RowOfLevel(rows, c.level);
    // Turned into an optional id so that a missing row can be compared like a found one.
    EXPECT_EQ(last ? std::optional<int>(last->id) : std::nullopt, c.lastId);
    EXPECT_EQ(own ? std::optional<int>(own->id) : std::nullopt, c.ownId);
  }
}

// The zone is set for the test and put back after it.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    // Copied into a string, because the pointer from getenv may not survive the setenv that
    // follows.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read the variable again; otherwise local times could keep using the old
    // zone.
    tzset();
  }
  // A variable that was not set before is removed rather than set to an empty text, which would be
  // a different state.
  ~LocalZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(PlanterRules, ADiaryDateIsTheLocalDayInThePlayersLanguage) {
  // 2026-03-06 20:30 UTC: still the 6th in London, already the 7th in Tokyo, the 6th in the evening in New York.
  const std::int64_t utc = At(20 * 3600 + 1800);
  struct Case {
    const char* zone;
    LanguageDataType language;
    const char* date;
  };
  // POSIX zone texts count westwards: "JST-9" is nine hours ahead of UTC and "EST5" five hours
  // behind. They carry their offset in the text, so the cases need no zone database. 20:30 UTC is
  // 05:30 on the 7th in the first and 15:30 on the 6th in the second.
  for (const Case& c :
       {Case{"UTC0", LanguageDataType::Japan, "3月6日"}, Case{"UTC0", LanguageDataType::English, "3/6/2026"},
        Case{"JST-9", LanguageDataType::Japan, "3月7日"}, Case{"JST-9", LanguageDataType::English, "3/7/2026"},
        Case{"JST-9", LanguageDataType::ChinaTw, "2026/3/7"}, Case{"EST5", LanguageDataType::English, "3/6/2026"}}) {
    SCOPED_TRACE(std::string(c.zone) + " " + ToString(c.language));
    // Lives for one pass, so each case starts from the zone the process had.
    LocalZone zone(c.zone);
    EXPECT_EQ(PlanterRules::DiaryDate(ToLocalTime(utc), c.language), c.date);
  }
  LocalZone zone("EST5");
  // 03:00 on the 6th less five hours is 22:00 on the 5th.
  EXPECT_EQ(PlanterRules::DiaryDate(ToLocalTime(At(3 * 3600)), LanguageDataType::English), "3/5/2026")
      << "three in the morning in UTC is the evening before in New York";
}

}  // namespace
