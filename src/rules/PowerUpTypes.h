#pragma once
// The vocabulary of the power-up registry: who registers a modifier (executor), what it modifies
// (category) and how (state). The numbers are fixed: master-data sheets carry categories as integers.

#include <cstdint>
#include <string>

namespace qv {

enum class PowerUpState : std::int32_t {
  Add = 1,        // folded into the category's running value; only a full reset undoes it
  Overwrite = 2,  // kept under the executor's key, replaced by the same key, withdrawn by PowerDown
};

enum class PowerUpExecutor : std::int32_t {
  Player = 1,
  PlayerSkill = 2,
  CompanionSkill = 3,
  ReincarnationAccessory = 4,
  SpecialItem = 5,
  BonusPresent = 6,
  ReincarnationAccessoryBonus = 7,
  Costume = 8,
  Headgear = 9,
  CostumeBonus = 10,
  Enhancement = 11,
  Planter = 12,
};

enum class PowerUpCategory : std::int32_t {
  None = 0,
  AllPower = 1,
  PlayerPower = 2,
  CompanionsPower = 3,
  CompanionPower = 4,
  Critical = 5,
  PlayerUpgradeCost = 6,
  CompanionsUpgradeCost = 7,
  AllPoint = 8,
  EnemyPoint = 9,
  BossPoint = 10,
  SkillCooldownTime = 11,
  ReincarnationPoint = 12,
  CompanionsAttackSpeed = 13,
  MaxComebackBonusTime = 14,
  ComebackBonus = 15,
  SkillPowerUpEffectiveTime = 16,
  SkillPowerUpCooldownTime = 17,
  SkillPointUp = 18,
  SkillPointUpCooldownTime = 19,
  SkillMachineGun = 20,
  SkillMachineGunCooldownTime = 21,
  SkillLaser = 22,
  SkillLaserCooldownTime = 23,
  SkillCutter = 24,
  SkillCutterCooldownTime = 25,
  SkillCriticalUpEffectiveTime = 26,
  SkillCriticalUpCooldownTime = 27,
  BossBattleTime = 28,
  BonusEnemy = 29,
  BonusEnemyPoint = 30,
  StageSkip = 31,
  BonusImmediatelyEarnPoints = 32,
  BonusEffectiveTime = 33,
  SleepingDuringCompanionsPowerUp = 34,
  RandomShotPowerUp = 35,
  CriticalDamage = 36,
  EnemyDamagePoint = 37,
  PointAfterReincarnation = 38,
  EnemyHP = 39,
  EnhancementSubEnemy = 40,
  AddDailyBonusGameMoney = 41,
  AddDailyBonusReincarnationPoint = 42,
  AddDailyBonusPoint = 43,
  AddDailyBonusAutoTap = 44,
  AddVipBonus = 45,
  ReleaseCompanion1 = 46,
  ReleaseCompanion2 = 47,
  ReleaseCompanion3 = 48,
  ReleaseCompanion4 = 49,
  ReleaseCompanion5 = 50,
  SkillPointUpEffectiveTime = 51,
  RandomShotAttackSpeed = 52,
  DoubleVipBonusChance = 53,
  SellReincarnationAccessoryCostDown = 54,
  AddMaxMissionCount = 55,
  MissionTimeSaving = 56,
  CompanionAttackSpeed1 = 57,
  CompanionAttackSpeed2 = 58,
  CompanionAttackSpeed3 = 59,
  CompanionAttackSpeed4 = 60,
  CompanionAttackSpeed5 = 61,
  RegularlyBonusIntervalTime = 62,
  DoubleShot = 63,
  DoubleRandomShot = 64,
  PhasePointBonus = 65,
  EnemyDamagePointMibo = 66,
  LongTapConcentrate = 67,
  LongTapBulletSpeed = 68,
  SkillRecoveryBonus = 69,
  SleepingPointUp = 70,
  BossSpeed = 71,
  AllDamage = 72,
  Companion1ToPlayerPower = 73,
  Companion2ToPlayerPower = 74,
  Companion3ToPlayerPower = 75,
  Companion4ToPlayerPower = 76,
  Companion5ToPlayerPower = 77,
  CompanionCritical = 78,
  PlanterRelease = 901,
};

// Enum names as written above; a value outside the enum prints as its number.
std::string ToString(PowerUpState state);
std::string ToString(PowerUpExecutor executor);
std::string ToString(PowerUpCategory category);

}  // namespace qv
