#pragma once
// The main scene's calls into parts of the game that are not built yet: one slot per concept. The part fills its
// slot when it is built (and the issue that builds it removes the slot's row from the list of empty ones in
// tests/battle/PendingCallsTest.cpp); an empty slot writes a log line with its name once and runs the fallback
// written beside it.

#include <functional>
#include <string_view>
#include <vector>

#include "battle/PendingCall.h"

namespace qv {

struct CompanionData;
struct CompanionEvolutionData;

struct PendingCalls {
  PendingCalls();

  // ---- scenes and dialogs ----
  // The landscape's reincarnation scenery: shown when a new run begins after a reincarnation, its trigger
  // "EndReincarnation" fired, and its end begins the stage. Empty: `withoutScenery` runs (the stage begins after
  // the driver's start delay).
  PendingCall<void(std::function<void()> withoutScenery)> showReincarnationScenery;
  // The landscape's harvest, when the hero's reincarnation picture reaches it. Empty: nothing shows.
  PendingCall<void()> showReincarnationHarvest;
  // The evolution scene from a companion's form to the next, calling back when it has ended. Empty: at once (the
  // new form replaces the old with its "Evolve" clip).
  PendingCall<void(const CompanionEvolutionData& previousForm, const CompanionEvolutionData& nextForm,
                   std::function<void()> ended)>
      showCompanionEvolution;
  // The companion details dialog for a companion, its form and its level. Empty: nothing opens.
  PendingCall<void(const CompanionData& companion, const CompanionEvolutionData& form, int level)> showCompanionDetails;

  // The names of the slots still empty, in the order above.
  std::vector<std::string_view> EmptySlots() const;

 private:
  template <class F>
  void ForEach(F&& f) const {
    f(showReincarnationScenery);
    f(showReincarnationHarvest);
    f(showCompanionEvolution);
    f(showCompanionDetails);
  }
};

}  // namespace qv
