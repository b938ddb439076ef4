/*
 * Builds stage-based hit points, points and timings from one root, the unmodified hit points of a
 * stage. That value comes from a product over growth bands and is cached; the point formulas, the
 * boss values and the sub-enemy values are derived from it on each call. Registered power-ups join
 * only in the derived steps, since a modifier inside the cached value would outlive its power-up.
 * Rounding happens at chosen steps, so moving a Floor changes later results. Rewards for damage
 * combine both chains: the share of hit points removed times the points of that enemy.
 */
#include "rules/EnemyFormulas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/types/Const.h"
#include "rules/FormulaCache.h"
#include "rules/GameLogicConstants.h"
#include "rules/PowerTable.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"

namespace qv::GameLogic {

namespace {

// One band of enemy hit-point growth: from the stage after `from` up to `to`, growing by `growth` per stage.
struct HpBand {
  int from;
  int to;
  float growth;
};

// Bands 2 to 10; band 1 (up to stage 45) and band 11 (beyond 2000) are open at one end.
constexpr std::array<HpBand, 9> kHpBands{{
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_1, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_2, ENEMY_HP_MAGNIFICATION_2},
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_2, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_3, ENEMY_HP_MAGNIFICATION_3},
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_3, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_4, ENEMY_HP_MAGNIFICATION_4},
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_4, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_5, ENEMY_HP_MAGNIFICATION_5},
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_5, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_6, ENEMY_HP_MAGNIFICATION_6},
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_6, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_7, ENEMY_HP_MAGNIFICATION_7},
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_7, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_8, ENEMY_HP_MAGNIFICATION_8},
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_8, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_9, ENEMY_HP_MAGNIFICATION_9},
    {ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_9, ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_10, ENEMY_HP_MAGNIFICATION_10},
}};

// The growth factors' powers, kept across calls: every band multiplies its own power on in band order.
struct HpPowers {
  PowerTable first{ENEMY_HP_MAGNIFICATION_1};
  // Entry n serves kHpBands[n], so both lists need the same bands in the same order.
  std::array<PowerTable, 9> bands{
      PowerTable(ENEMY_HP_MAGNIFICATION_2), PowerTable(ENEMY_HP_MAGNIFICATION_3), PowerTable(ENEMY_HP_MAGNIFICATION_4),
      PowerTable(ENEMY_HP_MAGNIFICATION_5), PowerTable(ENEMY_HP_MAGNIFICATION_6), PowerTable(ENEMY_HP_MAGNIFICATION_7),
      PowerTable(ENEMY_HP_MAGNIFICATION_8), PowerTable(ENEMY_HP_MAGNIFICATION_9), PowerTable(ENEMY_HP_MAGNIFICATION_10),
  };
  PowerTable last{ENEMY_HP_MAGNIFICATION_11};
};

// The tables live until the process ends, longer than the formula cache, which belongs to the
// engine. That is sound because they depend on constants alone.
HpPowers& Powers() {
  static HpPowers powers;
  return powers;
}

InfiniteFloat CalcDefaultEnemyHP(int stage) {
  HpPowers& powers = Powers();
  // Stages up to 45 use only this factor: stage 10 gives 20 × 1.7^10.
  InfiniteFloat v = ENEMY_HP_DEFULAT * powers.first.Pow(std::min(ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_1, stage));
  for (std::size_t n = 0; n < kHpBands.size(); ++n) {
    const HpBand& band = kHpBands[n];
    // The exponent is the number of stages spent inside the band, from 0 to its full width. At
    // stage 310 the first entry contributes 255 steps, the second 10 and the rest 0.
    v = v * powers.bands[n].Pow(std::max(0, std::min(band.to - band.from, stage - band.from)));
  }
  v = v * powers.last.Pow(std::max(0, stage - ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_10));
  return v.Floor();
}

// Stores of the registry read here as plain products and sums.
const PowerUpStores& S() { return Stores(); }

}  // namespace

// ---- Hit points ----

InfiniteFloat DefaultEnemyHP(int stage) {
  // Stage 1 is set by hand; the formula would give 20 × 1.7 = 34.
  if (stage == 1) return InfiniteFloat::CreateInstance(12.0f, 0);
  // The key is the stage alone, so the calculation must not read anything else that can change.
  return GetCache(CacheCategory::EnemyHP, ToCacheKey(stage), [stage] { return CalcDefaultEnemyHP(stage); });
}

float enemyHpFactorViaStage(int stage) {
  if (stage > ENEMY_HP_FACTOR_LEVEL) return static_cast<float>(stage - ENEMY_HP_FACTOR_LEVEL) * 0.15f + 1.0f;
  return 1.0f;
}

InfiniteFloat EnemyHP(int stage) {
  return (DefaultEnemyHP(stage) * EnemyHPMagnification()) * enemyHpFactorViaStage(stage);
}

InfiniteFloat EnemyHPExcludingActiveSkill(int stage) { return DefaultEnemyHP(stage) * enemyHpFactorViaStage(stage); }

// The registered hit-point modifier is already included through EnemyHP. Without one, stage 1
// gives 12 × 0.33 = 3.96, rounded down to 3.
InfiniteFloat SubEnemyHP(int stage) { return (EnemyHP(stage) * SUB_ENEMY_HP_RATE).Floor(); }

float BossFactorViaStage(int stage) {
  // The base cycles every five stages: 5.5, 6, 6.5, 7, 7.5, then 5.5 again at stage 6.
  float f = BOSS_HP_UPGRADE_5_RATE * static_cast<float>((stage - 1) % 5 + 1) + BOSS_HP_UPGRADE_DEFAULT;
  if (stage > BOSS_HP_FACTOR_LEVEL_5) {
    f = f - 1.0f;
    f = f + static_cast<float>(stage - BOSS_HP_FACTOR_LEVEL_5) * 0.001f;
  } else {
    // The four ramps overlap, so the slopes add up: 0.2 per stage after 250, −0.05 after 310, 0.03
    // after 400 and −0.08 after 500. Stage 500 gives 7.5 + 50 − 47.5 + 8 = 18.
    const float a = stage > BOSS_HP_FACTOR_LEVEL_1 ? static_cast<float>(stage - BOSS_HP_FACTOR_LEVEL_1) * 0.2f : 0.0f;
    const float b = stage > BOSS_HP_FACTOR_LEVEL_2 ? static_cast<float>(stage - BOSS_HP_FACTOR_LEVEL_2) * -0.25f : 0.0f;
    const float c = stage > BOSS_HP_FACTOR_LEVEL_3 ? static_cast<float>(stage - BOSS_HP_FACTOR_LEVEL_3) * 0.08f : 0.0f;
    const float d = stage > BOSS_HP_FACTOR_LEVEL_4 ? static_cast<float>(stage - BOSS_HP_FACTOR_LEVEL_4) * -0.11f : 0.0f;
    f = f + a;
    f = f + b;
    f = f + c;
    f = f + d;
  }
  // The lower bound matters late in the ramps: at stage 800 the sum is 7.5 + 110 − 122.5 + 32 − 33
  // = −6, which becomes 4.
  return std::max(f, 4.0f);
}

InfiniteFloat BossHP(int stage, float magnification) {
  return ((BossFactorViaStage(stage) * DefaultEnemyHP(stage)) * magnification) * enemyHpFactorViaStage(stage);
}

// ---- Points ----

InfiniteFloat DefaultEnemyPoint(int stage) {
  if (stage == 1) return InfiniteFloat::One();
  const float rate =
      ENEMY_POINT_DEFULAT + ENEMY_POINT_UPGRADE_RATE * static_cast<float>(std::min(stage, ENEMY_POINT_UPGRADE_LIMIT));
  // The rate stops rising at stage 100, at 0.075; from there on points follow hit points and the
  // stage factor.
  InfiniteFloat p = DefaultEnemyHP(stage) * rate;
  p = p * enemyPointFactorViaStage(stage);
  // Adding 0.5 before Floor rounds to the nearest whole number. Stage 2: 57 × 0.0309 + 0.5 is
  // about 2.26, giving 2.
  p = p + ENEMY_POINT_CORRECTION;
  return p.Floor();
}

float enemyPointFactorViaStage(int stage) {
  const float factor =
      stage > ENEMY_POINT_FACTOR_LEVEL ? static_cast<float>(stage - ENEMY_POINT_FACTOR_LEVEL) * 0.25f + 1.0f : 1.0f;
  // The second ramp is added to the first, which keeps rising: 373.5 at stage 1800, then 373.75 +
  // 1.5 = 375.25 at 1801.
  return factor + static_cast<float>(std::max(0, stage - ENEMY_POINT_FACTOR_UP_STAGE)) * 1.5f;
}

InfiniteFloat EnemyPoint(int stage) { return (DefaultEnemyPoint(stage) * EnemyPointMagnification()).Floor(); }

InfiniteFloat EnemyPointExcludingActiveSkill(int stage) {
  return (DefaultEnemyPoint(stage) * EnemyPointMagnificationExcludingActiveSkill()).Floor();
}

InfiniteFloat SubEnemyPoint(int stage) {
  const InfiniteFloat t = (EnemyPoint(stage) * SUB_ENEMY_POINT_RATE).Floor();
  // Fewer than 5 points would round down to 0 here, hence the minimum.
  return t > InfiniteFloat::One() ? t : InfiniteFloat::One();
}

InfiniteFloat BonusEnemyPoint(int stage) {
  // Starts from the default points, not EnemyPoint, so the modifiers are applied before the single
  // final rounding.
  return (((DefaultEnemyPoint(stage) * ENEMY_POINT_BONUS_RATE) * EnemyPointMagnification()) *
          CalcMagnification(S().bonusEnemyPointMagnificationDictionary))
      .Floor();
}

InfiniteFloat SubBonusEnemyPoint(int stage) { return (BonusEnemyPoint(stage) / 3.0f).Floor(); }

// EnemyPoint already carries the enemy-point modifier, so BossPoint ends up with that one and the
// boss-point modifier multiplied together.
InfiniteFloat DefaultBossPoint(int stage) { return BossFactorViaStage(stage) * EnemyPoint(stage); }

InfiniteFloat DefaultBossPointExcludingActiveSkill(int stage) {
  return BossFactorViaStage(stage) * EnemyPointExcludingActiveSkill(stage);
}

InfiniteFloat BossPoint(int stage) { return (DefaultBossPoint(stage) * BossPointMagnification()).Floor(); }

InfiniteFloat BossPointExcludingActiveSkill(int stage) {
  return (DefaultBossPointExcludingActiveSkill(stage) * BossPointMagnificationExcludingActiveSkill()).Floor();
}

bool EnemyDamagePoint(int stage, BulletOwner bulletOwner, EnemyType enemyType, InfiniteFloat damage,
                      InfiniteFloat& result, bool& isSkill) {
  const InfiniteFloat one = InfiniteFloat::One();
  InfiniteFloat m = CalcMagnification(S().enemyDamagePointMagnificationDictionary);
  isSkill = m > one;  // before the hero's own share joins
  if (bulletOwner == BulletOwner::Player) {
    // The hero's modifier adds only its excess over 1: shared 1.5 and hero 1.2 give 1.7, not 1.8.
    m = m + (CalcMagnification(S().enemyDamagePointMiboMagnificationDictionary) - one);
  }
  if (m <= one) {
    result = InfiniteFloat::Zero();
    return false;
  }
  InfiniteFloat share;
  InfiniteFloat points;
  switch (enemyType) {
    case EnemyType::Boss:
    case EnemyType::Companion:
      // With magnification 1 the boss row's own factor stays out of the share, so a boss with a
      // larger factor yields more points over its whole hit points.
      share = damage / BossHP(stage, 1.0f);
      points = BossPoint(stage);
      break;
    case EnemyType::Bonus:
      share = damage / DefaultEnemyHP(stage);
      points = BonusEnemyPoint(stage);
      break;
    // Sub-enemies land here too and are measured against a normal enemy's hit points and points.
    default:
      share = damage / DefaultEnemyHP(stage);
      points = EnemyPoint(stage);
      break;
  }
  // Damage 30 against 120 hit points, with 8 points and a modifier of 1.5, earns 0.25 × 8 × 1.5 =
  // 3.
  result = ((share * points) * m).Floor();
  if (result < one) result = one;
  return true;
}

// ---- Other values ----

InfiniteFloat BombAttack(InfiniteFloat maxEnemyHp) { return maxEnemyHp * BOMB_ATTACK_RATE; }

float EnemyInterval(float time) {
  // Starts at 0.3 for time 0 and reaches the cap after about 62 seconds. time must not be
  // negative, as a negative base with a fractional exponent gives NaN.
  return std::min(std::pow(time, ENEMY_INTERVAL_UP_MAGNIFICATION) / ENEMY_INTERVAL_UP_PER + ENEMY_INTERVAL_DEFAULT,
                  ENEMY_INTERVAL_MAX);
}

float SubEnemyInterval(int enemyCount) {
  // Linear and without a cap: 0.3 seconds with none present, 3.3 with two.
  return SUB_ENEMY_INTERVAL_UP_MAGNIFICATION * static_cast<float>(enemyCount) + SUB_ENEMY_INTERVAL_DEFAULT;
}

float BossBattleTime() { return BossBattleTime(Const::BossBattleTime); }

float BossBattleTime(float battleTime) { return battleTime + CalcSum(S().bossBattleTimeMagnificationDictionary); }

float BossSpeed() { return BossSpeed(1.0f); }

float BossSpeed(float bossSpeed) {
  // With no entries the given speed comes back unchanged.
  for (const auto& entry : S().bossSpeedMagnificationDictionary) bossSpeed *= entry.second;
  return bossSpeed;
}

}  // namespace qv::GameLogic
