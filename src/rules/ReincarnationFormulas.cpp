/*
 * Computes the economy around a prestige: the points it pays, the stages it skips, the prices,
 * sale values and bonuses of accessories, and the planter's growth. Amounts that can outgrow a
 * float are carried as InfiniteFloat and mostly floored at the end. Registered modifiers enter
 * through the registry's stores and getters, so those results change as sources come and go. The
 * draw price feeds the sale value, the ownership bonus and the planter cost, while the level price
 * is cached and feeds the daily bonuses.
 */
#include "rules/ReincarnationFormulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/types/Const.h"
#include "rules/EnemyFormulas.h"
#include "rules/FormulaCache.h"
#include "rules/GameLogicConstants.h"
#include "rules/PowerTable.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"

namespace qv::GameLogic {

namespace {

InfiniteFloat H(float x) { return InfiniteFloat::CreateInstance(x, 0); }

// One band of reincarnation-point growth: beyond `from` stages past the reincarnable stage, at most `cap`
// stages count, each block of five growing by `growth`. The second and third bands are capped at their
// thresholds, the later ones at their widths; the last one is open.
struct PointBand {
  int from;
  int cap;
  float growth;
};

// Marks a band without a cap. It has to be tested before std::min is applied: taken as a real cap,
// -1 would hold the stage count below zero and the last band would never grow.
constexpr int kOpen = -1;
// ReincarnationPoint pairs entry n with PointPowers::bands[n], so both lists must keep the same
// order, length and growth factors.
constexpr std::array<PointBand, 8> kPointBands{{
    {REINCARNATION_2_FACTOR_STAGE, REINCARNATION_3_FACTOR_STAGE, REINCARNATION_POINT_MAGNIFICATION_2},
    {REINCARNATION_3_FACTOR_STAGE, REINCARNATION_4_FACTOR_STAGE, REINCARNATION_POINT_MAGNIFICATION_3},
    {REINCARNATION_4_FACTOR_STAGE, REINCARNATION_5_FACTOR_STAGE - REINCARNATION_4_FACTOR_STAGE,
     REINCARNATION_POINT_MAGNIFICATION_4},
    {REINCARNATION_5_FACTOR_STAGE, REINCARNATION_6_FACTOR_STAGE - REINCARNATION_5_FACTOR_STAGE,
     REINCARNATION_POINT_MAGNIFICATION_5},
    {REINCARNATION_6_FACTOR_STAGE, REINCARNATION_7_FACTOR_STAGE - REINCARNATION_6_FACTOR_STAGE,
     REINCARNATION_POINT_MAGNIFICATION_6},
    {REINCARNATION_7_FACTOR_STAGE, REINCARNATION_8_FACTOR_STAGE - REINCARNATION_7_FACTOR_STAGE,
     REINCARNATION_POINT_MAGNIFICATION_7},
    {REINCARNATION_8_FACTOR_STAGE, REINCARNATION_9_FACTOR_STAGE - REINCARNATION_8_FACTOR_STAGE,
     REINCARNATION_POINT_MAGNIFICATION_8},
    {REINCARNATION_9_FACTOR_STAGE, kOpen, REINCARNATION_POINT_MAGNIFICATION_9},
}};

// The growth factors' powers, kept across calls (the daily-bonus search asks for hundreds of stages).
struct PointPowers {
  PowerTable first{REINCARNATION_POINT_MAGNIFICATION};
  std::array<PowerTable, 8> bands{
      PowerTable(REINCARNATION_POINT_MAGNIFICATION_2), PowerTable(REINCARNATION_POINT_MAGNIFICATION_3),
      PowerTable(REINCARNATION_POINT_MAGNIFICATION_4), PowerTable(REINCARNATION_POINT_MAGNIFICATION_5),
      PowerTable(REINCARNATION_POINT_MAGNIFICATION_6), PowerTable(REINCARNATION_POINT_MAGNIFICATION_7),
      PowerTable(REINCARNATION_POINT_MAGNIFICATION_8), PowerTable(REINCARNATION_POINT_MAGNIFICATION_9),
  };
  PowerTable gacha{m_REINCARNATION_ACCESSORY_GACHA_COST_MAGNIFICATION};
  PowerTable gachaExtra{m_OWN_REINCARNATION_ACCESSORY_ADD_MAGNIFICATION_1};
};

// The tables are built on the first call and then shared by every caller for the life of the
// program.
PointPowers& Powers() {
  static PointPowers powers;
  return powers;
}

}  // namespace

// ---- Reincarnation and stage skip ----

InfiniteFloat ReincarnationPoint(int stage, int dailyBonusCount) {
  PointPowers& powers = Powers();
  // Days count only beyond the minimum, and the result stays between 0 and the maximum.
  const int d =
      std::min(REINCARNATION_POINT_DAY_BONUS_MAX, std::max(dailyBonusCount - REINCARNATION_POINT_DAY_BONUS_MIN, 0));
  // Stages past the first reincarnable one; the clamp makes any earlier stage count as 0.
  const int a = std::max(0, stage - Const::ReincarnableStageCount);
  const int B = Const::ReincarnableStageBlockSize;
  // The block count is a whole-number division, but the day bonus may be fractional. The cast
  // drops the fraction of their sum, so a day bonus of 0.6 adds nothing and one of 1.2 adds a
  // single power.
  const int e = static_cast<int>(m_REINCARNATION_POINT_DAY_BONUS_MAGNIFICATION * static_cast<float>(d) +
                                 static_cast<float>(std::min(REINCARNATION_2_FACTOR_STAGE, a) / B + 1));
  // The linear factor rises by one every two blocks: with B = 5 and a = 23 it is 23 / 10 + 1 = 3.
  InfiniteFloat p = static_cast<float>(a / (2 * B) + 1) * powers.first.Pow(e);
  for (std::size_t n = 0; n < kPointBands.size(); ++n) {
    const PointBand& band = kPointBands[n];
    const int x = band.cap == kOpen ? a - band.from : std::min(band.cap, a - band.from);
    // Without the clamp, a band not yet reached would give a negative exponent and shrink the
    // points; with it the exponent is 0.
    p = p * powers.bands[n].Pow(std::max(0, x) / B);
  }
  // The registered multiplier comes before the two additions below, so it does not scale the flat
  // points per block.
  p = p * ReincarnationPointMagnification();
  p = p + m_REINCARNATION_POINT_MAGNIFICATION_STAGEBLOCK * static_cast<float>(a / B);
  p = p + static_cast<float>((a / B) * 2);
  return p.Floor();
}

// The entries are summed before flooring, so fractions of several sources add up: 1.6 and 1.6 give
// 3, not 2.
InfiniteFloat PointAfterReincarnationCount() {
  const HugeStore& store = Stores().pointAfterReincarnationDictionary;
  if (store.Empty()) return InfiniteFloat::Zero();
  return CalcSum(store).Floor();
}

int StageSkipCount() { return CalcSum(Stores().stageSkipDictionary); }

// Each level raises the growth by 0.24 but may add at most 50 stages to the level before. With
// 1100 cleared at stage 2000, x is 300: level 1 gives 310, level 2 is held to 360 and level 3 to
// 410. A skipLevel of 1 or less gives the level 1 result.
int StageSkipCount(int stage, int clearedStageCount, int skipLevel) {
  const double x = (static_cast<double>(clearedStageCount) - 50.0) / 3.5;
  const double reachable = static_cast<double>(stage) - 30.0;
  // The bound is applied before the conversion, so an extreme cleared count cannot overflow the int.
  const auto skipAt = [&](double growth) {
    // The minimum of 10 is applied last and so wins over the reachable bound: at stage 35 that
    // bound is 5, yet the result is 10.
    return static_cast<int>(std::max(10.0, std::min(reachable, std::trunc(x * growth) + 10.0)));
  };
  long long skip = skipAt(1.0);
  for (int level = 2; level <= skipLevel; ++level) {
    skip = std::min<long long>(skipAt(1.0 + 0.24 * static_cast<double>(level - 1)), skip + 50);
  }
  return static_cast<int>(skip);
}

int StageSkipNextUpgradableStage(int level) { return 100 * level + 100; }

int StageSkipUpgradeCost(int level) { return 25 * level; }

InfiniteFloat StageTotalPoint(int stage) {
  return EnemyPoint(stage) * 100 / static_cast<float>(Const::PhasePointEnemy) + BossPoint(stage);
}

// The given stage itself is not counted: stage 4 adds up stages 1 to 3, and stage 1 or below gives
// Zero.
InfiniteFloat SkipPointAfterReincarnationCount(int stage) {
  InfiniteFloat sum = InfiniteFloat::Zero();
  for (int s = 1; s < stage; ++s) sum = sum + StageTotalPoint(s);
  return sum;
}

// ---- Accessories ----

InfiniteFloat ReincarnationAccessoryGachaCost(int count) {
  PointPowers& powers = Powers();
  // Prices the next draw for someone who has `count`, so a count of 0 uses n = 1.
  const int n = count + 1;
  InfiniteFloat c = static_cast<float>(n) * powers.gacha.Pow(n);
  if (count >= m_OWN_REINCARNATION_ACCESSORY_FACTOR_COUNT_1) {
    // At the threshold itself the exponent is already 1, so the extra growth starts with that very
    // draw.
    c = c * powers.gachaExtra.Pow(n - m_OWN_REINCARNATION_ACCESSORY_FACTOR_COUNT_1);
  }
  return c.Floor();
}

InfiniteFloat ReincarnationAccessory(const ReincarnationAccessoryData& data, int level) {
  return H(data.defaultMagnification + data.magnification * static_cast<float>(level - 1));
}

// The cache key holds only the id, level and upCount. Both factors must therefore be fixed for an
// id, or a call would get the price computed for other factors.
InfiniteFloat ReincarnationAccessoryCost(int id, float lvUpRate, float lvMagnification, int level, int upCount) {
  return GetCache(ToCacheKey(CacheCategory::ReincarnationAccessoryCost, id), ToCacheKey(level, upCount), [=] {
    const InfiniteFloat base = H(m_REINCARNATION_ACCESSORY_GACHA_COST_MAGNIFICATION * lvMagnification);
    // The odd levels' extra half step uses the plain factor, not the row's.
    const double halfStep = std::sqrt(static_cast<double>(m_REINCARNATION_ACCESSORY_GACHA_COST_MAGNIFICATION));
    InfiniteFloat sum = InfiniteFloat::Zero();
    // base to the power k / 2, carried from one level to the next: the same products Pow makes, once each.
    int exponent = level / 2;
    InfiniteFloat power = base.Pow(exponent);
    int i = 0;
    // The body runs before the test, so one level is priced even when upCount is 0 or less.
    do {
      const int k = level + i;
      if (k / 2 != exponent) {
        // The exponent rises by one every second level, so one multiplication is enough. From
        // level 3 with upCount 2, k = 3 uses base to the 1 and k = 4 base to the 2.
        power = exponent >= 1 ? power * base : base.Pow(k / 2);
        exponent = k / 2;
      }
      InfiniteFloat t = power;
      // True for odd k, where the whole-number division loses a half: for k = 5, 2.5 is above 2.
      if (static_cast<float>(k) * 0.5f > static_cast<float>(k / 2)) t = t * halfStep;
      t = static_cast<float>(k) * t;
      t = t * lvUpRate;
      // Flooring each level separately makes a bulk upgrade cost the same as its single steps.
      sum = sum + t.Floor();
      ++i;
    } while (i < upCount);
    return sum;
  });
}

InfiniteFloat SellReincarnationAccessory(int id, float lvUpRate, float lvMagnification, int level, int count) {
  const InfiniteFloat upgrades =
      level - 1 > 1 ? ReincarnationAccessoryCost(id, lvUpRate, lvMagnification, 1, level - 1) : InfiniteFloat::One();
  // Passing count - 1 gives the price of the latest draw, not of the next one.
  const InfiniteFloat draw = ReincarnationAccessoryGachaCost(count - 1);
  return ((upgrades + draw) * SELL_REINCARNATION_ACCESSORY_RATE).Floor();
}

int SellReincarnationAccessoryCost(InfiniteFloat reincarnationPoint) {
  constexpr float L = SELL_REINCARNATION_ACCESSORY_COST_LIMIT;
  constexpr float R = SELL_REINCARNATION_ACCESSORY_COST_RATE;
  // Checked before the division below, so a huge point total is never converted to int.
  if (reincarnationPoint > L * R - L) return static_cast<int>(L);
  return static_cast<int>(R) + (reincarnationPoint / R).FloorToInt();
}

InfiniteFloat OwnReincarnationAccessoryBonus(int count) {
  // No accessory gives Zero; from the first one on, the result includes the leading 1.
  if (count <= 0) return InfiniteFloat::Zero();
  const float factor = m_OWN_REINCARNATION_ACCESSORY_BONUS_DEFUALT +
                       m_OWN_REINCARNATION_ACCESSORY_BONUS_MAGNIFICATION * static_cast<float>(count);
  return 1.0f + factor * ReincarnationAccessoryGachaCost(count);
}

// The accessory's effect is read as a stage number: an effect of 30.7 takes the enemy points of
// stage 30.
InfiniteFloat ReincarnationAccessoryToPointAfterReincarnationCount(const ReincarnationAccessoryData& data, int level) {
  return DefaultEnemyPoint(ReincarnationAccessory(data, level).FloorToInt()) * Const::ReincarnationAccessoryPointAfter;
}

InfiniteFloat GainDailyBonusPointViaLevel(const ReincarnationAccessoryData& data, int level) {
  if (level < 1) {
    throw std::invalid_argument("daily-bonus points of accessory " + std::to_string(data.id) +
                                " need a level of 1 or more, not " + std::to_string(level));
  }
  // At level 1 this prices level 0, which comes to zero because the level is a factor of the
  // price.
  const InfiniteFloat lastLevelCost =
      ReincarnationAccessoryCost(data.id, data.lvUpRate, data.lvMagnification, level - 1, 1);
  // The stage tried before the first one whose reincarnation points exceed the last level's price (the first
  // stage when that one already does, the last stage below the limit when none does).
  constexpr int kFirst = 30;
  constexpr int kStep = 5;
  int found = kFirst;
  for (int s = kFirst; s < Const::StageLimitMax; s += kStep) {
    // These points include the registered multiplier, so the stage found can move with the active
    // modifiers. A result kept by accessory and level alone would go stale.
    if (ReincarnationPoint(s, 1) > lastLevelCost) break;
    found = s;
  }
  // Grows by ten stages for each tenfold level: level 1 adds 0 and level 50 adds 16, so with found
  // = 30 the latter reads stage 56.
  const int levelStages = static_cast<int>(std::trunc(10.0 * std::log10(static_cast<double>(level))));
  return DefaultEnemyPoint(found + levelStages + 10);
}

// Takes the price of the step from level + 1 and divides it by a divisor that grows by 0.1 per
// level; the result is not floored.
InfiniteFloat GainBonusReincarnationPointViaLevel(const ReincarnationAccessoryData& data, int level) {
  return ReincarnationAccessoryCost(data.id, data.lvUpRate, data.lvMagnification, level + 1, 1) /
         (static_cast<float>(level) * 0.1f + m_REINCARNATION_ACCESSORY_DAILY_BONUS_MAGNIFICATION);
}

// ---- Planter ----

float ReincarnationPlantLevelUpInterval(int level) {
  // In float from the start: a long-grown planter cannot overflow the seconds.
  return std::min(Const::PlanterIntervalTimeLimit, static_cast<float>(level - 1) * 3600.0f);
}

// Level 1 gives 1. The first 25 steps, up to level 26, multiply by 1.81 and later ones by 1.8;
// from level 122 each step also takes 0.98, leaving about 1.764. The limits 25 and 26 belong
// together: moving one alone would skip or double a step.
InfiniteFloat ReincarnationPlantBonus(int level) {
  return H(1.81f).Pow(std::min(level - 1, 25)) * H(1.8f).Pow(std::max(level - 26, 0)) *
         H(0.98f).Pow(std::max(level - 121, 0));
}

// Level 1 costs the draw price at a count of 51. The steps up to level 27 multiply by 2.4 and
// later ones by 1.32, so level 30 has 26 of the first and 3 of the second.
InfiniteFloat ReincarnationPlantCost(int level) {
  return (ReincarnationAccessoryGachaCost(51) * H(2.4f).Pow(std::min(level - 1, 26)) *
          H(1.32f).Pow(std::max(level - 27, 0)))
      .Floor();
}

}  // namespace qv::GameLogic
