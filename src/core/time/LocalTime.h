#pragma once
// Packed UTC times seen on the device's own clock face: the local date and time the player reads.

#include <chrono>
#include <cstdint>

namespace qv {

// The local time of a packed UTC time, to the second, by the time zone in force (TZ, else the system's).
std::chrono::local_seconds ToLocalTime(std::int64_t packed);

}  // namespace qv
