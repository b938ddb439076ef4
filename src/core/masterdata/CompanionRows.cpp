/*
 * Parses a companion form's condition ids into a list, and answers the save-record check by
 * passing its accessory level map to the template overload.
 */
#include "core/masterdata/CompanionRows.h"

#include "core/masterdata/StageRows.h"
#include "core/save/GameData.h"

namespace qv {

std::vector<int> CompanionEvolutionData::conditions() const {
  std::vector<int> ids;
  for (const auto& piece : SplitIdList(conditionsString)) ids.push_back(ParseIdPiece(piece));
  return ids;
}

bool CompanionEvolutionData::CheckConditions(const GameData& gameData) const {
  return CheckConditions(gameData.reincarnationAccessoryLevelDictionary);
}

}  // namespace qv
