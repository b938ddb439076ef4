/*
 * Adds to the UTC time the zone offset that localtime_r reports for that very moment, so daylight
 * saving follows the date converted.
 */
#include "core/time/LocalTime.h"

#include <ctime>

#include "core/save/GameData.h"

namespace qv {

std::chrono::local_seconds ToLocalTime(std::int64_t packed) {
  // Rounds down, also for times before 1970.
  const auto utc = std::chrono::floor<std::chrono::seconds>(PackedDateTime::ToUtc(packed));
  const std::time_t seconds = static_cast<std::time_t>(utc.time_since_epoch().count());
  std::tm local{};
  localtime_r(&seconds, &local);
  // At UTC+9 the offset is 32400 seconds, so 00:00 UTC reads 09:00.
  return std::chrono::local_seconds{std::chrono::seconds{seconds + local.tm_gmtoff}};
}

}  // namespace qv
