/*
 * Decides which costumes the gacha can give and which ones it puts forward, from rows and levels
 * handed in, with no state of its own. Enabled is the base filter: Choosable applies it itself,
 * while Pairs and DatedBanner take a list that has already been through it. StartIndex in turn
 * relies on the order in which Pairs leaves its result.
 */
#include "growth/costumegacha/CostumeGachaPool.h"

#include <algorithm>
#include <exception>

#include "core/save/GameData.h"
#include "core/time/LocalTime.h"
#include "platform/io/Log.h"

namespace qv::CostumeGachaPool {

namespace {

constexpr int kDefaultCostumeId = 1002;
constexpr int kRareRarity = 3;

// Having an entry is what counts as owned, whatever level it holds.
bool Owned(const OrderedMap<int, int>& levels, int id) { return levels.Contains(id); }

Row FindById(const Rows& rows, int id) {
  for (const Row& row : rows)
    if (row && row->id == id) return row;
  return nullptr;
}

// The begin date is parsed on demand and may throw. Catching it here takes one bad row off sale
// instead of ending the whole listing.
bool IsEnabled(const CostumeData& row, std::chrono::local_seconds now) {
  try {
    return row.IsEnable(now);
  } catch (const std::exception& e) {
    platform::Log::Error("Costume {} has a begin date that cannot be read, it is not on sale: {}", row.id, e.what());
    return false;
  }
}

}  // namespace

std::chrono::local_seconds LocalNow() { return ToLocalTime(PackedDateTime::Now()); }

Rows Enabled(const Rows& rows, std::chrono::local_seconds now) {
  Rows enabled;
  // The null test comes first because the later conditions read the row; what Enabled returns
  // therefore holds no null rows, and Choosable and Pairs read them without checking.
  for (const Row& row : rows)
    if (row && row->Category() == CostumeCategory::Gacha && IsEnabled(*row, now)) enabled.push_back(row);
  return enabled;
}

Rows Choosable(const Rows& rows, const OrderedMap<int, int>& levels, std::chrono::local_seconds now, bool isRareOnly) {
  Rows pool;
  for (const Row& row : Enabled(rows, now)) {
    const int* level = levels.Find(row->id);
    // With a maxLevel of 5, a costume at level 4 can still be drawn and one at 5 cannot. A costume
    // without an entry passes whatever its maxLevel.
    if (!level || *level < row->maxLevel) pool.push_back(row);
  }
  if (!isRareOnly) return pool;
  Rows rare;
  std::ranges::copy_if(pool, std::back_inserter(rare), [](const Row& row) { return row->rarity == kRareRarity; });
  // Falling back to the whole pool keeps a rare-only draw from coming up empty while other
  // costumes are left. The result is empty only when the pool itself is.
  return rare.empty() ? pool : rare;
}

std::vector<Pair> Pairs(const Rows& enabled, const OrderedMap<int, int>& levels, platform::RandomSource& random) {
  std::vector<Pair> pairs;
  for (const Row& headgear : enabled) {
    if (!headgear->isHeadgear) continue;
    Row partner;
    // The first body costume in row order with the same folder wins; later ones are ignored.
    for (const Row& row : enabled)
      if (!row->isHeadgear && row->folderName == headgear->folderName) {
        partner = row;
        break;
      }
    // A body costume with the default id is not accepted as a partner and is replaced like a
    // missing one. The candidates leave out the headgear's own id, so it is never paired with
    // itself.
    if (!partner || partner->id == kDefaultCostumeId) {
      Rows others;
      for (const Row& row : enabled)
        if (row->isHeadgear && row->rarity == headgear->rarity && row->id != headgear->id) others.push_back(row);
      if (others.empty()) {
        platform::Log::Error("Headgear {} has no partner to be recommended with; it is left out", headgear->id);
        continue;
      }
      // The list is known to hold something here, so the index has a valid range. This is the one
      // place where Pairs uses the random source.
      partner = others[static_cast<std::size_t>(random.Next(static_cast<int>(others.size())))];
    }
    pairs.push_back({headgear, !Owned(levels, headgear->id), partner, !Owned(levels, partner->id)});
  }
  // A pair with something new and rarity 1 goes before a fully owned pair of rarity 3. The sort is
  // stable, so pairs equal in all three tests keep their row order.
  std::ranges::stable_sort(pairs, [](const Pair& a, const Pair& b) {
    if (a.AnyNew() != b.AnyNew()) return a.AnyNew();
    if (a.headgear->rarity != b.headgear->rarity) return a.headgear->rarity > b.headgear->rarity;
    return a.partner->isHeadgear && !b.partner->isHeadgear;
  });
  return pairs;
}

int StartIndex(const std::vector<Pair>& pairs, platform::RandomSource& random) {
  const auto withNew = std::ranges::count_if(pairs, [](const Pair& pair) { return pair.AnyNew(); });
  // The count doubles as the upper bound of the index, which works only because Pairs puts the new
  // pairs first: with 3 new pairs out of 5, the pick is 0, 1 or 2.
  return withNew > 0 ? random.Next(static_cast<int>(withNew)) : 0;
}

std::optional<Banner> DatedBanner(const std::vector<std::shared_ptr<const RecommendCostumeData>>& recommends,
                                  const Rows& enabled, std::chrono::local_seconds now) {
  std::optional<Banner> banner;
  const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(now)};
  const int year = static_cast<int>(today.year());
  for (const auto& row : recommends) {
    if (!row) continue;
    try {
      // Both dates are parsed inside the try, so an unreadable one drops this row alone and the
      // search goes on.
      if (ParseRowDate(row->beginDate, year) > now || now > ParseRowDate(row->endDate, year)) continue;
    } catch (const std::exception& e) {
      platform::Log::Error("Recommended costume row {} has a date that cannot be read: {}", row->id, e.what());
      continue;
    }
    Row headgear = FindById(enabled, row->headgearId);
    Row costume = FindById(enabled, row->costumeId);
    if (!headgear || !costume) {
      platform::Log::Error("Recommended costume row {} names a piece that is not on sale ({}, {}); it is skipped",
                           row->id, row->headgearId, row->costumeId);
      continue;
    }
    // There is no break, so a later matching row replaces this one. A later row that is skipped
    // leaves the banner found so far in place.
    banner = Banner{row->nameId, headgear, costume};
  }
  return banner;
}

}  // namespace qv::CostumeGachaPool
