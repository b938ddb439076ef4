/*
 * Folds the power-up registry's running values and keyed stores into single numbers. Strengths,
 * prices and points are mostly products, while chances, extra seconds and companion-to-hero shares
 * are mostly sums, so the caller has to know which kind it receives. The getters that exclude
 * active skills cannot use the ready-made product; they walk the keyed stores through MultiplyKept
 * and skip entries by the text of their key. Companion numbers and skill ids are mapped to their
 * stores by two small helpers.
 */
#include "rules/PowerUpMagnifications.h"

#include <stdexcept>
#include <string_view>

#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "rules/GameLogicConstants.h"
#include "rules/PowerUpRegistry.h"

namespace qv::GameLogic {
namespace {

// These texts are matched case-sensitively anywhere in a key, not just at its start. Renaming an
// executor so that its key gains or loses one of them changes what the excluding getters drop.
constexpr std::string_view kPlayerSkill = "PlayerSkill";
constexpr std::string_view kEnhancement = "Enhancement";

bool IsPlayerSkill(const std::string& key) { return key.find(kPlayerSkill) != std::string::npos; }
// The wider of the two tests: a key accepted by IsPlayerSkill is accepted here as well.
bool IsActiveSkill(const std::string& key) {
  return key.find(kPlayerSkill) != std::string::npos || key.find(kEnhancement) != std::string::npos;
}

// Multiplies the entries that are not left out onto the running product, in store order.
template <class Skip>
InfiniteFloat MultiplyKept(InfiniteFloat product, const HugeStore& store, Skip skip) {
  // An empty store, or one whose entries are all skipped, returns the incoming product unchanged.
  // Keep the order of multiplication, since rounding can make the last digits depend on it.
  for (const auto& entry : store) {
    if (!skip(entry.first)) product = product * entry.second;
  }
  return product;
}

std::size_t CompanionSlot(int companionNumber) {
  // The check comes before the cast because 0 would otherwise turn into a huge unsigned index.
  // Numbers 1 to 5 become slots 0 to 4.
  if (companionNumber < 1 || companionNumber > 5) {
    throw std::out_of_range(platform::Format("companion number {0} is not 1 to 5", companionNumber));
  }
  return static_cast<std::size_t>(companionNumber - 1);
}

// Returns a reference into s, so nothing is copied and the result must not outlive the stores.
const FloatStore& SkillCooldownStore(const PowerUpStores& s, int skillId) {
  switch (skillId) {
    case 2:
      return s.skillMachineGunCooldownTimeMagnificationDictionary;
    case 3:
      return s.skillPowerUpCooldownTimeMagnificationDictionary;
    case 4:
      return s.skillCriticalUpCooldownTimeMagnificationDictionary;
    case 5:
      return s.skillPointUpCooldownTimeMagnificationDictionary;
    case 6:
      return s.skillCutterCooldownTimeMagnificationDictionary;
    // Skill 1 has no case of its own and arrives here, together with ids that match no skill; none
    // of them raises an error.
    default:
      return s.skillLaserCooldownTimeMagnificationDictionary;
  }
}

}  // namespace

InfiniteFloat PlayerAttackMagnification() {
  const PowerUpStores& s = Stores();
  // The all-attack value and store are also used for companions, so an entry there raises both
  // sides, while the player-attack pair affects the hero alone. Factors of 2, 3, 1.5 and 1 give 9.
  return s.allAttackMagnification * s.playerAttackMagnification *
         CalcMagnification(s.allAttackMagnificationDictionary) *
         CalcMagnification(s.playerAttackMagnificationDictionary);
}

InfiniteFloat PlayerAttackMagnificationExcludingActiveSkill() {
  const PowerUpStores& s = Stores();
  // The running values carry no key and are taken whole; only keyed entries can be left out. A
  // short-lived boost therefore has to live in a keyed store to be excluded.
  InfiniteFloat product = s.allAttackMagnification * s.playerAttackMagnification;
  product = MultiplyKept(product, s.allAttackMagnificationDictionary, IsActiveSkill);
  return MultiplyKept(product, s.playerAttackMagnificationDictionary, IsActiveSkill);
}

InfiniteFloat PlayerUpgradeCostMagnification() {
  const PowerUpStores& s = Stores();
  return s.playerUpgradeCostMagnification * CalcMagnification(s.playerUpgradeCostMagnificationDictionary);
}

InfiniteFloat CompanionAttackMagnification(int companionId) {
  const PowerUpStores& s = Stores();
  // Starts with the factors shared by all companions; the two lookups below add what belongs to
  // this id. The id is not range-checked: an unknown one simply gets the shared product.
  InfiniteFloat product = s.allAttackMagnification * s.allCompanionsAttackMagnification *
                          CalcMagnification(s.allAttackMagnificationDictionary) *
                          CalcMagnification(s.allCompanionsAttackMagnificationDictionary);
  // This map holds one ready factor per companion. A missing id counts as a factor of one.
  if (auto it = s.companionAttackMagnificationDictionary.find(companionId);
      it != s.companionAttackMagnificationDictionary.end()) {
    product = product * it->second;
  }
  // Here the value found is itself a keyed store, so it has to be folded before it is multiplied
  // on.
  if (auto it = s.allCompanionAttackMagnificationDictionary.find(companionId);
      it != s.allCompanionAttackMagnificationDictionary.end()) {
    product = product * CalcMagnification(it->second);
  }
  return product;
}

InfiniteFloat CompanionAttackMagnificationExcludingActiveSkill(int companionId) {
  const PowerUpStores& s = Stores();
  InfiniteFloat product = s.allAttackMagnification * s.allCompanionsAttackMagnification;
  // The narrower test applies to the shared stores, so an Enhancement entry under all-attack still
  // counts for companions although the hero's excluding getter drops it.
  product = MultiplyKept(product, s.allAttackMagnificationDictionary, IsPlayerSkill);
  product = MultiplyKept(product, s.allCompanionsAttackMagnificationDictionary, IsPlayerSkill);
  if (auto it = s.companionAttackMagnificationDictionary.find(companionId);
      it != s.companionAttackMagnificationDictionary.end()) {
    // This factor is keyed by companion id, not by executor, so there is no text to filter on and
    // it is kept.
    product = product * it->second;
  }
  if (auto it = s.allCompanionAttackMagnificationDictionary.find(companionId);
      it != s.allCompanionAttackMagnificationDictionary.end()) {
    product = MultiplyKept(product, it->second, IsActiveSkill);
  }
  return product;
}

InfiniteFloat CompanionsUpgradeCostMagnification() {
  const PowerUpStores& s = Stores();
  return s.companionsUpgradeCostMagnification * CalcMagnification(s.companionsUpgradeCostMagnificationDictionary);
}

InfiniteFloat SkillPointUpMagnification() {
  const PowerUpStores& s = Stores();
  // PlayerBuffSkillPointUp multiplies its level value by this, so the modifier has no effect while
  // the skill is at level 0.
  return s.skillPointUpMagnification * CalcMagnification(s.skillPointUpMagnificationDictionary);
}

InfiniteFloat SkillMachineGunMagnification() {
  const PowerUpStores& s = Stores();
  return s.skillMachineGunMagnification * CalcMagnification(s.skillMachineGunMagnificationDictionary);
}

InfiniteFloat SkillLaserMagnification() {
  const PowerUpStores& s = Stores();
  return s.skillLaserMagnification * CalcMagnification(s.skillLaserMagnificationDictionary);
}

InfiniteFloat SkillCutterMagnification() {
  const PowerUpStores& s = Stores();
  return s.skillCutterMagnification * CalcMagnification(s.skillCutterMagnificationDictionary);
}

InfiniteFloat EnemyPointMagnification() {
  const PowerUpStores& s = Stores();
  // The point-all pair also enters the boss formula, so an entry there raises both rewards, while
  // the point-enemy pair leaves bosses alone.
  return s.pointEnemyMagnification * s.pointAllMagnification * CalcMagnification(s.pointEnemyMagnificationDictionary) *
         CalcMagnification(s.pointAllMagnificationDictionary);
}

InfiniteFloat EnemyPointMagnificationExcludingActiveSkill() {
  const PowerUpStores& s = Stores();
  InfiniteFloat product = s.pointEnemyMagnification * s.pointAllMagnification;
  product = MultiplyKept(product, s.pointEnemyMagnificationDictionary, IsActiveSkill);
  return MultiplyKept(product, s.pointAllMagnificationDictionary, IsActiveSkill);
}

InfiniteFloat BossPointMagnification() {
  const PowerUpStores& s = Stores();
  return s.pointBossMagnification * s.pointAllMagnification * CalcMagnification(s.pointBossMagnificationDictionary) *
         CalcMagnification(s.pointAllMagnificationDictionary);
}

InfiniteFloat BossPointMagnificationExcludingActiveSkill() {
  const PowerUpStores& s = Stores();
  InfiniteFloat product = s.pointBossMagnification * s.pointAllMagnification;
  // Uses the narrower test where the enemy form uses the wider one, so the same Enhancement entry
  // in the point-all store is kept for bosses and dropped for enemies.
  product = MultiplyKept(product, s.pointBossMagnificationDictionary, IsPlayerSkill);
  return MultiplyKept(product, s.pointAllMagnificationDictionary, IsPlayerSkill);
}

// No running value takes part; enemy HP is changed through the keyed store alone.
InfiniteFloat EnemyHPMagnification() { return 1.0f * CalcMagnification(Stores().enemyHPMagnificationDictionary); }

InfiniteFloat ReincarnationPointMagnification() {
  const PowerUpStores& s = Stores();
  return s.reincarnationPointMagnification * CalcMagnification(s.reincarnationPointMagnificationDictionary);
}

InfiniteFloat SleepingDuringCompanionsPowerUpMagnification() {
  return CalcMagnification(Stores().sleepingDuringCompanionsPowerUpMagnificationDictionary);
}

InfiniteFloat SleepingPointUpMagnification() {
  return CalcMagnification(Stores().sleepingPointUpMagnificationDictionary);
}

// Entries add up, so 0.1 and 0.2 give 0.3. With an empty store the result is zero, not a neutral
// factor of one.
InfiniteFloat AllDamageMagnification() { return CalcSum(Stores().allDamageMagnificationDictionary); }

InfiniteFloat CompanionToPlayerMagnification(int companionNumber) {
  // Shares add: entries of 0.02 and 0.03 pass 0.05 of that companion's power to the hero, and a
  // companion without entries passes nothing.
  return CalcSum(Stores().companionToPlayerPowerMagnificationDictionaries[CompanionSlot(companionNumber)]);
}
InfiniteFloat Companion1ToPlayerMagnification() { return CompanionToPlayerMagnification(1); }
InfiniteFloat Companion2ToPlayerMagnification() { return CompanionToPlayerMagnification(2); }
InfiniteFloat Companion3ToPlayerMagnification() { return CompanionToPlayerMagnification(3); }
InfiniteFloat Companion4ToPlayerMagnification() { return CompanionToPlayerMagnification(4); }
InfiniteFloat Companion5ToPlayerMagnification() { return CompanionToPlayerMagnification(5); }

// The store's factor is in percent and is scaled to a fraction here: 5 becomes 0.05.
float BonusEnemyPercentage() { return CalcMagnification(Stores().bonusEnemyMagnificationDictionary) * 0.01f; }

float EnhancementSubEnemyPercentage() {
  const PowerUpStores& s = Stores();
  // The base rate is multiplied, not added to, so a factor of 2 doubles the chance.
  return SUB_ENEMY_SP_RATE * s.enhancementSubEnemyMagnification *
         CalcMagnification(s.enhancementSubEnemyMagnificationDictionary);
}

// Chances from separate sources add, unlike the bonus-enemy chance above, which comes from
// CalcMagnification.
float DoubleShotPercentage() { return CalcSum(Stores().doubleShotPercentageDictionary); }
float DoubleRandomShotPercentage() { return CalcSum(Stores().doubleRandomShotPercentageDictionary); }
float SkillRecoveryBonusPercentage() { return CalcSum(Stores().skillRecoveryBonusPercentageDictionary); }

float SkillPowerUpEffectiveTimeMagnification() {
  const PowerUpStores& s = Stores();
  // An amount of seconds, hence the addition. Attack-up has a running value besides its store; the
  // critical-up and point-up times below come from their stores alone.
  return s.skillPowerUpEffectiveTimeMagnification + CalcSum(s.skillPowerUpEffectiveTimeMagnificationDictionary);
}

float SkillCriticalUpEffectiveTimeMagnification() {
  return CalcSum(Stores().skillCriticalUpEffectiveTimeMagnificationDictionary);
}

float SkillPointUpEffectiveTimeMagnification() {
  return CalcSum(Stores().skillPointUpEffectiveTimeMagnificationDictionary);
}

float SkillCooldownTimeMagnification(int skillId) {
  const PowerUpStores& s = Stores();
  // Two parts apply to every skill and the last to this one only. Values of -1, -2 and -3 sum to
  // -6, which SkillCooldownTime adds to the base and so shortens the wait by 6 seconds.
  return s.skillCooldownTimeMagnification + CalcSum(s.skillCooldownTimeMagnificationDictionary) +
         CalcSum(SkillCooldownStore(s, skillId));
}

float CriticalMagnification() {
  const PowerUpStores& s = Stores();
  return s.criticalMagnification + CalcSum(s.criticalMagnificationDictionary);
}

// The bonus is added to the default chance in the same unit, so it is not a multiplier on it.
float CriticalPercentage() { return Const::DefaultCriticalPercentage + CriticalMagnification(); }

float CompanionCriticalMagnification() {
  // Independent of the hero's value: neither the default chance nor the hero's critical entries
  // are included.
  const PowerUpStores& s = Stores();
  return s.companionCriticalMagnification + CalcSum(s.companionCriticalMagnificationDictionary);
}

float CompanionAttackSpeedMagnification(int companionNumber) {
  const PowerUpStores& s = Stores();
  // The factor shared by all companions times this companion's own; 1.5 and 2 give 3. A bad number
  // throws in CompanionSlot before the array is read.
  return CalcMagnification(s.companionsAttackSpeedMagnificationDictionary) *
         CalcMagnification(s.companionAttackSpeedMagnificationDictionaries[CompanionSlot(companionNumber)]);
}
float Companion1AttackSpeedMagnification() { return CompanionAttackSpeedMagnification(1); }
float Companion2AttackSpeedMagnification() { return CompanionAttackSpeedMagnification(2); }
float Companion3AttackSpeedMagnification() { return CompanionAttackSpeedMagnification(3); }
float Companion4AttackSpeedMagnification() { return CompanionAttackSpeedMagnification(4); }
float Companion5AttackSpeedMagnification() { return CompanionAttackSpeedMagnification(5); }

// Returned just as the registry holds it, with no keyed store to fold in.
float DoubleVipBonusChance() { return Stores().doubleVipBonusChanceMagnification; }

}  // namespace qv::GameLogic
