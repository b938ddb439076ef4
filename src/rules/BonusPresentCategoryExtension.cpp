/*
 * Holds the per-category rules for rewards, mostly as switches whose default gives a neutral
 * answer such as an empty label, zero points or no settlement. Accepts joins the grantable range
 * with the value bound, while point amounts are handed on to the bonus formulas. The costume
 * settlement only describes the outcome and leaves applying it to the caller.
 */
#include "rules/BonusPresentCategoryExtension.h"

#include <cmath>
#include <limits>

#include "core/types/Const.h"
#include "rules/BonusFormulas.h"

namespace qv {

std::string BonusPresentCategoryExtension::ToStatusName(BonusPresentCategory category) {
  switch (category) {
    case BonusPresentCategory::ImmediatelyEarnPoints:
    case BonusPresentCategory::ImmediatelyEarnPointsExcludingMagnification:
      return "即霊験石付与";
    case BonusPresentCategory::PointUp:
      return "霊験石獲得アップ";
    case BonusPresentCategory::PlayerPower:
      return "ミボ攻撃力アップ";
    case BonusPresentCategory::Critical:
      return "クリティカルアップ";
    case BonusPresentCategory::CompanionAttackSpeed:
      return "お供攻撃速度アップ";
    case BonusPresentCategory::GameMoney:
      return "勾玉ゲット";
    case BonusPresentCategory::Bomb:
      return "爆発お札ゲット";
    case BonusPresentCategory::CostumeTicket:
      return "コスチュームチケットゲット";
    default:
      return "";
  }
}

namespace BonusPresentRules {

// Relies on the enum's numeric order: a category numbered between these two ends becomes grantable
// without any change here.
bool IsGrantable(BonusPresentCategory category) {
  const int value = static_cast<int>(category);
  return value >= static_cast<int>(BonusPresentCategory::ImmediatelyEarnPoints) &&
         value <= static_cast<int>(BonusPresentCategory::RouletteMiss);
}

std::optional<float> LargestValue(BonusPresentCategory category) {
  switch (category) {
    case BonusPresentCategory::ImmediatelyEarnPoints:
    case BonusPresentCategory::ImmediatelyEarnPointsExcludingMagnification:
    case BonusPresentCategory::Bomb:
      return 10.0f;
    case BonusPresentCategory::PointUp:
    case BonusPresentCategory::PlayerPower:
    case BonusPresentCategory::Critical:
    case BonusPresentCategory::CompanionAttackSpeed:
    case BonusPresentCategory::CostumeTicket:
      return 100.0f;
    case BonusPresentCategory::GameMoney:
    case BonusPresentCategory::RouletteMiss:
      return 20000.0f;
    // Categories that cannot be granted land here too, so no bound does not by itself mean that a
    // value is acceptable.
    default:
      return std::nullopt;
  }
}

bool Accepts(BonusPresentCategory category, float value) {
  // NaN needs its own test, because a category without a bound would otherwise let it through. The
  // bound itself is included, so 20000 is accepted for GameMoney.
  if (!IsGrantable(category) || std::isnan(value)) return false;
  const std::optional<float> largest = LargestValue(category);
  return !largest || value <= *largest;
}

// The range tests come before the cast, since converting an out-of-range float to int is
// undefined. The first one is written as a negated comparison so that NaN also takes it and gives
// the largest int.
int BonusCount(float value) {
  // Beyond what an int holds (an unbounded roulette group) the count stops at the end of the range.
  if (!(value < 2147483648.0f)) return std::numeric_limits<int>::max();
  if (value < -2147483648.0f) return std::numeric_limits<int>::min();
  const float floor = std::floor(value);
  const float rest = value - floor;
  auto count = static_cast<int>(floor);
  // floor rounds downward for negatives as well, so rest lies from 0 up to 1: -2.5 gives -3 and
  // 0.5, and the odd -3 moves up to -2. The parity test compares with 0 because -3 % 2 is -1 in
  // C++. The increment cannot overflow, as floats near the int limits have no fraction.
  if (rest > 0.5f || (rest == 0.5f && count % 2 != 0)) ++count;
  return count;
}

// A new category counts as untimed until it is listed here.
bool IsTimed(BonusPresentCategory category) {
  switch (category) {
    case BonusPresentCategory::PointUp:
    case BonusPresentCategory::PlayerPower:
    case BonusPresentCategory::Critical:
    case BonusPresentCategory::CompanionAttackSpeed:
      return true;
    default:
      return false;
  }
}

InfiniteFloat ImmediatelyEarnedPoints(BonusPresentCategory category, int stage, float value) {
  switch (category) {
    case BonusPresentCategory::ImmediatelyEarnPoints:
      return GameLogic::BonusImmediatelyEarnPoints(stage, value);
    case BonusPresentCategory::ImmediatelyEarnPointsExcludingMagnification:
      return GameLogic::BonusImmediatelyEarnPointsExcludingMagnification(stage, value);
    default:
      return InfiniteFloat::Zero();
  }
}

RouletteSettlement SettleRouletteCostumes(BonusPresentCategory category, bool isNewHeadgear, bool isNewCostume) {
  constexpr int headgearGems = Const::RouletteCostumeHeadgearToGameMoneyCount;
  constexpr int costumeGems = Const::RouletteCostumeToGameMoneyCount;
  switch (category) {
    case BonusPresentCategory::RouletteCostumeHeadgear:
      // A single part gives either the item or its gems, never both, and the flag for the other
      // part is ignored.
      return isNewHeadgear ? RouletteSettlement{.addHeadgear = true} : RouletteSettlement{.gameMoney = headgearGems};
    case BonusPresentCategory::RouletteCostume:
      return isNewCostume ? RouletteSettlement{.addCostume = true} : RouletteSettlement{.gameMoney = costumeGems};
    case BonusPresentCategory::RouletteCostumeSet:
      // Both parts new must be tested first; otherwise the next test would match, drop the costume
      // and pay gems instead.
      if (isNewHeadgear && isNewCostume) return {.addHeadgear = true, .addCostume = true};
      // Exactly one part new: it is added, and the gems go by the kind of the new part.
      if (isNewHeadgear) return {.addHeadgear = true, .gameMoney = headgearGems};
      if (isNewCostume) return {.addCostume = true, .gameMoney = costumeGems};
      // With neither part new, the set pays the gems of both parts together.
      return {.gameMoney = headgearGems + costumeGems};
    default:
      return {};
  }
}

}  // namespace BonusPresentRules

}  // namespace qv
