#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "rules/FormulaCache.h"
#include "rules/PowerUpRegistry.h"

namespace qv::GameLogic {
namespace {

using Keys = std::vector<std::string>;

// Counts how often the formula really ran; its result is the level itself.
struct CountingFormula {
  int runs = 0;
  InfiniteFloat Ask(FormulaCache& cache, const std::string& category, int level) {
    return cache.Get(category, ToCacheKey(level), [this, level] {
      ++runs;
      return InfiniteFloat::CreateInstance(static_cast<float>(level), 0);
    });
  }
};

TEST(FormulaCacheTest, KeepsTheLastSixPairsFirstInFirstOut) {
  FormulaCache cache;
  CountingFormula formula;
  for (int level = 1; level <= 7; ++level) formula.Ask(cache, "1", level);
  EXPECT_EQ(cache.Keys("1"), (Keys{"2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(formula.Ask(cache, "1", 1).ToFloat(), 1.0f);  // recomputed, pushes out level 2
  EXPECT_EQ(formula.runs, 8);
  EXPECT_EQ(cache.Keys("1"), (Keys{"3", "4", "5", "6", "7", "1"}));
}

TEST(FormulaCacheTest, AHitReturnsTheStoredValueWithoutMovingIt) {
  FormulaCache cache;
  CountingFormula formula;
  for (int level = 1; level <= 6; ++level) formula.Ask(cache, "1", level);
  EXPECT_EQ(formula.Ask(cache, "1", 1).ToFloat(), 1.0f);
  EXPECT_EQ(formula.runs, 6);
  formula.Ask(cache, "1", 7);  // level 1 is still the oldest
  EXPECT_EQ(cache.Keys("1"), (Keys{"2", "3", "4", "5", "6", "7"}));
}

TEST(FormulaCacheTest, KeysAndCategoryKeysKeepTheirFormsApart) {
  EXPECT_EQ(ToCacheKey(120), "120");
  EXPECT_EQ(ToCacheKey(120, 10), "120_10");
  EXPECT_EQ(ToCacheKey(CacheCategory::CompanionAttack, 3), "15_3");
  EXPECT_EQ(ToCacheKey(1, 10), "1_10");
  EXPECT_NE(ToCacheKey(1, 10), ToCacheKey(11, 0));

  FormulaCache cache;
  int runs = 0;
  auto calc = [&runs] {
    ++runs;
    return InfiniteFloat::CreateInstance(static_cast<float>(runs), 0);
  };
  EXPECT_EQ(cache.Get("2", ToCacheKey(1, 10), calc).ToFloat(), 1.0f);
  EXPECT_EQ(cache.Get("2", ToCacheKey(11, 0), calc).ToFloat(), 2.0f);
  // Companions 3 and 4 at the same level live in lists of their own and do not push each other out.
  for (int level = 50; level < 56; ++level) {
    cache.Get(ToCacheKey(CacheCategory::CompanionAttack, 3), ToCacheKey(level), calc);
    cache.Get(ToCacheKey(CacheCategory::CompanionAttack, 4), ToCacheKey(level), calc);
  }
  EXPECT_EQ(cache.Keys("15_3"), (Keys{"50", "51", "52", "53", "54", "55"}));
  EXPECT_EQ(cache.Keys("15_4"), (Keys{"50", "51", "52", "53", "54", "55"}));
}

TEST(FormulaCacheTest, CalcMayUseTheCacheForAnotherCategory) {
  FormulaCache cache;
  auto cost = [&cache](int level) {
    return cache.Get("2", ToCacheKey(level, 0), [level] { return InfiniteFloat::CreateInstance(4.0f * level, 0); });
  };
  // Enough inner keys to create the inner list while the outer one is being filled.
  for (int level = 1; level <= 8; ++level) {
    cache.Get("1", ToCacheKey(level), [&] { return cost(level) * 2.0f; });
  }
  EXPECT_EQ(cache.Keys("1"), (Keys{"3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(cache.Keys("2"), (Keys{"3_0", "4_0", "5_0", "6_0", "7_0", "8_0"}));
  EXPECT_EQ(cache.Get("1", "8", [] { return InfiniteFloat::Zero(); }).ToFloat(), 64.0f);

  // A calc that opens many new category keys (companions and accessories met for the first time) makes the
  // table grow while the outer look-up is open; the outer pair still lands in its own list.
  cache.Get("17_1", "1_1", [&cache] {
    for (int id = 2; id <= 200; ++id) {
      cache.Get(ToCacheKey(CacheCategory::ReincarnationAccessoryCost, id), "1_1", [] { return InfiniteFloat::One(); });
    }
    return InfiniteFloat::CreateInstance(5.0f, 0);
  });
  EXPECT_EQ(cache.Keys("17_1"), (Keys{"1_1"}));
  EXPECT_EQ(cache.Keys("17_200"), (Keys{"1_1"}));
  EXPECT_EQ(cache.Get("17_1", "1_1", [] { return InfiniteFloat::Zero(); }).ToFloat(), 5.0f);
}

TEST(FormulaCacheTest, AFailingCalcStoresNothing) {
  FormulaCache cache;
  EXPECT_THROW(cache.Get("18", "5", []() -> InfiniteFloat { throw std::runtime_error("no row"); }), std::runtime_error);
  EXPECT_TRUE(cache.Keys("18").empty());
  EXPECT_EQ(cache.Get("18", "5", [] { return InfiniteFloat::One(); }).ToFloat(), 1.0f);
}

TEST(FormulaCacheTest, TheSharedCacheOutlivesAllReset) {
  // A category key of its own so that no formula's entries interfere.
  const std::string key = ToCacheKey(CacheCategory::ReincarnationAccessoryCost, 987654);
  int runs = 0;
  auto calc = [&runs] {
    ++runs;
    return InfiniteFloat::CreateInstance(42.0f, 0);
  };
  EXPECT_EQ(GetCache(key, "3_1", calc).ToFloat(), 42.0f);
  AllReset();
  EXPECT_EQ(GetCache(key, "3_1", calc).ToFloat(), 42.0f);
  EXPECT_EQ(runs, 1);
  // The category form uses the category's number as its key.
  GetCache(CacheCategory::EnemyHP, "999999", calc);
  EXPECT_EQ(SharedFormulaCache().Keys("18").back(), "999999");
}

}  // namespace
}  // namespace qv::GameLogic
