#pragma once
// The formula cache: the last few results of the level and stage formulas (the hero's attack and
// costs, the skill costs, a companion's attack and cost, an accessory's cost, the base enemy hit
// points), so the loop-and-power formulas are not evaluated again for the same arguments. It holds
// base values only, before any power-up, so registering a power-up never makes an entry stale.
//
// Each category key keeps at most MaxCacheCount pairs, first in first out: a hit does not move a
// pair, a miss appends one and drops the oldest when the list is full. The process-wide cache is
// never cleared (AllReset leaves it alone).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/numbers/InfiniteFloat.h"

namespace qv::GameLogic {

enum class CacheCategory : std::int32_t {
  PlayerAttack = 1,
  PlayerAttackCost = 2,
  PlayerSkillLaser = 3,
  PlayerSkillLaserCost = 4,
  PlayerSkillMachineGun = 5,
  PlayerSkillMachineGunCost = 6,
  PlayerBuffSkillPointUp = 7,
  PlayerBuffSkillPointUpCost = 8,
  PlayerBuffSkillPowerUp = 9,
  PlayerBuffSkillPowerUpCost = 10,
  PlayerSkillCutter = 11,
  PlayerSkillCutterCost = 12,
  PlayerBuffSkillCriticalUp = 13,
  PlayerBuffSkillCriticalUpCost = 14,
  CompanionAttack = 15,
  CompanionAttackCost = 16,
  ReincarnationAccessoryCost = 17,
  EnemyHP = 18,
};

// The formula a lookup works out on a miss: a reference to the caller's callable for the length of the
// lookup, so neither the call nor a lambda's captures allocate.
class CacheCalc {
 public:
  template <class F>
  requires(std::is_invocable_r_v<InfiniteFloat, const F&> && !std::is_same_v<std::remove_cvref_t<F>, CacheCalc>)
      CacheCalc(const F& f)  // NOLINT(google-explicit-constructor): lambdas are passed as they are
      : object_(&f), call_([](const void* o) -> InfiniteFloat { return (*static_cast<const F*>(o))(); }) {}
  InfiniteFloat operator()() const { return call_(object_); }

 private:
  const void* object_;
  InfiniteFloat (*call_)(const void*);
};

// One table of category keys to short first-in-first-out lists of (cache key, value).
class FormulaCache {
 public:
  static constexpr std::size_t MaxCacheCount = 6;

  // The stored value of the cache key, or calc's result, appended as the newest pair. If calc throws,
  // nothing is appended.
  InfiniteFloat Get(std::string_view categoryKey, std::string_view cacheKey, const CacheCalc& calc);

  // The cache keys of a category key, oldest first (empty when unknown).
  std::vector<std::string> Keys(std::string_view categoryKey) const;

 private:
  using Pairs = std::vector<std::pair<std::string, InfiniteFloat>>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, Pairs, KeyHash, std::equal_to<>> cacheDictionary_;
};

// The process-wide cache of the formulas.
FormulaCache& SharedFormulaCache();

// Looks up the category's own list (category key: its number, "4").
InfiniteFloat GetCache(CacheCategory cacheCategory, std::string_view cacheKey, const CacheCalc& calc);
// Looks up the list of a category key ("15_3" for companion 3's attack).
InfiniteFloat GetCache(std::string_view categoryKey, std::string_view cacheKey, const CacheCalc& calc);

// "120": a level or stage.
std::string ToCacheKey(int value);
// "15_3": a category kept per item, with the item's id.
std::string ToCacheKey(CacheCategory cacheCategory, int id);
// "120_10": a level and a step count.
std::string ToCacheKey(int first, int second);

}  // namespace qv::GameLogic
