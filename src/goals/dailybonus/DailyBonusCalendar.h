#pragma once
// The daily-bonus calendar's arithmetic: three levels of 14 days, the level rising every 14 receipts up to the
// third, whose days then repeat. Pure functions of the number of bonuses received so far.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/masterdata/GoalRows.h"

namespace qv::DailyBonusCalendar {

// The level the dialog shows: 1 to 3.
int Level(int count);
// The 0-based day of the next receipt within its level's 14 days.
int Day(int count);
// The position in the sheet of the row the next receipt grants; nothing when the sheet is too short.
std::optional<std::size_t> RowIndex(int count, std::size_t sheetSize);
// The rows of `level` (ids 14 × (level − 1) + 1 to 14 × level), in sheet order.
std::vector<std::shared_ptr<const DailyBonusData>> RowsOfLevel(
    const std::vector<std::shared_ptr<const DailyBonusData>>& rows, int level);
// How many days of a level of `daysShown` days carry the stamp.
int StampCount(int count, std::size_t daysShown);

}  // namespace qv::DailyBonusCalendar
