#pragma once
// The time rules of the comeback credit and the regular bonus, apart from the scene: how much time away is
// credited and when the regular-bonus visitor comes next.

#include <cstdint>
#include <optional>

namespace qv::BonusTimes {

// Seconds from one packed save-record time to another (negative when `to` lies before `from`).
double SecondsBetween(std::int64_t from, std::int64_t to);

// The time away to store after `secondsAway` more seconds, on top of the credit not collected yet; none when
// nothing is credited (less than the least time away, both old and new). A clock that went back counts as no
// time away, and the credit never exceeds `maxTime`.
std::optional<float> CreditedTimeDiff(float storedDiff, double secondsAway, float maxTime);

// Seconds until the regular-bonus visitor comes, `elapsed` seconds after the last bonus was taken: the rest of
// the interval, but never sooner than the shortest wait. A last bonus "in the future" (a clock that went back)
// waits the whole interval.
float RegularlyBonusDelay(double elapsed, float interval);

}  // namespace qv::BonusTimes
