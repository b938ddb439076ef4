/*
 * Groups the rows by category and picks one rung from each group. Sheet order decides both the
 * order of the categories and the ranks within them; ids and norms are not compared.
 */
#include "goals/achievements/AchievementLadders.h"

#include <algorithm>

namespace qv::AchievementLadders {

std::vector<AchievementRung> Choose(const std::vector<std::shared_ptr<const AchievementData>>& rows,
                                    const std::function<bool(int id)>& isReceived) {
  std::vector<int> categories;
  for (const auto& row : rows)
    if (std::find(categories.begin(), categories.end(), row->category) == categories.end())
      categories.push_back(row->category);
  std::vector<AchievementRung> rungs;
  for (int category : categories) {
    std::vector<std::shared_ptr<const AchievementData>> ladder;
    for (const auto& row : rows)
      if (row->category == category) ladder.push_back(row);
    const int size = static_cast<int>(ladder.size());
    const auto open = std::find_if(ladder.begin(), ladder.end(), [&](const auto& row) { return !isReceived(row->id); });
    // With three ranks and the first taken, the second is shown with rank 1 of 3. With all taken,
    // rank is 3, one past the last index. A ladder has at least one row, because its category came
    // from a row, so back() is valid.
    if (open != ladder.end())
      rungs.push_back({*open, static_cast<int>(open - ladder.begin()), size, false});
    else
      rungs.push_back({ladder.back(), size, size, true});
  }
  return rungs;
}

}  // namespace qv::AchievementLadders
