/*
 * Turns the number of bonuses received into a level, a day, a sheet position and a stamp count,
 * keeping no state. Negative counts are treated as 0, and the level index is capped while the day
 * goes on cycling: with 14 days and three levels, count 45 gives level 3, day 3 and row 3 + 2 × 14
 * = 31, the same as count 31.
 */
#include "goals/dailybonus/DailyBonusCalendar.h"

#include <algorithm>

#include "core/types/Const.h"

namespace qv::DailyBonusCalendar {

namespace {
int Received(int count) { return std::max(count, 0); }
int LevelIndex(int count) { return std::min(Received(count) / Const::DailyBonusCount, Const::MaxDailyBonusLevel - 1); }
}  // namespace

int Level(int count) { return LevelIndex(count) + 1; }

int Day(int count) { return Received(count) % Const::DailyBonusCount; }

std::optional<std::size_t> RowIndex(int count, std::size_t sheetSize) {
  const auto index = static_cast<std::size_t>(Day(count) + LevelIndex(count) * Const::DailyBonusCount);
  if (index >= sheetSize) return std::nullopt;
  return index;
}

std::vector<std::shared_ptr<const DailyBonusData>> RowsOfLevel(
    const std::vector<std::shared_ptr<const DailyBonusData>>& rows, int level) {
  // Selects by id, not by position: level 2 takes ids 15 to 28. Null rows are skipped.
  const int first = Const::DailyBonusCount * (level - 1) + 1;
  const int last = Const::DailyBonusCount * level;
  std::vector<std::shared_ptr<const DailyBonusData>> taken;
  for (const auto& row : rows)
    if (row && row->id >= first && row->id <= last) taken.push_back(row);
  return taken;
}

// A completed level leaves no remainder, so at 14 of 14 the next level starts unstamped. The zero
// test prevents a division by zero.
int StampCount(int count, std::size_t daysShown) {
  if (daysShown == 0) return 0;
  return Received(count) % static_cast<int>(daysShown);
}

}  // namespace qv::DailyBonusCalendar
