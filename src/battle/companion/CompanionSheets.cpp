/*
 * Fills the companion master lists from the game's sheets and looks companions up by id.
 */
#include "battle/companion/CompanionSheets.h"

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"

namespace qv {

void CompanionSheets::LoadIfEmpty() {
  auto& sheets = GameDataManager::Sheets();
  // Each list is tested alone, so rows set beforehand survive while the other lists are read; a
  // sheet without rows is read again on the next call.
  if (companionRows.empty()) companionRows = sheets.GetBaseDataList<CompanionData>(Const::CompanionDataSheet);
  if (evolutionRows.empty())
    evolutionRows = sheets.GetBaseDataList<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet);
  if (skillRows.empty()) skillRows = sheets.GetBaseDataList<CompanionSkillData>(Const::CompanionSkillDataSheet);
}

std::shared_ptr<const CompanionData> CompanionSheets::FindCompanion(int id) const {
  for (const auto& row : companionRows)
    if (row && row->id == id) return row;
  return nullptr;
}

}  // namespace qv
