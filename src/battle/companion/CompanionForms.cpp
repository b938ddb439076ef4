/*
 * Answers which form and which skills a companion has by scanning row lists, without keeping any
 * state. EvolutionList first narrows the full table to one companion, and the two form lookups
 * then work on that list, reading the save record for conditions and carried-out evolutions.
 */
#include "battle/companion/CompanionForms.h"

#include <algorithm>

#include "core/save/GameData.h"

namespace qv::CompanionForms {

GameLogic::CompanionEvolutionList EvolutionList(const EvolutionRows& rows, int companionId) {
  GameLogic::CompanionEvolutionList list;
  for (const auto& row : rows)
    if (row && row->companionId == companionId) list.push_back(row);
  return list;
}

bool IsEvolutioned(const GameData& gameData, int evolutionId) {
  const auto& done = gameData.evolutionedCompanionList;
  return std::find(done.begin(), done.end(), evolutionId) != done.end();
}

std::shared_ptr<const CompanionEvolutionData> GetEvolutionData(const GameLogic::CompanionEvolutionList& list,
                                                               int level, bool checkEvolutioned,
                                                               const GameData& gameData) {
  std::shared_ptr<const CompanionEvolutionData> form;
  for (const auto& row : list) {
    if (row->level > level) continue;
    // A row without conditions needs no entry in the carried-out list, even with checkEvolutioned.
    const bool applies = row->conditionsString.empty() ||
                         (row->CheckConditions(gameData) && (!checkEvolutioned || IsEvolutioned(gameData, row->id)));
    // A later match overwrites an earlier one, so list order decides, not the highest level.
    if (applies) form = row;
  }
  return form;
}

std::shared_ptr<const CompanionEvolutionData> GetNextEvolutionData(const GameLogic::CompanionEvolutionList& list,
                                                                   int level, const GameData& gameData) {
  std::shared_ptr<const CompanionEvolutionData> next;
  for (const auto& row : list) {
    // A conditional row stays pending below the current level too: at level 60 an evolution of
    // level 50 not yet carried out is chosen before one of level 100.
    const bool pending = row->level > level || (!row->conditionsString.empty() && !IsEvolutioned(gameData, row->id));
    if (pending && (!next || row->level < next->level)) next = row;
  }
  return next;
}

SkillRows SkillsBetween(const SkillRows& rows, int companionId, int fromLevel, int toLevel) {
  SkillRows reached;
  // The lower bound is excluded, so going from 10 to 20 and then to 30 reports a skill of level 20
  // once.
  for (const auto& row : rows)
    if (row && row->companionId == companionId && fromLevel < row->level && row->level <= toLevel)
      reached.push_back(row);
  return reached;
}

}  // namespace qv::CompanionForms
