#pragma once
// The texts of the statistics: a category's name and the name of an achievement on it.

#include <string>

#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"

namespace qv::StatisticsCategoryExtension {

// The UI text of a category's name is this plus the category.
inline constexpr int StatisticsNameTextDefaultId = 33000;
// The UI text of the name format of a category's achievements is this plus the category ({0}: the threshold).
inline constexpr int AchievementNameTextFormatDefaultId = 33100;

std::string ToStatusName(StatisticsCategory category);
// The play-time achievements name their threshold as a duration, the others as a whole number.
std::string ToAchievementName(StatisticsCategory category, const InfiniteFloat& norma);

}  // namespace qv::StatisticsCategoryExtension
