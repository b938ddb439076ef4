#pragma once
// What the VIP reward works out apart from its screens: the ad count it is read from, the hour's wait after a
// reward, and the gems one reward pays.

#include <cstdint>

#include "core/extensions/Tuple.h"

namespace qv::VipRules {

// The lifetime number of rewarded ads watched, rounded down: the scene's statistics (saved plus pending), or the
// saved total when no statistics live.
int AdCount();

// The VIP triple (level, quota, progress) of an ad count.
Tuple<int, int, int> LevelOf(int adCount);

// Seconds left of the wait after the last reward (both packed UTC times); 0 or less: a reward is available.
double CooldownRemaining(std::int64_t lastReward, std::int64_t now);

struct Grant {
  int gems = 0;          // the reward once
  bool doubled = false;  // paid twice
};

// The reward at a VIP level with the registered extra gems; doubled when the doubling chance is above 0 and above
// `roll` (uniform in [0, 1)).
Grant GrantOf(int level, int addVipBonus, float doubleChance, double roll);

}  // namespace qv::VipRules
