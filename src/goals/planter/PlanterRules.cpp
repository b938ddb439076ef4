/*
 * Answers the planter's questions from the arguments and GameLogic's formulas, keeping nothing
 * between calls. Evaluate passes the clock check before it compares times, and the diary lookups
 * by range all go through RowsUpTo, so they agree on which rows count as written.
 */
#include "goals/planter/PlanterRules.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "platform/io/Format.h"
#include "rules/GameLogic.h"

namespace qv::PlanterRules {

bool IsValidated(TimeValidationResult result) {
  return result == TimeValidationResult::Success || result == TimeValidationResult::TimeOut;
}

// The comparison is strict: a price of 10 is within 9.6 points (10 < 10.1) but not within 9.5 (10
// < 10.0).
bool IsAffordable(const InfiniteFloat& price, const InfiniteFloat& points) { return price < points + 0.5f; }

InfiniteFloat BonusPercent(int level) {
  // The factor's formula starts at level 1 (a factor of one); below it, it would fall under one and read as a loss.
  if (level < 1) return InfiniteFloat::Zero();
  // A factor of 1.25 reads as 25 percent.
  return (GameLogic::ReincarnationPlantBonus(level) - 1.0f) * 100.0f;
}

Readiness Evaluate(TimeValidationResult result, int level, std::int64_t lastLevelUp, std::int64_t now) {
  if (!IsValidated(result) || level < 1) return {};
  const auto elapsed = std::chrono::duration<double>(PackedDateTime::ToUtc(now) - PackedDateTime::ToUtc(lastLevelUp));
  const double wait = GameLogic::ReincarnationPlantLevelUpInterval(level);
  if (wait <= elapsed.count()) return {State::Ready, 0};
  // With an interval of 3600 seconds and 3590.5 elapsed, 10.5 are reported. A `now` before the
  // last level-up makes the elapsed time negative, so the wait comes out longer than the interval.
  return {State::Waiting, wait - elapsed.count() + 1};
}

DiaryRows RowsUpTo(const DiaryRows& rows, int level) {
  DiaryRows written;
  // Null rows are dropped here, so callers can use the result unchecked. Nothing is sorted: the
  // last row is the last in the sheet, whatever its level.
  for (const auto& row : rows)
    if (row && row->level <= level) written.push_back(row);
  return written;
}

std::shared_ptr<const PlanterDiaryData> LastRowUpTo(const DiaryRows& rows, int level) {
  const DiaryRows written = RowsUpTo(rows, level);
  return written.empty() ? nullptr : written.back();
}

std::shared_ptr<const PlanterDiaryData> RowOfLevel(const DiaryRows& rows, int level) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [level](const auto& row) { return row && row->level == level; });
  return found == rows.end() ? nullptr : *found;
}

std::vector<DiaryEntry> DiaryEntries(const DiaryRows& rows, int level, const std::vector<std::int64_t>& times) {
  const DiaryRows written = RowsUpTo(rows, level);
  std::vector<DiaryEntry> entries;
  // Rows and times are paired by place, not by level: five written rows and three times give three
  // entries.
  const std::size_t count = std::min(written.size(), times.size());
  for (std::size_t k = 0; k < count; ++k) entries.push_back({written[k], times[k]});
  return entries;
}

std::string DiaryDate(std::chrono::local_seconds date, LanguageDataType language) {
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
  const auto month = static_cast<unsigned>(day.month());
  const auto dayOfMonth = static_cast<unsigned>(day.day());
  const int year = static_cast<int>(day.year());
  // For 5 March 2024 the three forms are "3月5日", "2024/3/5" and "3/5/2024", without leading zeros.
  switch (language) {
    case LanguageDataType::Japan:
      return platform::Format("{0}月{1}日", month, dayOfMonth);
    case LanguageDataType::ChinaTw:
      return platform::Format("{0}/{1}/{2}", year, month, dayOfMonth);
    default:
      return platform::Format("{0}/{1}/{2}", month, dayOfMonth, year);
  }
}

}  // namespace qv::PlanterRules
