#pragma once
// The rules of the costume gacha that need no screen: the draw pool, the recommended pairs in their order, the
// first pair shown and the dated banner. Rows come in sheet order; `levels` are the record's costume levels.

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "core/extensions/OrderedMap.h"
#include "core/masterdata/CostumeRows.h"
#include "platform/math/Random.h"

namespace qv::CostumeGachaPool {

using Row = std::shared_ptr<const CostumeData>;
using Rows = std::vector<Row>;

// The local time of the game's clock.
std::chrono::local_seconds LocalNow();

// The gacha category's rows on sale at `now`, owned or not.
Rows Enabled(const Rows& rows, std::chrono::local_seconds now);
// The draw pool: the rows on sale that are not owned or below their highest level. Rare-only gives the rows of
// rarity 3 among them when there is one, else the whole pool.
Rows Choosable(const Rows& rows, const OrderedMap<int, int>& levels, std::chrono::local_seconds now, bool isRareOnly);

// A headgear and its partner (a body costume of its folder, else another headgear of its rarity), each marked
// when not owned yet.
struct Pair {
  Row headgear;
  bool headgearNew = false;
  Row partner;
  bool partnerNew = false;
  bool AnyNew() const { return headgearNew || partnerNew; }
};

// The pairs of the headgear in `enabled`, sorted: something not owned first, then the headgear's rarity, higher
// first, then headgear partners before body costumes. A headgear with no partner forms no pair (logged).
std::vector<Pair> Pairs(const Rows& enabled, const OrderedMap<int, int>& levels, platform::RandomSource& random);
// The pair shown first: a uniform pick among the pairs with something not owned (they come first); 0 when none.
int StartIndex(const std::vector<Pair>& pairs, platform::RandomSource& random);

// The dated banner: the last recommendation whose begin date ≤ now ≤ end date (midnight at the start of both),
// with its pieces from `enabled`. A row naming a piece outside it is skipped (logged).
struct Banner {
  int nameId = 0;
  Row headgear;
  Row costume;
};
std::optional<Banner> DatedBanner(const std::vector<std::shared_ptr<const RecommendCostumeData>>& recommends,
                                  const Rows& enabled, std::chrono::local_seconds now);

}  // namespace qv::CostumeGachaPool
