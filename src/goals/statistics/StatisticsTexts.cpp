/*
 * Builds the localized names of the statistics by adding the category's number to a base text id,
 * so the enum's numeric values are tied to the numbering of the UI texts.
 */
#include "goals/statistics/StatisticsTexts.h"

#include "platform/io/Format.h"
#include "presentation/localization/StatusText.h"
#include "presentation/widgets/UiKit.h"

namespace qv::StatisticsCategoryExtension {

std::string ToStatusName(StatisticsCategory category) {
  return UiKit::UiWord(StatisticsNameTextDefaultId + static_cast<int>(category));
}

std::string ToAchievementName(StatisticsCategory category, const InfiniteFloat& norma) {
  // Category 3 reads text 33103 here and 33003 for its plain name; a value of 100 or more would
  // carry the names into these formats.
  const std::string format = UiKit::UiWord(AchievementNameTextFormatDefaultId + static_cast<int>(category));
  const std::string threshold = category == StatisticsCategory::TotalPlayTime
                                    ? GameLogic::LocalizedDuration(norma.ToFloat())
                                    : GameLogic::LocalizeInt(norma);
  return platform::Format(format, threshold);
}

}  // namespace qv::StatisticsCategoryExtension
