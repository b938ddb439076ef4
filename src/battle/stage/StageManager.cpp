#include "battle/stage/StageManager.h"

#include <algorithm>
#include <vector>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"

namespace qv {

namespace {

// The first row covering `stage` (its number ≥ stage); from the loop's start on, the row of exactly that stage,
// else the row of the stage 200, 400, ... earlier that lies before the loop.
template <class Row, class Number>
std::shared_ptr<const Row> FindRow(const std::vector<std::shared_ptr<const Row>>& rows, int stage, Number number) {
  auto first = [&](auto pred) -> std::shared_ptr<const Row> {
    auto it = std::ranges::find_if(rows, [&](const auto& row) { return pred(number(*row)); });
    return it == rows.end() ? nullptr : *it;
  };
  if (stage < StageManager::StageDataLoopBegin) return first([stage](int n) { return n >= stage; });
  if (auto exact = first([stage](int n) { return n == stage; })) return exact;
  int looped = stage;
  while (looped >= StageManager::StageDataLoopBegin) looped -= StageManager::StageDataLoopBackCount;
  return first([looped](int n) { return n >= looped; });
}

}  // namespace

std::shared_ptr<const StageData> StageManager::FindStageData(const std::vector<std::shared_ptr<const StageData>>& rows,
                                                             int stage) {
  return FindRow(rows, stage, [](const StageData& r) { return r.stageCount; });
}

std::shared_ptr<const StageEnemyData> StageManager::FindStageEnemyData(
    const std::vector<std::shared_ptr<const StageEnemyData>>& rows, int stage) {
  return FindRow(rows, stage, [](const StageEnemyData& r) { return r.stage; });
}

void StageManager::Awake() {
  if (CheckInstance()) return;
  const GameData& data = GameDataManager::GameData();
  isDefeated = data.isDefeated;
  stageCounter = std::max(1, data.stageCount);
  // A stage lost to its boss comes back with the gauge full, so the revenge can be offered at once.
  phaseCounter = isDefeated ? PhaseCount : data.phaseCount;
}

bool StageManager::IsBoss() const { return phaseCounter >= PhaseCount && !isDefeated && stageCounter <= StageLimit; }

int StageManager::PhaseCountNow() const { return IsBoss() ? phaseCounter : std::max(phaseCounter, 0); }

std::shared_ptr<const StageData> StageManager::GetStageData() { return GetStageData(stageCounter); }

std::shared_ptr<const StageData> StageManager::GetStageData(int stage) {
  if (stage == cacheStage && cacheStageData) return cacheStageData;
  auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<StageData>(Const::StageDataSheet);
  auto row = FindStageData(rows, stage);
  if (!row) {
    platform::Log::Warning("No StageData covers stage {}", stage);
    return nullptr;
  }
  cacheStage = stage;
  cacheStageData = row;
  return row;
}

std::shared_ptr<const StageEnemyData> StageManager::GetStageEnemyData() { return GetStageEnemyData(stageCounter); }

std::shared_ptr<const StageEnemyData> StageManager::GetStageEnemyData(int stage) const {
  auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<StageEnemyData>(Const::StageEnemyDataSheet);
  auto row = FindStageEnemyData(rows, stage);
  if (!row) platform::Log::Warning("No StageEnemyData covers stage {}", stage);
  return row;
}

}  // namespace qv
