/*
 * Gives the five outcomes fixed numbers and texts: ToString looks a value up in the table, so 3
 * becomes "HardwareTimeShiftFaster", while 7 has no row and becomes "7".
 */
#pragma once
// The outcome of checking the device clock against network time.

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

enum class TimeValidationResult : int {
  Success = 0,
  OffLine = 1,
  TimeOut = 2,
  HardwareTimeShiftFaster = 3,
  HardwareTimeShiftLater = 4,
};

// A sixth outcome needs a row here and a size of 6.
inline constexpr EnumNameTable<TimeValidationResult, 5> TimeValidationResultNames{{
    {TimeValidationResult::Success, "Success"},
    {TimeValidationResult::OffLine, "OffLine"},
    {TimeValidationResult::TimeOut, "TimeOut"},
    {TimeValidationResult::HardwareTimeShiftFaster, "HardwareTimeShiftFaster"},
    {TimeValidationResult::HardwareTimeShiftLater, "HardwareTimeShiftLater"},
}};

inline std::string ToString(TimeValidationResult value) { return EnumName(value, TimeValidationResultNames); }

}  // namespace qv
