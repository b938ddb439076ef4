/*
 * Decides which actor carries the gauge of which boost, as one switch from category to target.
 */
#include "growth/enhancement/EnhancementCategory.h"

namespace qv::EnhancementCategoryExtensions {

bool CheckTarget(EnhancementCategory category, EnhancementTarget target) {
  const int c = static_cast<int>(category);
  const int t = static_cast<int>(target);
  switch (category) {
    case EnhancementCategory::DoubleMibo:
    case EnhancementCategory::PlayerPower:
      return target == EnhancementTarget::Player;
    case EnhancementCategory::CompanionPower1:
    case EnhancementCategory::CompanionPower2:
    case EnhancementCategory::CompanionPower3:
    case EnhancementCategory::CompanionPower4:
    case EnhancementCategory::CompanionPower5:
      // The companion powers are numbered in a row, as are the companions from 1, so the third
      // power gives first + 2 - first + 1 = 3, Companion3.
      return t == c - static_cast<int>(EnhancementCategory::CompanionPower1) + 1;
    case EnhancementCategory::EnemyHP:
    case EnhancementCategory::EnemyPoint:
      return target == EnhancementTarget::Enemy || target == EnhancementTarget::SubEnemy;
  }
  // A number outside the enum lands here and is shown on no one.
  return false;
}

}  // namespace qv::EnhancementCategoryExtensions
