#pragma once
// The album's rules, apart from any screen: which story scenes a player has reached, what each tab lists, and
// which stage row (for its background and boss) a scene of a stage beyond the sheet stands on.

#include <memory>
#include <vector>

#include "core/masterdata/CutInRows.h"
#include "core/save/GameData.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"

namespace qv::AlbumRules {

using TitleRows = std::vector<std::shared_ptr<const CutInTitleData>>;

// A main scene is reached once its stage is cleared, a quest scene once its quest is.
bool IsReached(const CutInTitleData& row, const GameData& gameData);
// The extra scenes (of the extra stage beginnings and extra bosses), listed only once reached.
bool IsExtra(const CutInTitleData& row);
// The scenes that show their boss: the boss's entrance and the extra boss's.
bool ShowsBoss(const CutInTitleData& row);

struct Entry {
  std::shared_ptr<const CutInTitleData> row;
  bool reached = false;
};
// The rows of a tab (the quests' or the main game's), in sheet order, without the extra scenes not yet reached.
std::vector<Entry> Entries(const TitleRows& rows, bool isQuest, const GameData& gameData);
// The ending is listed once the stage before its release is cleared.
bool ShowsEnding(const GameData& gameData);
// The tabs are shown once a quest is cleared.
bool ShowsTabs(const GameData& gameData);

// The row of `stage` among rows ascending by `limit` (a stage row's stageCount, a stage-enemy row's stage): a
// stage beyond the last row steps back by the last row's limit until it lies inside; then the first row whose
// limit reaches it. A last limit of 0 or less cannot be stepped by: the first row stands (logged). Null without
// rows.
template <class Row>
std::shared_ptr<const Row> RowOfStage(const std::vector<std::shared_ptr<const Row>>& rows, int stage, int Row::*limit) {
  if (rows.empty() || !rows.back() || !rows.front()) return nullptr;
  const int last = (*rows.back()).*limit;
  if (last <= 0) {
    if (stage > last)
      platform::Log::Warning("The album's stage {} lies beyond a last row of {}: the first row stands", stage, last);
    return rows.front();
  }
  int s = stage;
  if (s > last) s = (s - 1) % last + 1;  // the same as stepping back by `last` until inside
  for (const auto& row : rows)
    if (row && (*row).*limit >= s) return row;
  return rows.back();
}

}  // namespace qv::AlbumRules
