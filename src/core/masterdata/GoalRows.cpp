/*
 * Turns the id and level lists that a quest row keeps as text into integers, parsing them anew on
 * each call.
 */
#include "core/masterdata/GoalRows.h"

#include <stdexcept>

#include "core/masterdata/StageRows.h"

namespace qv {

int QuestData::GetCompanionLevel(int id) const {
  const auto levels = SplitIdList(companionsLevel);
  // The lower bound is tested first, so a negative id never reaches the unsigned cast.
  if (id < 1 || static_cast<std::size_t>(id) > levels.size())
    throw std::out_of_range("quest " + std::to_string(this->id) + " has no level for companion " + std::to_string(id));
  return ParseIdPiece(levels[static_cast<std::size_t>(id - 1)]);
}

std::vector<int> QuestData::ReincarnationAccessoryIdArray() const {
  std::vector<int> ids;
  // Empty text means no accessories and returns before any piece is parsed.
  if (reincarnationAccessoriesId.empty()) return ids;
  for (const auto& piece : SplitIdList(reincarnationAccessoriesId)) ids.push_back(ParseIdPiece(piece));
  return ids;
}

}  // namespace qv
