// The reward table: labels, the largest values, counts rounded halves to even, and the settling of a roulette's
// costume results.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/BonusPresentCategoryExtension.h"

namespace qv {
namespace {

using C = BonusPresentCategory;
using namespace BonusPresentRules;

TEST(BonusPresentRules, EveryCategoryHasItsLabel) {
  struct Case {
    int category;
    const char* label;
  };
  // Categories 1 and 2 share one label. From 10 on, and for numbers outside the table, the label
  // is empty and nothing is thrown.
  for (auto [category, label] :
       {Case{1, "即霊験石付与"}, Case{2, "即霊験石付与"}, Case{3, "霊験石獲得アップ"}, Case{4, "ミボ攻撃力アップ"},
        Case{5, "クリティカルアップ"}, Case{6, "お供攻撃速度アップ"}, Case{7, "勾玉ゲット"}, Case{8, "爆発お札ゲット"},
        Case{9, "コスチュームチケットゲット"}, Case{10, ""}, Case{11, ""}, Case{12, ""}, Case{13, ""}, Case{14, ""},
        Case{0, ""}, Case{99, ""}})
    EXPECT_EQ(BonusPresentCategoryExtension::ToStatusName(static_cast<C>(category)), label) << category;
}

TEST(BonusPresentRules, AGrantTakesValuesUpToItsCategorysLargest) {
  struct Case {
    int category;
    float largest;
  };
  // Category 10 is missing here because it has no largest value; it is checked separately below.
  for (auto [category, largest] : {Case{1, 10}, Case{2, 10}, Case{3, 100}, Case{4, 100}, Case{5, 100}, Case{6, 100},
                                   Case{7, 20000}, Case{8, 10}, Case{9, 100}, Case{11, 20000}}) {
    const auto c = static_cast<C>(category);
    EXPECT_TRUE(Accepts(c, largest)) << category;
    EXPECT_TRUE(Accepts(c, 0)) << category;
    // nextafter gives the very next float above the limit, so the limit itself is accepted and
    // nothing beyond it, however close.
    EXPECT_FALSE(Accepts(c, std::nextafter(largest, 1e9f))) << category;
  }
  EXPECT_TRUE(Accepts(C::PointUp, 100));
  EXPECT_FALSE(Accepts(C::PointUp, 100.5f));
  // The roulette chance has no bound; the costume results and unknown categories are never granted.
  EXPECT_TRUE(Accepts(C::RouletteChance, 1e30f));
  // The value 1 is within every limit above, so the refusal comes from the category alone. The
  // list holds the three costume results and the numbers just outside the table.
  for (int category : {-1, 0, 12, 13, 14, 15}) EXPECT_FALSE(Accepts(static_cast<C>(category), 1)) << category;
  // Every ordered comparison with a NaN is false, so a test of the form "value > largest" would
  // let it through. It has to be refused.
  EXPECT_FALSE(Accepts(C::GameMoney, std::numeric_limits<float>::quiet_NaN()));
}

TEST(BonusPresentRules, CountsRoundToTheNearestIntegerHalvesToTheEvenOne) {
  struct Case {
    float value;
    int count;
  };
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and
  // 4. Negative ties follow the same rule, and 1.49 and 1.51 show that only exact halves are
  // special.
  for (auto [value, count] : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.5f, 0}, Case{1.5f, 2}, Case{1.49f, 1},
                              Case{1.51f, 2}, Case{7, 7}, Case{-2.5f, -2}, Case{-1.5f, -2}, Case{20000, 20000}})
    EXPECT_EQ(BonusCount(value), count) << value;
  // Converting a float beyond the range of int is undefined in C++, so a huge value must be capped
  // at the largest int.
  EXPECT_EQ(BonusCount(1e30f), std::numeric_limits<int>::max());
}

TEST(BonusPresentRules, RouletteCostumeResultsAddTheNewPartsAndPayForTheOwnedOnes) {
  struct Case {
    int category;
    bool newHeadgear, newCostume;
    RouletteSettlement settlement;
  };
  // Category 12 looks only at the headgear and 13 only at the costume: 12 with an owned headgear
  // pays 30 although the costume is new. Category 14 looks at both, and with both owned it pays 30
  // + 50 = 80. Other categories settle to nothing even when both parts are new. Members not named
  // in an expected settlement keep their defaults, so an extra part or payment would fail the
  // comparison.
  for (const auto& c : {
           Case{12, true, false, {.addHeadgear = true}},
           Case{12, false, true, {.gameMoney = 30}},
           Case{13, false, true, {.addCostume = true}},
           Case{13, true, false, {.gameMoney = 50}},
           Case{14, true, true, {.addHeadgear = true, .addCostume = true}},
           // Exactly one new: the gems go by the kind of the new part.
           Case{14, true, false, {.addHeadgear = true, .gameMoney = 30}},
           Case{14, false, true, {.addCostume = true, .gameMoney = 50}},
           Case{14, false, false, {.gameMoney = 80}},
           Case{7, true, true, {}},
           Case{10, true, true, {}},
       })
    EXPECT_EQ(SettleRouletteCostumes(static_cast<C>(c.category), c.newHeadgear, c.newCostume), c.settlement)
        << c.category << " " << c.newHeadgear << c.newCostume;
}

}  // namespace
}  // namespace qv
