#pragma once
// The display name of every power-up category, as the accessory, costume and companion screens name their
// effects.

#include <string>

#include "rules/PowerUpTypes.h"

namespace qv::PowerUpCategoryExtension {

// The category's name is the UI text of this id plus the category's value.
inline constexpr int PowerUpNameTextDefaultId = 35000;

std::string ToStatusName(PowerUpCategory powerUpCategory);

}  // namespace qv::PowerUpCategoryExtension
