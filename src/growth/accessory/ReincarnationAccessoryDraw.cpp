/*
 * Draws a weighted pool of accessories that are not yet owned. Draw collects the candidates, takes
 * out those of the previous pool as far as enough remain, then picks without repetition.
 */
#include "growth/accessory/ReincarnationAccessoryDraw.h"

#include <algorithm>

#include "core/masterdata/ChooseData.h"
#include "core/types/Const.h"

namespace qv::ReincarnationAccessoryDraw {

// A negative id marks an unfilled place, and one such place is enough to ask for a new draw.
bool NeedsDraw(const std::vector<int>& pool) {
  return pool.empty() || std::any_of(pool.begin(), pool.end(), [](int id) { return id < 0; });
}

std::vector<Row> Candidates(const std::vector<Row>& rows, const GameData& gameData) {
  const auto& levels = gameData.reincarnationAccessoryLevelDictionary;
  const int mapSize = static_cast<int>(levels.size());
  std::vector<Row> candidates;
  // The release count is compared with the number of accessories owned, so owning more opens
  // further rows.
  for (const Row& row : rows)
    if (row && !levels.Contains(row->id) && row->releaseCount <= mapSize) candidates.push_back(row);
  return candidates;
}

void ExcludePreviousPool(std::vector<Row>& candidates, const std::vector<int>& previousPool,
                         platform::RandomSource& random) {
  constexpr int poolCount = Const::ReincarnationAccessoryGachaPoolCount;
  if (static_cast<int>(previousPool.size()) < poolCount) return;
  auto position = [&candidates](int id) {
    return std::find_if(candidates.begin(), candidates.end(), [id](const Row& row) { return row->id == id; });
  };
  // With twice the pool size, all previous ids can go: for a pool of 4, 8 candidates less 4 still
  // leave 4.
  if (static_cast<int>(candidates.size()) >= poolCount * 2) {
    for (int id : previousPool)
      if (auto at = position(id); id >= 0 && at != candidates.end()) candidates.erase(at);
    return;
  }
  std::vector<int> left = previousPool;
  int removed = 0;
  // A candidate is removed only while more than poolCount remain. An id that is no candidate is
  // used up without counting as removed.
  while (!left.empty() && removed < static_cast<int>(candidates.size()) - poolCount) {
    const auto pick = static_cast<std::size_t>(random.Next(static_cast<int>(left.size())));
    const int id = left[pick];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    if (auto at = position(id); id >= 0 && at != candidates.end()) {
      candidates.erase(at);
      ++removed;
    }
  }
}

Result Draw(const std::vector<Row>& rows, const GameData& gameData, platform::RandomSource& random) {
  std::vector<Row> candidates = Candidates(rows, gameData);
  ExcludePreviousPool(candidates, gameData.reincarnationAccessoryGachaResultIdList, random);
  const std::size_t n =
      std::min(static_cast<std::size_t>(Const::ReincarnationAccessoryGachaPoolCount), candidates.size());
  Result result;
  // Copied before the picks, so the roulette also keeps the candidates that are drawn.
  result.roulette = candidates;
  for (std::size_t i = 0; i < n; ++i) {
    const auto index = RandomChooseRatioIndex(candidates, random);
    if (!index) break;  // only rows of weight 0 are left
    result.pool.push_back(candidates[*index]->id);
    // Erasing the picked row keeps an id from being drawn twice.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(*index));
  }
  return result;
}

}  // namespace qv::ReincarnationAccessoryDraw
