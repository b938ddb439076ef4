#pragma once
// What the accessory list asks of the main scene's other parts: the driver's save, the companions, the goals and
// the dialogs still to come. The main scene fills the slots when it is built; an empty slot logs once by name and
// does nothing (the save falls back to writing the save record).

#include <functional>

#include "core/masterdata/CostumeRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"

namespace qv {

struct AccessoryLinks {
  // GameManager.SaveData(false): the driver copies the rows' levels and the balances into the record and saves.
  std::function<void()> saveData;
  // CompanionManager.ReleaseCompanion(companionId, false) and CompanionManager.UpdateCompanion(companionId).
  std::function<void(int companionId)> releaseCompanion;
  std::function<void(int companionId)> updateCompanion;
  // StatisticsManager: the maximum of a statistic replaced by a value.
  std::function<void(StatisticsCategory category, int value)> replaceMaxStatistics;
  // MissionManager.AddMissionCount(): one more mission drawn at once.
  std::function<void()> addMissionCount;
  // PlanterDialogManager.ShowDialog; empty: its scene through the dialog queue.
  std::function<void()> showPlanter;
};

}  // namespace qv
