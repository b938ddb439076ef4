/*
 * Turns levels into the hero's attack, skill values, prices and times. Base attack and price sums
 * are computed through GetCache from constants and arguments alone; registry modifiers are applied
 * outside the cached lambdas, so a power-up change cannot leave a stale number behind.
 * DefaultPlayerAttack builds on DefaultPlayerAttackCost, PlayerAttack adds the companions' share
 * on top, and the six skill prices differ only in what they pass to SkillCost.
 */
#include "rules/PlayerFormulas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/types/Const.h"
#include "rules/FormulaCache.h"
#include "rules/GameLogicConstants.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"

namespace qv::GameLogic {

namespace {

// A float as a huge number at power index 0.
InfiniteFloat H(float x) { return InfiniteFloat::CreateInstance(x, 0); }

// Shared shape of the six skill prices: the step from level n to n + 1 costs Floor(U × M^(n + k) × (n + 1)).
// The running base is multiplied on from step to step rather than raised again.
InfiniteFloat SkillCost(CacheCategory category, float M, int k, float U, int level, int upCount) {
  // M, k and U are not part of the key, so a category must stay tied to one set of them; two
  // prices sharing a category would read each other's results.
  return GetCache(category, ToCacheKey(level, upCount), [=] {
    // From level 3 with k = 2 and upCount = 2, b starts at M^5 × U; the first pass adds Floor(b ×
    // 4), the second Floor(b × M × 5).
    InfiniteFloat b = H(M).Pow(level + k) * U;
    InfiniteFloat sum = InfiniteFloat::Zero();
    int i = 0;
    // The body runs before the test, so an upCount of zero or less is priced as one level.
    // Flooring happens per step, not once on the total.
    do {
      sum = sum + (b * static_cast<float>(level + i + 1)).Floor();
      b = b * M;
      ++i;
    } while (i < upCount);
    return sum;
  });
}

// A skill value: the float computed at the level, zero when the skill is not learnt.
InfiniteFloat SkillValue(int level, float value) { return level == 0 ? InfiniteFloat::Zero() : H(value); }

}  // namespace

// ---- Hero attack and price ----

InfiniteFloat DefaultPlayerAttack(int level) {
  return GetCache(CacheCategory::PlayerAttack, ToCacheKey(level), [level] {
    InfiniteFloat a = H(PLAYER_ATTACK_MAGNIFICATION).Pow(level) - 1.0f;
    // The two down-rate exponents add up to level - 1: the first stops growing at
    // PLAYER_ATTACK_DOWN_LEVEL_2 and the second takes the rest. Three levels above that threshold
    // they are the threshold itself and 2; at level 1 both are 0 for a positive threshold.
    a = a * H(PLAYER_ATTACK_DOWN_RATE_1).Pow(std::min(PLAYER_ATTACK_DOWN_LEVEL_2, level - 1));
    a = a * H(PLAYER_ATTACK_DOWN_RATE_2).Pow(std::max(0, level - PLAYER_ATTACK_DOWN_LEVEL_2 - 1));
    // Attack scales with the price of the step that led to this level, so changing the price curve
    // changes attack too. This is a GetCache call made while another one is computing, which the
    // cache must allow.
    a = a * DefaultPlayerAttackCost(level - 1, 1);
    a = a / PLAYER_ATTACK_DEFAULT_DIVISION;
    return a.Floor();
  });
}

// DefaultPlayerAttack returns an InfiniteFloat, so this selects the overload below instead of
// calling itself.
InfiniteFloat PlayerAttack(int level) { return PlayerAttack(DefaultPlayerAttack(level)); }

InfiniteFloat PlayerAttack(InfiniteFloat power) {
  // The companions' share is added after the multiplication, so the hero's modifiers do not scale
  // it. The floor covers the whole sum, letting fractions of both parts combine.
  return (power * PlayerAttackMagnification() + CompanionToPlayerPower()).Floor();
}

InfiniteFloat PlayerAttackExcludingActiveSkill(int level) {
  return (DefaultPlayerAttack(level) * PlayerAttackMagnificationExcludingActiveSkill()).Floor();
}

InfiniteFloat CompanionToPlayerPower() {
  InfiniteFloat power = InfiniteFloat::Zero();
  for (int companion = 1; companion <= 5; ++companion) {
    power = power + CompanionToPlayerMagnification(companion) * GetCompanionPower(companion);
  }
  return power;
}

InfiniteFloat DefaultPlayerAttackCost(int level, int upCount) {
  return GetCache(CacheCategory::PlayerAttackCost, ToCacheKey(level, upCount), [level, upCount] {
    const InfiniteFloat m = H(PLAYER_ATTACK_COST_MAGNIFICATION);
    InfiniteFloat b = PLAYER_ATTACK_COST_DEFAULT * m.Pow(level);
    InfiniteFloat sum = InfiniteFloat::Zero();
    int i = 0;
    do {
      const int n = level + i;
      // Both divisions are on integers. The multiplier is 1 for n = 0 to 9, 2 for 10 to 19 and so
      // on, and the addend grows by one every second level: n = 13 gives b × 2 + 7.
      InfiniteFloat t = b * static_cast<float>(n / 10 + 1);
      t = t + static_cast<float>((n + 1) / 2);
      sum = sum + t.Floor();
      // The extra terms go into t, not b, so b stays the pure power that the next level continues
      // from.
      b = b * m;
      ++i;
    } while (i < upCount);
    return sum;
  });
}

InfiniteFloat PlayerAttackCost(int level, int upCount) {
  // A modifier can bring back a fraction, so the already whole base price is floored again.
  return (DefaultPlayerAttackCost(level, upCount) * PlayerUpgradeCostMagnification()).Floor();
}

// ---- Skill values ----

InfiniteFloat PlayerBuffSkillPowerUp(int level) {
  const float L = static_cast<float>(level);
  // Level 1 gives 2.05 and level 10 gives 2.5. Unlike point-up, no registry factor applies.
  return SkillValue(level, L * 0.05f + 2.0f);
}

InfiniteFloat PlayerBuffSkillPointUp(int level) {
  // Without this return, level 0 would still yield the constant 2.0 times the modifier.
  if (level == 0) return InfiniteFloat::Zero();
  const float L = static_cast<float>(level);
  return H(L * 0.2f + 2.0f) * SkillPointUpMagnification();
}

InfiniteFloat PlayerSkillMachineGun(int level) {
  if (level == 0) return InfiniteFloat::Zero();
  const float L = static_cast<float>(level);
  // Counting from L - 1 makes level 1 exactly 0.5 before the modifier; level 21 gives 1.0.
  return H((L - 1.0f) * 0.025f + 0.5f) * SkillMachineGunMagnification();
}

InfiniteFloat PlayerSkillLaser(int level) {
  if (level == 0) return InfiniteFloat::Zero();
  const float L = static_cast<float>(level);
  return H((L - 1.0f) * 0.05f + 2.0f) * SkillLaserMagnification();
}

InfiniteFloat PlayerSkillCutter(int level) {
  if (level == 0) return InfiniteFloat::Zero();
  const float L = static_cast<float>(level);
  // The rate is multiplied by L, not L - 1 as for the laser, so level 1 already includes one step
  // of it.
  return H(SKILL_CUTTER_DEFULAT + SKILL_CUTTER_UPRATE * L) * SkillCutterMagnification();
}

InfiniteFloat PlayerBuffSkillCritical(int level) {
  const float L = static_cast<float>(level);
  return SkillValue(level, SKILL_CRITICAL_DEFAULT + SKILL_CRITICAL_UPRATE * L);
}

// ---- Skill prices ----

InfiniteFloat PlayerBuffSkillPowerUpCost(int level, int upCount) {
  // The literal is k, the head start of the power: from level 0 the first price uses M^2 here, M^3
  // for point-up and cutter, and M^1 for machine gun and laser.
  return SkillCost(CacheCategory::PlayerBuffSkillPowerUpCost, BUFF_SKILL_POWER_UP_COST_MAGIFICATION, 2,
                   BUFF_SKILL_POWER_UP_COST_UPRATE, level, upCount);
}

InfiniteFloat PlayerBuffSkillPointUpCost(int level, int upCount) {
  return SkillCost(CacheCategory::PlayerBuffSkillPointUpCost, BUFF_SKILL_POINT_UP_COST_MAGIFICATION, 3,
                   BUFF_SKILL_POINT_UP_COST_UPRATE, level, upCount);
}

InfiniteFloat PlayerSkillMachineGunCost(int level, int upCount) {
  return SkillCost(CacheCategory::PlayerSkillMachineGunCost, SKILL_MACHINEGUN_COST_MAGIFICATION, 1,
                   SKILL_MACHINEGUN_COST_UPRATE, level, upCount);
}

InfiniteFloat PlayerSkillLaserCost(int level, int upCount) {
  return SkillCost(CacheCategory::PlayerSkillLaserCost, SKILL_LASER_COST_MAGIFICATION, 1, SKILL_LASER_COST_UPRATE,
                   level, upCount);
}

InfiniteFloat PlayerSkillCutterCost(int level, int upCount) {
  return SkillCost(CacheCategory::PlayerSkillCutterCost, SKILL_CUTTER_COST_MAGIFICATION, 3, SKILL_CUTTER_COST_UPRATE,
                   level, upCount);
}

InfiniteFloat PlayerBuffSkillCriticalCost(int level, int upCount) {
  return SkillCost(CacheCategory::PlayerBuffSkillCriticalUpCost, BUFF_SKILL_CRITICAL_COST_MAGNIFICATION, 2,
                   BUFF_SKILL_CRITICAL_COST_UPRATE, level, upCount);
}

// ---- Skill times ----

float SkillPowerUpEffectiveTime() {
  // The getter's result is added despite its name: a total of 5 makes the effect last 5 seconds
  // longer.
  return Const::SkillPowerUpEffectiveTime + SkillPowerUpEffectiveTimeMagnification();
}

float SkillPointUpEffectiveTime() {
  return Const::SkillPointUpEffectiveTime + SkillPointUpEffectiveTimeMagnification();
}

float SkillCriticalUpEffectiveTime() {
  return Const::SkillCriticalUpEffectiveTime + SkillCriticalUpEffectiveTimeMagnification();
}

float SkillCooldownTime(int id) {
  // Guards the array index below. The check is needed here because SkillCooldownTimeMagnification
  // accepts any id and falls back to the laser's store.
  if (id < 1 || id > static_cast<int>(skillCooldownInit.size())) {
    throw std::out_of_range("SkillCooldownTime: skill id " + std::to_string(id) + " is not one of 1 to 6");
  }
  return skillCooldownInit[static_cast<std::size_t>(id - 1)] + SkillCooldownTimeMagnification(id);
}

// ---- Shots ----

InfiniteFloat CriticalMagnification(InfiniteFloat power) {
  // Shares its name with the parameterless CriticalMagnification, which feeds the hit chance; this
  // one scales damage.
  const PowerUpStores& stores = Stores();
  return power * CRITICAL_MAGNIFICATION_RATE * stores.criticalDamageMagnification *
         CalcMagnification(stores.criticalDamageMagnificationDictionary);
}

InfiniteFloat LongTapShotPower(InfiniteFloat power) {
  return power * CalcMagnification(Stores().randomShotPowerUpMagnificationDictionary);
}

float LongTapShotRandomAngle() {
  return Const::ShotRandomAngle * CalcMagnification(Stores().longTapConcentratePercentageDictionary);
}

platform::Vector3 LongTapBulletVelocity(platform::Vector3 v) {
  return v * CalcMagnification(Stores().longTapBulletSpeedMagnificationDictionary);
}

float RandomShotAttackSpeed(float shotInterval) {
  // The factor scales the interval, not the rate: 0.5 halves the wait, so shots come twice as
  // often.
  return CalcMagnification(Stores().randomShotAttackSpeedMagnificationDictionary) * shotInterval;
}

}  // namespace qv::GameLogic
