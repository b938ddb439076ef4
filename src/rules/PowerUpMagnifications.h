#pragma once
// The effective magnifications: each getter folds a category's running value and its keyed store
// into one number, computed afresh on every call (pure reads, nothing cached, nothing allocated).
// The ...ExcludingActiveSkill forms leave out the short-lived boosts: entries whose executor key
// contains "PlayerSkill" (the hero's buff skills) and, where stated, "Enhancement".

#include "core/numbers/InfiniteFloat.h"

namespace qv::GameLogic {

// Huge-number results.
InfiniteFloat PlayerAttackMagnification();
InfiniteFloat PlayerAttackMagnificationExcludingActiveSkill();  // drops PlayerSkill and Enhancement
InfiniteFloat PlayerUpgradeCostMagnification();
InfiniteFloat CompanionAttackMagnification(int companionId);
// Drops PlayerSkill from the shared stores, PlayerSkill and Enhancement from the companion's own.
InfiniteFloat CompanionAttackMagnificationExcludingActiveSkill(int companionId);
InfiniteFloat CompanionsUpgradeCostMagnification();
InfiniteFloat SkillPointUpMagnification();
InfiniteFloat SkillMachineGunMagnification();
InfiniteFloat SkillLaserMagnification();
InfiniteFloat SkillCutterMagnification();
InfiniteFloat EnemyPointMagnification();
InfiniteFloat EnemyPointMagnificationExcludingActiveSkill();  // drops PlayerSkill and Enhancement
InfiniteFloat BossPointMagnification();
InfiniteFloat BossPointMagnificationExcludingActiveSkill();  // drops PlayerSkill only
InfiniteFloat EnemyHPMagnification();
InfiniteFloat ReincarnationPointMagnification();
InfiniteFloat SleepingDuringCompanionsPowerUpMagnification();
InfiniteFloat SleepingPointUpMagnification();
InfiniteFloat AllDamageMagnification();  // a sum, from Zero
// Sums of the companion-to-hero stores, from Zero.
InfiniteFloat Companion1ToPlayerMagnification();
InfiniteFloat Companion2ToPlayerMagnification();
InfiniteFloat Companion3ToPlayerMagnification();
InfiniteFloat Companion4ToPlayerMagnification();
InfiniteFloat Companion5ToPlayerMagnification();
// The same by companion number 1 to 5 (std::out_of_range otherwise).
InfiniteFloat CompanionToPlayerMagnification(int companionNumber);

// Float results.
float BonusEnemyPercentage();
float EnhancementSubEnemyPercentage();
float DoubleShotPercentage();
float DoubleRandomShotPercentage();
float SkillRecoveryBonusPercentage();
float SkillPowerUpEffectiveTimeMagnification();
float SkillCriticalUpEffectiveTimeMagnification();
float SkillPointUpEffectiveTimeMagnification();
// Skill ids: 1 laser (and any id outside 2 to 6), 2 machine gun, 3 attack-up, 4 critical-up,
// 5 point-up, 6 cutter.
float SkillCooldownTimeMagnification(int skillId);
float CriticalMagnification();
float CriticalPercentage();
float CompanionCriticalMagnification();
float Companion1AttackSpeedMagnification();
float Companion2AttackSpeedMagnification();
float Companion3AttackSpeedMagnification();
float Companion4AttackSpeedMagnification();
float Companion5AttackSpeedMagnification();
// The same by companion number 1 to 5 (std::out_of_range otherwise).
float CompanionAttackSpeedMagnification(int companionNumber);
float DoubleVipBonusChance();

}  // namespace qv::GameLogic
