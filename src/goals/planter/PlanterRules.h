#pragma once
// The planter's rules, apart from any screen: when the next level may be bought (a clock checked against network
// time, the waiting time of the level over, the price within the points), which diary rows a level has written
// and the dates they carry, and the date's text in the player's language.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/GoalRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/time/TimeValidationResult.h"
#include "presentation/localization/LanguageDataType.h"

namespace qv::PlanterRules {

using DiaryRows = std::vector<std::shared_ptr<const PlanterDiaryData>>;

// Whether a validation's outcome lets a timed reward go on: a matching clock, or no answer in time.
bool IsValidated(TimeValidationResult result);

// The huge numbers round: a price is within reach below the points owned plus one half.
bool IsAffordable(const InfiniteFloat& price, const InfiniteFloat& points);

enum class State {
  Unvalidated,  // the clock could not be trusted: nothing can be bought, the waiting text shows "-"
  Waiting,      // the level's waiting time runs
  Ready,        // the waiting time is over
};

struct Readiness {
  State state = State::Unvalidated;
  // While waiting: the seconds still to wait, rounded up by one so the countdown never ends early.
  double remainingSeconds = 0;
};

// The planter at `level` whose last level-up was at `lastLevelUp` (packed UTC), seen at `now` after a clock check
// that gave `result`. A planter not yet unlocked (level below 1) is never ready.
Readiness Evaluate(TimeValidationResult result, int level, std::int64_t lastLevelUp, std::int64_t now);

// The planter's gain to the team's power in percent, as its "+{0}%" text shows it: a planter not yet unlocked
// (level below 1) gives none, and its text reads "+0%".
InfiniteFloat BonusPercent(int level);

// The diary rows a planter at `level` has written, in sheet order.
DiaryRows RowsUpTo(const DiaryRows& rows, int level);
// The last of them (the picture shown), or null when there is none.
std::shared_ptr<const PlanterDiaryData> LastRowUpTo(const DiaryRows& rows, int level);
// The row written on reaching exactly `level`, or null.
std::shared_ptr<const PlanterDiaryData> RowOfLevel(const DiaryRows& rows, int level);

struct DiaryEntry {
  std::shared_ptr<const PlanterDiaryData> row;
  std::int64_t time = 0;  // packed UTC
};
// The written rows, each dated by the recorded level-up time of its place in the list; the entries stop where
// either list ends.
std::vector<DiaryEntry> DiaryEntries(const DiaryRows& rows, int level, const std::vector<std::int64_t>& times);

// A diary date on the local clock: "M月d日" in Japanese, the culture's short date otherwise (English month/day/year,
// Chinese year/month/day).
std::string DiaryDate(std::chrono::local_seconds date, LanguageDataType language);

}  // namespace qv::PlanterRules
