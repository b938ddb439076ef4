// The time rules: how much time away the comeback credit counts and when the regular-bonus visitor comes.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "battle/bonus/BonusTimes.h"
#include "core/save/GameData.h"

namespace qv {
namespace {

using namespace BonusTimes;

TEST(BonusTimes, TimeAwayIsCreditedFromAMinuteAndCappedTogetherWithTheOldCredit) {
  struct Case {
    float stored;
    double away;
    float max;
    std::optional<float> credited;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const auto& c : {
           Case{0, 59, 14400, std::nullopt},
           Case{0, 60, 14400, 60.0f},
           Case{0, 10 * 3600, 14400, 14400.0f},
           Case{0, 10 * 3600, 15000, 15000.0f},  // an addition raises the cap
           Case{3000, 2 * 3600, 14400, 10200.0f},
           Case{3000, 4 * 3600, 14400, 14400.0f},
           Case{30, 40, 14400, std::nullopt},  // both below a minute
           Case{120, 10, 14400, 130.0f},       // an old credit keeps counting short times
           // A clock that went back is no time away: the old credit stays, nothing negative is stored.
           Case{0, -3600, 14400, std::nullopt},
           Case{120, -3600, 14400, 120.0f},
           Case{-500, 90, 14400, 90.0f},
           Case{nan, 90, 14400, 90.0f},
       }) {
    const auto credited = CreditedTimeDiff(c.stored, c.away, c.max);
    EXPECT_EQ(credited, c.credited) << c.stored << " + " << c.away;
  }
}

TEST(BonusTimes, TheVisitorComesAfterTheRestOfTheIntervalButNotSoonerThanThreeMinutes) {
  struct Case {
    double elapsed;
    float interval;
    float delay;
  };
  for (auto [elapsed, interval, delay] :
       {Case{0, 900, 900}, Case{100, 900, 800}, Case{720, 900, 180}, Case{800, 900, 180}, Case{1e9, 900, 180},
        Case{100, 1800, 1700}, Case{0, 450, 450}, Case{-5000, 900, 900}})
    EXPECT_FLOAT_EQ(RegularlyBonusDelay(elapsed, interval), delay) << elapsed << " of " << interval;
}

TEST(BonusTimes, SecondsBetweenPackedTimes) {
  const std::int64_t now = PackedDateTime::Now();
  const std::int64_t hourAgo = PackedDateTime::FromUtcTicks(PackedDateTime::UtcTicks(now) - 3600LL * 10000000);
  EXPECT_DOUBLE_EQ(SecondsBetween(hourAgo, now), 3600);
  EXPECT_DOUBLE_EQ(SecondsBetween(now, hourAgo), -3600);
  // A record that never saved counts from the year 1: far more than any cap.
  EXPECT_GT(SecondsBetween(PackedDateTime::kNever, now), 1e10);
}

}  // namespace
}  // namespace qv
