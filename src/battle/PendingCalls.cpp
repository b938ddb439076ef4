#include "battle/PendingCalls.h"

#include "core/save/GameDataManager.h"
#include "platform/io/Log.h"

namespace qv {

void LogPendingCall(std::string_view name) {
  platform::Log::Info("The pending call {} is not built yet: its fallback runs", name);
}

namespace {

void AddToRecord(StatisticsCategory category, const InfiniteFloat& value) {
  auto& statistics = GameDataManager::GameData().statisticsDictionary;
  statistics[static_cast<int>(category)] = statistics[static_cast<int>(category)] + value;
}

void RaiseInRecord(StatisticsCategory category, const InfiniteFloat& value) {
  InfiniteFloat& kept = GameDataManager::GameData().statisticsDictionary[static_cast<int>(category)];
  if (kept < value) kept = value;
}

}  // namespace

PendingCalls::PendingCalls()
    : addStatistics("addStatistics", AddToRecord),
      replaceMaxStatistics("replaceMaxStatistics", RaiseInRecord),
      showCompanionEvolution("showCompanionEvolution", [](const CompanionEvolutionData&, const CompanionEvolutionData&,
                                                          const std::function<void()>& ended) { ended(); }),
      showCompanionDetails("showCompanionDetails", [](const CompanionData&, const CompanionEvolutionData&, int) {}),
      showBombStock("showBombStock", [](int, bool) {}) {}

std::vector<std::string_view> PendingCalls::EmptySlots() const {
  std::vector<std::string_view> names;
  ForEach([&](const auto& slot) {
    if (!slot.IsFilled()) names.push_back(slot.Name());
  });
  return names;
}

}  // namespace qv
