#pragma once
// The one route of the main scene's statistics: every manager of the scene counts through its context's
// StatisticsManager. Without a context, or while it has no statistics, nothing is counted and a read is zero.
// Parts outside the main scene (the quest, the dialog scenes) count through the scene singleton instead.

#include "battle/MainBattle.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"

namespace qv {

void CountStatistic(const MainBattle* battle, StatisticsCategory category, const InfiniteFloat& value);
// The best kept so far, raised to `value` when it is more.
void ReplaceMaxStatistic(const MainBattle* battle, StatisticsCategory category, int value);
void ReplaceMaxStatistic(const MainBattle* battle, StatisticsCategory category, const InfiniteFloat& value);
InfiniteFloat StatisticOf(const MainBattle* battle, StatisticsCategory category);

}  // namespace qv
