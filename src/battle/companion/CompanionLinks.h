#pragma once
// What the companions need from the rest of the game (the hero, the evolution scene, the details dialog and the
// upgrade rows). Each slot is filled by the part that owns it; an empty slot keeps the companions working on their
// own: they always act, an evolution swaps the form at once and the details tap does nothing.

#include <functional>
#include <memory>

#include "battle/companion/CompanionRow.h"

namespace qv {

struct CompanionData;
struct CompanionEvolutionData;

struct CompanionLinks {
  using Action = std::function<void()>;

  // The hero lets the companions act (main stage: Player.IsActionable; quest: QuestPlayer.IsActionableCompanion).
  std::function<bool()> isHeroActionable;
  // Plays the evolution scene from one form to the next and calls back when it has ended.
  std::function<void(const CompanionEvolutionData& previousForm, const CompanionEvolutionData& nextForm,
                     Action ended)>
      showEvolution;
  // Opens the companion details dialog for the companion, its form and its level.
  std::function<void(const CompanionData& companion, const CompanionEvolutionData& form, int level)>
      showCompanionDetails;
  // Builds a released companion's row in place of the manager's own (its `Upgrade` in the companion list, or a
  // plain level keeper when the scene gave it no list).
  std::function<std::unique_ptr<CompanionRow>(CompanionRowSetup setup)> createRow;

  // The callers' side: each is safe with an empty slot.
  bool IsHeroActionable() const { return !isHeroActionable || isHeroActionable(); }
  void ShowEvolution(const CompanionEvolutionData& previousForm, const CompanionEvolutionData& nextForm,
                     Action ended) const {
    if (showEvolution)
      showEvolution(previousForm, nextForm, std::move(ended));
    else
      ended();
  }
  void ShowCompanionDetails(const CompanionData& companion, const CompanionEvolutionData& form, int level) const {
    if (showCompanionDetails) showCompanionDetails(companion, form, level);
  }
};

}  // namespace qv
