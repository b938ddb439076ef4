#pragma once
// The power-up registry: every source of a modifier (sleep, buff and companion skills, accessories,
// costumes, special items, bonus presents, the enhancement, the planter) registers its effect here
// with PowerUp, withdraws it with PowerDown, and AllReset wipes everything at the start of a main or
// quest scene and after a prestige. The registry only stores; the effective values are read through
// the getters of PowerUpMagnifications.h, and listeners hear of a change through the events below,
// raised before PowerUp or PowerDown returns.
//
// Main thread only. Handlers may re-enter the registry (PowerUp, PowerDown, getters).

#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/numbers/InfiniteFloat.h"
#include "rules/ChangeEvent.h"
#include "rules/PowerUpStore.h"
#include "rules/PowerUpTypes.h"

namespace qv {

// Everything the registry stores, each with its start value. Keyed stores hold one entry per
// executor key; running values hold the folded-in Add registrations; single values are shared by
// every executor (the last one to register wins).
struct PowerUpStores {
  HugeStore allAttackMagnificationDictionary;
  InfiniteFloat allAttackMagnification = InfiniteFloat::One();
  HugeStore playerAttackMagnificationDictionary;
  InfiniteFloat playerAttackMagnification = InfiniteFloat::One();
  HugeStore playerUpgradeCostMagnificationDictionary;
  InfiniteFloat playerUpgradeCostMagnification = InfiniteFloat::One();

  HugeStore randomShotPowerUpMagnificationDictionary;
  FloatStore randomShotAttackSpeedMagnificationDictionary;
  FloatStore longTapConcentratePercentageDictionary;
  FloatStore longTapBulletSpeedMagnificationDictionary;
  FloatStore doubleShotPercentageDictionary;
  FloatStore doubleRandomShotPercentageDictionary;

  HugeStore criticalDamageMagnificationDictionary;
  InfiniteFloat criticalDamageMagnification = InfiniteFloat::One();
  HugeStore allDamageMagnificationDictionary;
  // Companions 1 to 5 at index 0 to 4.
  std::array<HugeStore, 5> companionToPlayerPowerMagnificationDictionaries;

  FloatStore skillPowerUpEffectiveTimeMagnificationDictionary;
  float skillPowerUpEffectiveTimeMagnification = 1.0f;  // summed, yet starts at 1
  HugeStore skillPointUpMagnificationDictionary;
  InfiniteFloat skillPointUpMagnification = InfiniteFloat::One();
  HugeStore skillMachineGunMagnificationDictionary;
  InfiniteFloat skillMachineGunMagnification = InfiniteFloat::One();
  HugeStore skillLaserMagnificationDictionary;
  InfiniteFloat skillLaserMagnification = InfiniteFloat::One();
  HugeStore skillCutterMagnificationDictionary;
  InfiniteFloat skillCutterMagnification = InfiniteFloat::One();
  FloatStore skillCriticalUpEffectiveTimeMagnificationDictionary;
  FloatStore skillPointUpEffectiveTimeMagnificationDictionary;

  FloatStore skillCooldownTimeMagnificationDictionary;
  float skillCooldownTimeMagnification = 1.0f;
  FloatStore skillPowerUpCooldownTimeMagnificationDictionary;
  FloatStore skillPointUpCooldownTimeMagnificationDictionary;
  FloatStore skillMachineGunCooldownTimeMagnificationDictionary;
  FloatStore skillLaserCooldownTimeMagnificationDictionary;
  FloatStore skillCutterCooldownTimeMagnificationDictionary;
  FloatStore skillCriticalUpCooldownTimeMagnificationDictionary;
  FloatStore skillRecoveryBonusPercentageDictionary;

  FloatStore criticalMagnificationDictionary;
  float criticalMagnification = 0.0f;

  HugeStore allCompanionsAttackMagnificationDictionary;
  InfiniteFloat allCompanionsAttackMagnification = InfiniteFloat::One();
  // Companion id to its running value (Add of CompanionPower).
  std::map<int, InfiniteFloat> companionAttackMagnificationDictionary;
  // Companion id to its own keyed store (Overwrite of CompanionPower).
  std::map<int, HugeStore> allCompanionAttackMagnificationDictionary;
  FloatStore companionsUpgradeCostMagnificationDictionary;
  InfiniteFloat companionsUpgradeCostMagnification = InfiniteFloat::One();
  FloatStore companionsAttackSpeedMagnificationDictionary;
  // Companions 1 to 5 at index 0 to 4.
  std::array<FloatStore, 5> companionAttackSpeedMagnificationDictionaries;

  HugeStore sleepingDuringCompanionsPowerUpMagnificationDictionary;
  FloatStore companionCriticalMagnificationDictionary;
  float companionCriticalMagnification = 0.0f;

  HugeStore pointAllMagnificationDictionary;
  InfiniteFloat pointAllMagnification = InfiniteFloat::One();
  HugeStore pointEnemyMagnificationDictionary;
  InfiniteFloat pointEnemyMagnification = InfiniteFloat::One();
  HugeStore pointBossMagnificationDictionary;
  InfiniteFloat pointBossMagnification = InfiniteFloat::One();
  HugeStore sleepingPointUpMagnificationDictionary;

  FloatStore bonusEnemyMagnificationDictionary;
  float enhancementSubEnemyMagnification = 1.0f;
  FloatStore enhancementSubEnemyMagnificationDictionary;
  HugeStore enemyHPMagnificationDictionary;
  HugeStore bonusEnemyPointMagnificationDictionary;
  HugeStore enemyDamagePointMagnificationDictionary;
  HugeStore enemyDamagePointMiboMagnificationDictionary;
  FloatStore bossBattleTimeMagnificationDictionary;
  FloatStore bossSpeedMagnificationDictionary;

  HugeStore reincarnationPointMagnificationDictionary;
  InfiniteFloat reincarnationPointMagnification = InfiniteFloat::One();
  FloatStore regularlyBonusIntervalTimeMagnificationDictionary;
  FloatStore maxComebackBonusTimeMagnificationDictionary;
  FloatStore comebackBonusMagnificationDictionary;
  HugeStore bonusImmediatelyEarnPointsMagnificationDictionary;
  FloatStore bonusEffectiveTimeMagnificationDictionary;

  int addDailyBonusGameMoneyMagnification = 0;
  InfiniteFloat addDailyBonusReincarnationPointMagnification = InfiniteFloat::Zero();
  InfiniteFloat addDailyBonusPointMagnification = InfiniteFloat::Zero();
  int addDailyBonusAutoTapMagnification = 0;
  int addVipBonusMagnification = 0;
  float doubleVipBonusChanceMagnification = 0.0f;
  int addMaxMissionCount = 0;
  float missionTimeSaving = 0.0f;

  IntStore phasePointBonusDictionary;
  IntStore stageSkipDictionary;
  HugeStore pointAfterReincarnationDictionary;
};

namespace GameLogic {

using UpdateParameterEvent = ChangeEvent<>;
// Carries the companion's new attack-speed factor.
using UpdateCompanionsAttackSpeedEvent = ChangeEvent<float>;
using CompanionPowerFunc = std::function<InfiniteFloat()>;

// Registers one modifier. A magnification below 0 is read as a share off and raised by 1 (−0.2 is
// stored as 0.8). An unusable combination is logged as a warning and otherwise ignored.
void PowerUp(PowerUpExecutor executor, int executorId, PowerUpState powerUpState, PowerUpCategory powerUpCategory,
             const InfiniteFloat& magnification);
// The same with a float magnification (taken at power index 0).
void PowerUp(PowerUpExecutor executor, int executorId, PowerUpState powerUpState, PowerUpCategory powerUpCategory,
             float magnification);
// Withdraws the keyed entry of the executor in the category; running values (Add) stay.
void PowerDown(PowerUpExecutor executor, int executorId, PowerUpCategory powerUpCategory);
// Back to the start state: every store and running value, every subscription, both sleep actions,
// the companion power functions and refresh actions. The formula cache is left alone.
void AllReset();

// The executor key "{0}_{1}" of the executor's name (or number) and the id: "Costume_12".
std::string ExecutorToKey(PowerUpExecutor executor, int executorId);

// Read access to every store, for the getters and the formulas.
const PowerUpStores& Stores();

// Change events (subscribing raises nothing; a subscription lasts while its handle lives or until
// AllReset).
UpdateParameterEvent& OnUpdatePlayerAttack();
UpdateParameterEvent& OnUpdatePlayerUpgradeCost();
UpdateParameterEvent& OnUpdateSkillPowerUpEffectiveTime();
UpdateParameterEvent& OnUpdateSkillPointUp();
UpdateParameterEvent& OnUpdateSkillMachineGun();
UpdateParameterEvent& OnUpdateSkillLaser();
UpdateParameterEvent& OnUpdateSkillCutter();
UpdateParameterEvent& OnUpdateSkillCriticalUpEffectiveTime();
UpdateParameterEvent& OnUpdateSkillPointUpEffectiveTime();
UpdateParameterEvent& OnUpdateSkillCooldownTime();
UpdateParameterEvent& OnUpdateCompanionsAttack();
UpdateParameterEvent& OnUpdateCompanionsUpgradeCost();
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion1AttackSpeedMagnification();
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion2AttackSpeedMagnification();
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion3AttackSpeedMagnification();
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion4AttackSpeedMagnification();
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanion5AttackSpeedMagnification();
// The same by companion number 1 to 5 (std::out_of_range otherwise).
UpdateCompanionsAttackSpeedEvent& OnUpdateCompanionAttackSpeedMagnification(int companionNumber);

// The hero's sleep actions: one assigned callback each, the shared empty action until assigned.
// Assign returns a handle that puts the empty action back when the hero goes.
CallbackSlot<void()>& OnUpdateSleepingDuringCompanionsPowerUpMagnification();
CallbackSlot<void()>& OnUpdateSleepingPointUpMagnification();

// Companion hooks. The power function of companion 1 to 5 (other ids are ignored and give an empty
// handle); the refresh action of any companion id, called on every CompanionPower change of that id.
// Each handle undoes its registration when destroyed, unless it was replaced meanwhile.
[[nodiscard]] Subscription SetCompanionPowerFunc(int id, CompanionPowerFunc func);
[[nodiscard]] Subscription SetUpdateCompanionPowerMagnificationAction(int id, std::function<void()> action);
// The power function in place until a companion manager registers its own: Zero.
InfiniteFloat GetDefaultCompanionPower();
// The current power of companion 1 to 5 through its power function; Zero for any other number.
InfiniteFloat GetCompanionPower(int companionNumber);

}  // namespace GameLogic
}  // namespace qv
