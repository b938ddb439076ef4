#pragma once
// The rules of a companion's forms and skills, apart from any scene: which evolution row applies at a level,
// which one is announced next, and which skills a level range reaches. The save record's owned accessories and
// carried-out evolutions come in as arguments.

#include <memory>
#include <vector>

#include "core/masterdata/CompanionRows.h"
#include "rules/CompanionFormulas.h"

namespace qv {

class GameData;

namespace CompanionForms {

using EvolutionRows = std::vector<std::shared_ptr<const CompanionEvolutionData>>;
using SkillRows = std::vector<std::shared_ptr<const CompanionSkillData>>;

// The companion's rows, in sheet order.
GameLogic::CompanionEvolutionList EvolutionList(const EvolutionRows& rows, int companionId);
// The last row with a level at or below `level` that has no conditions, or whose accessories are owned and (with
// checkEvolutioned) whose evolution was carried out; none when no row qualifies.
std::shared_ptr<const CompanionEvolutionData> GetEvolutionData(const GameLogic::CompanionEvolutionList& list,
                                                               int level, bool checkEvolutioned,
                                                               const GameData& gameData);
// Among the rows above `level`, or with conditions and not yet carried out, the one of the smallest level (the
// first in sheet order on a tie); none when there is none.
std::shared_ptr<const CompanionEvolutionData> GetNextEvolutionData(const GameLogic::CompanionEvolutionList& list,
                                                                   int level, const GameData& gameData);
// Whether the evolution row was carried out (its id is in the save record's list).
bool IsEvolutioned(const GameData& gameData, int evolutionId);
// The companion's skill rows with fromLevel < level ≤ toLevel, in sheet order.
SkillRows SkillsBetween(const SkillRows& rows, int companionId, int fromLevel, int toLevel);

}  // namespace CompanionForms
}  // namespace qv
