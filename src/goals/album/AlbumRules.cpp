/*
 * Decides from the sheet rows and the save data alone what the album lists, keeping no state of
 * its own.
 */
#include "goals/album/AlbumRules.h"

#include <algorithm>

namespace qv::AlbumRules {

bool IsReached(const CutInTitleData& row, const GameData& gameData) {
  // The requirement has two meanings: for a quest scene it is a quest id that must be in the
  // cleared list, for a main scene the lowest count of cleared stages.
  if (row.isQuest) {
    const auto& cleared = gameData.clearedQuestIdList;
    return std::find(cleared.begin(), cleared.end(), row.requirement) != cleared.end();
  }
  return gameData.clearedStageCount >= row.requirement;
}

bool IsExtra(const CutInTitleData& row) {
  const auto category = static_cast<CutInCategory>(row.category);
  return category == CutInCategory::BeginStageExtra || category == CutInCategory::BeginBossExtra;
}

bool ShowsBoss(const CutInTitleData& row) {
  const auto category = static_cast<CutInCategory>(row.category);
  return category == CutInCategory::BeginBoss || category == CutInCategory::BeginBossExtra;
}

std::vector<Entry> Entries(const TitleRows& rows, bool isQuest, const GameData& gameData) {
  std::vector<Entry> entries;
  for (const auto& row : rows) {
    // Null rows are dropped here, so callers may dereference the row of each entry.
    if (!row || row->isQuest != isQuest) continue;
    const bool reached = IsReached(*row, gameData);
    // An unreached extra scene is left out entirely, while other unreached scenes stay in as
    // hidden entries.
    if (IsExtra(*row) && !reached) continue;
    entries.push_back({row, reached});
  }
  return entries;
}

bool ShowsEnding(const GameData& gameData) { return gameData.clearedStageCount >= Const::EndingReleaseStage - 1; }

bool ShowsTabs(const GameData& gameData) { return !gameData.clearedQuestIdList.empty(); }

}  // namespace qv::AlbumRules
