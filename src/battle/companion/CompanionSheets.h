#pragma once
// The companions' master rows as the managers use them: set by a test or read from the game's sheets on first use.

#include <memory>
#include <vector>

#include "battle/companion/CompanionForms.h"

namespace qv {

struct CompanionSheets {
  std::vector<std::shared_ptr<const CompanionData>> companionRows;
  CompanionForms::EvolutionRows evolutionRows;
  CompanionForms::SkillRows skillRows;

  // Reads every list that is still empty from the game's sheets.
  void LoadIfEmpty();
  std::shared_ptr<const CompanionData> FindCompanion(int id) const;
};

}  // namespace qv
