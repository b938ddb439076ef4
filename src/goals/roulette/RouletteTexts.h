#pragma once
// The roulette's words: the points a points row pays at a stage, as the language writes whole numbers, and the
// result window's line for each outcome.

#include <string>

#include "core/masterdata/BonusRows.h"
#include "growth/costume/CostumesChooseData.h"

namespace qv::RouletteTexts {

// The points of a points row (what the presenter grants for its category), in the language's whole-number form.
std::string Points(const BonusData& bonusData, int stage);
// The name of a piece in the language sheet.
std::string Name(const CostumeData& costumeData);

}  // namespace qv::RouletteTexts
