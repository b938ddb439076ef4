/*
 * Converts packed save times into seconds and turns those into the comeback credit and the
 * visitor's delay, without touching the scene or the save record.
 */
#include "battle/bonus/BonusTimes.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "core/types/Const.h"

namespace qv::BonusTimes {

double SecondsBetween(std::int64_t from, std::int64_t to) {
  const std::int64_t ticks = PackedDateTime::UtcTicks(to) - PackedDateTime::UtcTicks(from);
  // A tick is 100 nanoseconds, so 25,000,000 ticks give 2.5 seconds.
  return static_cast<double>(ticks) / 1e7;
}

std::optional<float> CreditedTimeDiff(float storedDiff, double secondsAway, float maxTime) {
  const float stored = storedDiff > 0 ? storedDiff : 0.0f;  // also a stored value that is not a number
  const auto seconds = static_cast<float>(std::max(secondsAway, 0.0));
  if (stored < Const::MinComebackBonusTime && seconds < Const::MinComebackBonusTime) return std::nullopt;
  // With 100 stored, 50 new and a maxTime of 120, the credit is 120.
  return std::min(stored + seconds, maxTime);
}

float RegularlyBonusDelay(double elapsed, float interval) {
  const auto seconds = static_cast<float>(std::max(elapsed, 0.0));
  return std::max(interval - seconds, Const::MinRegularlyBonusIntervalTime);
}

}  // namespace qv::BonusTimes
