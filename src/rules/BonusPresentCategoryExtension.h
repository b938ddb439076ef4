#pragma once
// What each kind of reward accepts and how it reads: the label of a category, the largest value a grant takes,
// the counts of a row's value, and how a roulette's costume outcome is settled.

#include <optional>
#include <string>

#include "core/masterdata/BonusRows.h"
#include "core/numbers/InfiniteFloat.h"

namespace qv {

namespace BonusPresentCategoryExtension {
// The category's label; the empty text for the categories without one.
std::string ToStatusName(BonusPresentCategory category);
}  // namespace BonusPresentCategoryExtension

namespace BonusPresentRules {

// The categories a row can grant directly (the roulette's costume results are settled, never granted).
bool IsGrantable(BonusPresentCategory category);
// The largest value a grant of the category accepts; none for no bound (the roulette chance). Only for
// grantable categories.
std::optional<float> LargestValue(BonusPresentCategory category);
// Whether a row of that category and value is granted: a grantable category and a value within its bound (a
// value that is not a number never is).
bool Accepts(BonusPresentCategory category, float value);
// The count a value stands for: the nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4).
int BonusCount(float value);
bool IsTimed(BonusPresentCategory category);
// The points a points row grants at a stage, its value the multiplier: with the registered modifier for
// ImmediatelyEarnPoints, without it for ImmediatelyEarnPointsExcludingMagnification; zero for other categories.
// What a screen shows for such a row is this same amount.
InfiniteFloat ImmediatelyEarnedPoints(BonusPresentCategory category, int stage, float value);

// What a roulette result gives: which of its costumes are added and the gems that stand in for the rest.
struct RouletteSettlement {
  bool addHeadgear = false;
  bool addCostume = false;
  int gameMoney = 0;
  bool operator==(const RouletteSettlement&) const = default;
};
// The costume results 12 to 14 with whether each part is new; nothing for another category.
RouletteSettlement SettleRouletteCostumes(BonusPresentCategory category, bool isNewHeadgear, bool isNewCostume);

}  // namespace BonusPresentRules

}  // namespace qv
