/*
 * Gives each slot its log name and its fallback, and lists the slots that no part has filled. The
 * fallbacks that receive a callback run it at once, so a caller that waits for the end still goes
 * on.
 */
#include "battle/PendingCalls.h"

#include "platform/io/Log.h"

namespace qv {

void LogPendingCall(std::string_view name) {
  platform::Log::Info("The pending call {} is not built yet: its fallback runs", name);
}

// The names are string literals because a slot keeps only a string_view of its name.
PendingCalls::PendingCalls()
    : showReincarnationScenery("showReincarnationScenery",
                               [](const std::function<void()>& withoutScenery) { withoutScenery(); }),
      showReincarnationHarvest("showReincarnationHarvest", [] {}),
      showCompanionEvolution("showCompanionEvolution", [](const CompanionEvolutionData&, const CompanionEvolutionData&,
                                                          const std::function<void()>& ended) { ended(); }),
      showCompanionDetails("showCompanionDetails", [](const CompanionData&, const CompanionEvolutionData&, int) {}) {}

std::vector<std::string_view> PendingCalls::EmptySlots() const {
  std::vector<std::string_view> names;
  ForEach([&](const auto& slot) {
    if (!slot.IsFilled()) names.push_back(slot.Name());
  });
  return names;
}

}  // namespace qv
