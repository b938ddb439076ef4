/*
 * Turns a roulette reward into display text: a points amount worked out from category, stage and
 * row value, or a costume's name. Both functions look for the language manager first and have a
 * fallback when there is none.
 */
#include "goals/roulette/RouletteTexts.h"

#include "presentation/localization/LanguageManager.h"
#include "rules/BonusPresentCategoryExtension.h"

namespace qv::RouletteTexts {

std::string Points(const BonusData& bonusData, int stage) {
  const InfiniteFloat points =
      BonusPresentRules::ImmediatelyEarnedPoints(bonusData.GetBonusPresentCategory(), stage, bonusData.value);
  if (const auto* language = LanguageManager::ExistsInstance() ? LanguageManager::Instance() : nullptr)
    return language->ToLocalizeInt(points);
  // Without a language manager the number is still written, in the type's own format, whereas Name
  // gives an empty string.
  return points.ToStringInt(1, 3);
}

std::string Name(const CostumeData& costumeData) {
  const auto* language = LanguageManager::ExistsInstance() ? LanguageManager::Instance() : nullptr;
  return language ? language->getWord(costumeData.nameId) : std::string();
}

}  // namespace qv::RouletteTexts
