/*
 * Reads the ad count and derives the VIP level, the remaining wait and the reward from it or from
 * the caller's values, changing no state.
 */
#include "goals/vip/VipRules.h"

#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "core/types/StatisticsCategory.h"
#include "goals/statistics/StatisticsManager.h"
#include "rules/BonusFormulas.h"

namespace qv::VipRules {

int AdCount() {
  if (StatisticsManager::ExistsInstance())
    return StatisticsManager::Instance()->GetStatisticsInt(StatisticsCategory::Ad);
  if (!GameDataManager::IsLoaded()) return 0;
  const InfiniteFloat* saved =
      GameDataManager::GameData().statisticsDictionary.Find(static_cast<int>(StatisticsCategory::Ad));
  // A save without an entry for this statistic counts as 0 ads.
  return saved ? saved->FloorToInt() : 0;
}

Tuple<int, int, int> LevelOf(int adCount) { return GameLogic::VipLevel(adCount); }

double CooldownRemaining(std::int64_t lastReward, std::int64_t now) {
  // Ticks are 100 ns, so 1e7 make one second; the difference is taken in integers before the
  // conversion to double.
  const double elapsed =
      static_cast<double>(PackedDateTime::UtcTicks(now) - PackedDateTime::UtcTicks(lastReward)) / 1e7;
  return static_cast<double>(Const::VipRewardIntervalTime) - elapsed;
}

Grant GrantOf(int level, int addVipBonus, float doubleChance, double roll) {
  Grant grant;
  grant.gems = GameLogic::VipReward(level) + addVipBonus;
  // A chance of 0.25 doubles at roll 0.2 but not at 0.25.
  grant.doubled = doubleChance > 0 && static_cast<double>(doubleChance) > roll;
  return grant;
}

}  // namespace qv::VipRules
