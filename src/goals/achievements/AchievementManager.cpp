/*
 * Joins the achievement sheet with the save record: which rows exist, which are taken and how far
 * the statistics have come. A row counts as completed when it is not taken and its norm is at or
 * below the current value. Claims are recorded in the save data, then the reward and the saving go
 * through the links.
 */
#include "goals/achievements/AchievementManager.h"

#include <algorithm>
#include <exception>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "goals/statistics/StatisticsManager.h"
#include "platform/io/Log.h"

namespace qv {

void AchievementManager::Awake() {
  if (CheckInstance()) return;
  if (!spreadsheetDataManager) spreadsheetDataManager = &GameDataManager::Sheets();
}

SpreadsheetDataManager& AchievementManager::Sheets() {
  return spreadsheetDataManager ? *spreadsheetDataManager : GameDataManager::Sheets();
}

// Returns null both for an unknown id and for an unreadable sheet; callers must check.
std::shared_ptr<const BonusData> AchievementManager::FindBonus(int bonusDataId) {
  try {
    for (const auto& row : Sheets().GetBaseDataList<BonusData>(Const::BonusDataSheet))
      if (row->id == bonusDataId) return row;
  } catch (const std::exception& e) {
    platform::Log::Error("The bonus sheet could not be read: {}", e.what());
  }
  return nullptr;
}

// Read once and kept. Rows without a known bonus are dropped here, so the checks and claims built
// on this list do not meet them. A read error leaves the rows gathered so far, and later calls
// return those without reading again.
const std::vector<std::shared_ptr<const AchievementData>>& AchievementManager::Rows() {
  if (rows_) return *rows_;
  auto& rows = rows_.emplace();
  try {
    for (auto& row : Sheets().GetBaseDataList<AchievementData>(Const::AchievementDataSheet)) {
      if (FindBonus(row->bonusDataId))
        rows.push_back(std::move(row));
      else
        platform::Log::Error("The achievement {} names the bonus {}, which is not in the bonus sheet; it is left out",
                             row->id, row->bonusDataId);
    }
  } catch (const std::exception& e) {
    platform::Log::Error("The achievement sheet could not be read: {}", e.what());
  }
  return rows;
}

bool AchievementManager::IsReceived(int id) {
  const auto& taken = GameDataManager::GameData().receivedAchievementIdList;
  return std::find(taken.begin(), taken.end(), id) != taken.end();
}

InfiniteFloat AchievementManager::CurrentValue(StatisticsCategory category) {
  // Play time is taken from the running clock, ahead of the statistics. Other categories use the
  // live manager if the scene has one, otherwise the saved value, or a default number when none
  // was saved.
  if (category == StatisticsCategory::TotalPlayTime)
    return InfiniteFloat(StatisticsManager::SecondsSinceBeginPlay(), 0);
  if (StatisticsManager::ExistsInstance()) return StatisticsManager::Instance()->GetStatistics(category);
  const InfiniteFloat* saved = GameDataManager::GameData().statisticsDictionary.Find(static_cast<int>(category));
  return saved ? *saved : InfiniteFloat();
}

void AchievementManager::CheckAchievement(StatisticsCategory category, const InfiniteFloat& value) {
  for (const auto& row : Rows()) {
    // The norm itself is enough: a norm of 100 is met at 100.
    if (row->Category() != category || IsReceived(row->id) || !(row->Norma() <= value)) continue;
    if (links.setNotification) links.setNotification();
    // One completed row is enough to raise the badge, so the search stops and the link is called
    // at most once.
    return;
  }
}

// Looks at all categories with their current values, where CheckAchievement tests one category
// against the value it is given.
bool AchievementManager::CheckHasCompleted() {
  const auto& rows = Rows();
  return std::any_of(rows.begin(), rows.end(), [](const auto& row) {
    return !IsReceived(row->id) && row->Norma() <= CurrentValue(row->Category());
  });
}

void AchievementManager::ReceiveBonus(int id) {
  // A repeated claim ends here, so a second press on the same row cannot grant the reward twice.
  if (IsReceived(id)) return;
  const auto& rows = Rows();
  const auto row = std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return r->id == id; });
  if (row == rows.end()) {
    platform::Log::Error("The achievement {} is not in the sheet (or has no reward); nothing is granted", id);
    return;
  }
  // Recorded before the presenter and the save run, so the saved data already contains the id and
  // a claim arriving meanwhile is turned away.
  GameDataManager::GameData().receivedAchievementIdList.push_back(id);
  if (links.bonusPresent)
    links.bonusPresent((*row)->bonusDataId);
  else
    platform::Log::Warning("No bonus presenter: the reward {} of the achievement {} is not granted",
                           (*row)->bonusDataId, id);
  // A saveData link replaces the direct save below. Without it a failed save is only logged, and
  // the achievement stays taken in memory.
  if (links.saveData) {
    links.saveData();
    return;
  }
  try {
    GameDataManager::SaveGameData();
  } catch (const std::exception& e) {
    platform::Log::Error("The taken achievement {} could not be saved: {}", id, e.what());
  }
}

}  // namespace qv
