/*
 * Finds a category's UI word by adding its value to the base id, so value 3 reads 35003; without a
 * language manager it gives a blank.
 */
#include "presentation/localization/PowerUpCategoryExtension.h"

#include "presentation/localization/LanguageManager.h"

namespace qv::PowerUpCategoryExtension {

std::string ToStatusName(PowerUpCategory powerUpCategory) {
  const int id = PowerUpNameTextDefaultId + static_cast<int>(powerUpCategory);
  if (!LanguageManager::ExistsInstance()) return " ";
  return LanguageManager::Instance()->GetWordUI(id);
}

}  // namespace qv::PowerUpCategoryExtension
