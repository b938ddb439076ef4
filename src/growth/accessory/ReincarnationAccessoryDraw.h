#pragma once
// The draw of the trade dialog's offer: which accessories may be offered and the weighted choice of the pool.
// Pure rules over the sheet's rows and the save record, so the draw can be replayed from a seed.

#include <memory>
#include <vector>

#include "core/masterdata/CostumeRows.h"
#include "core/save/GameData.h"
#include "platform/math/Random.h"

namespace qv::ReincarnationAccessoryDraw {

using Row = std::shared_ptr<const ReincarnationAccessoryData>;

// True when the stored pool has to be drawn anew: empty, or holding the reset placeholder (a negative id).
bool NeedsDraw(const std::vector<int>& pool);

// The rows, in sheet order, not yet owned and whose releaseCount is at most the size of the level map (the owned
// accessories and its placeholder entry).
std::vector<Row> Candidates(const std::vector<Row>& rows, const GameData& gameData);

// Takes the accessories of an earlier full pool out of the candidates, so a new draw offers others: all of them
// while at least twice the pool size of candidates remain, else randomly chosen ones while the number taken out
// stays below the candidates left minus the pool size. Negative ids and ids that are no candidates are skipped.
void ExcludePreviousPool(std::vector<Row>& candidates, const std::vector<int>& previousPool,
                         platform::RandomSource& random);

// What a draw gives: the pool's ids in draw order (at most the pool size) and the roulette's pictures (the icons
// of every candidate taking part, in candidate order).
struct Result {
  std::vector<int> pool;
  std::vector<Row> roulette;
};

// The whole draw: candidates, the earlier pool left out, then the pool's accessories chosen one by one by weight
// without putting back. No candidate gives an empty pool.
Result Draw(const std::vector<Row>& rows, const GameData& gameData, platform::RandomSource& random);

}  // namespace qv::ReincarnationAccessoryDraw
