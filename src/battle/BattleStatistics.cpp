/*
 * Forwards each count, maximum and read to the StatisticsManager found through the battle context.
 * The lookup is repeated on every call, so no pointer outlives its manager.
 */
#include "battle/BattleStatistics.h"

#include "goals/statistics/StatisticsManager.h"

namespace qv {

namespace {

StatisticsManager* Statistics(const MainBattle* battle) { return Neighbour(battle, &MainBattle::statistics); }

}  // namespace

void CountStatistic(const MainBattle* battle, StatisticsCategory category, const InfiniteFloat& value) {
  if (StatisticsManager* statistics = Statistics(battle)) statistics->AddStatistics(category, value);
}

void ReplaceMaxStatistic(const MainBattle* battle, StatisticsCategory category, int value) {
  if (StatisticsManager* statistics = Statistics(battle)) statistics->ReplaceMaxStatistics(category, value);
}

void ReplaceMaxStatistic(const MainBattle* battle, StatisticsCategory category, const InfiniteFloat& value) {
  if (StatisticsManager* statistics = Statistics(battle)) statistics->ReplaceMaxStatistics(category, value);
}

InfiniteFloat StatisticOf(const MainBattle* battle, StatisticsCategory category) {
  const StatisticsManager* statistics = Statistics(battle);
  // A default InfiniteFloat stands in when there is no manager, so a caller cannot tell missing
  // statistics from a count of zero.
  return statistics ? statistics->GetStatistics(category) : InfiniteFloat();
}

}  // namespace qv
