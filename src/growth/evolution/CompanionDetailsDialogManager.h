#pragma once
// One companion's details, read only: its form's picture and name, its explanation, level and attack, and its
// skills with the level each opens at (locked until the companion has it). Closed by its button or the back key.

#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/CompanionRows.h"
#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class CompanionDetailsDialogManager : public DialogManagerParent {
 public:
  static inline const std::string CompanionIDTag = "CompanionID";
  static inline const std::string CompanionEvolutionIDTag = "CompanionEvolutionID";
  static inline const std::string CompanionLevelTag = "CompanionLevel";
  static constexpr int LevelTextFormatId = 3001;
  static constexpr int StatusTextFormatId = 3002;

  // Queues the dialog; the rows and the level are handed over when its turn comes.
  static void ShowDialog(const CompanionData& companion, const CompanionEvolutionData& evolution, int level);

  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildCompanionDetailsDialog(platform::Scene scene);

}  // namespace qv
