/*
 * Finds a mission kind's texts by adding its enum value to a base id, so the enum values and the
 * UI text ids must stay in step.
 */
#include "goals/missions/MissionCategoryExtension.h"

#include "core/numbers/FloatExtentions.h"
#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv::MissionCategoryExtension {

std::string ToStatusName(MissionCategory category) {
  return UiKit::UiWord(StatusNameTextDefaultId + static_cast<int>(category));
}

std::string ToPlayTimeText(int seconds) {
  const auto time = static_cast<float>(seconds);
  // Without a language manager the duration reads as a stopwatch, which needs no words.
  if (!LanguageManager::ExistsInstance()) return FloatExtentions::ToTimeString(time);
  return LanguageManager::Instance()->ToLocalizedTimeString(time, true, true, true, true, false);
}

std::string ToMissionName(MissionCategory category, int norma) {
  const std::string format = UiKit::UiWord(MissionNameTextDefaultId + static_cast<int>(category));
  // The norm of play time is a number of seconds and is turned into a duration text first; the
  // other kinds insert the integer itself.
  if (category == MissionCategory::ActivePlayTime) return platform::Format(format, ToPlayTimeText(norma));
  return platform::Format(format, norma);
}

}  // namespace qv::MissionCategoryExtension
