#pragma once
// The achievement rows as ladders: the rows of one category, in sheet order, are its ranks. What each ladder
// shows is its first rank not yet taken, or its last rank once all are taken.

#include <functional>
#include <memory>
#include <vector>

#include "core/masterdata/GoalRows.h"

namespace qv {

struct AchievementRung {
  std::shared_ptr<const AchievementData> data;
  int rank = 0;     // ranks taken below it (all of them when every rank is taken)
  int maxRank = 0;  // the ladder's size
  bool isReceived = false;
};

namespace AchievementLadders {

// One rung per category, the categories in the order they first appear in the sheet.
std::vector<AchievementRung> Choose(const std::vector<std::shared_ptr<const AchievementData>>& rows,
                                    const std::function<bool(int id)>& isReceived);

}  // namespace AchievementLadders

}  // namespace qv
