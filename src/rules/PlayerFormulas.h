#pragma once
// The hero's numbers by level: attack and upgrade price, the six skills' values and prices, how long the timed
// skills last and how long each skill cools down, critical hits, long-tap shots and random-shot timing, and the
// share of the companions' power that joins the hero's attack.
//
// The Default... values and the price sums depend on their arguments only and go through the formula cache;
// everything else reads the power-up registry at the moment of the call, so callers ask again after a change
// event. All float arithmetic is single precision in the order written.
//
// Skill ids (the same numbering as MiboState): 1 laser, 2 machine gun, 3 attack-up, 4 critical-up, 5 point-up,
// 6 cutter.

#include "core/numbers/InfiniteFloat.h"
#include "platform/math/Math.h"

namespace qv::GameLogic {

// ---- Hero attack and price ----
// Attack before modifiers, for level >= 1 (cached per level).
InfiniteFloat DefaultPlayerAttack(int level);
// Attack with every modifier and the companions' share.
InfiniteFloat PlayerAttack(int level);
// A given base power (the quest hero's) with the hero's modifiers and the companions' share.
InfiniteFloat PlayerAttack(InfiniteFloat power);
// Attack without the active-skill boosts and without the companions' share.
InfiniteFloat PlayerAttackExcludingActiveSkill(int level);
// The companions' contribution to the hero's attack: the sum over companions 1 to 5 of its to-hero factor times
// its current power.
InfiniteFloat CompanionToPlayerPower();
// Price of upCount levels from level (at least one), before modifiers (cached per level and up-count).
InfiniteFloat DefaultPlayerAttackCost(int level, int upCount);
// That price with the hero's upgrade-cost modifier.
InfiniteFloat PlayerAttackCost(int level, int upCount);

// ---- Skill values at a skill level (zero at level 0, the skill not learnt) ----
InfiniteFloat PlayerBuffSkillPowerUp(int level);
InfiniteFloat PlayerBuffSkillPointUp(int level);
InfiniteFloat PlayerSkillMachineGun(int level);
InfiniteFloat PlayerSkillLaser(int level);
InfiniteFloat PlayerSkillCutter(int level);
InfiniteFloat PlayerBuffSkillCritical(int level);

// ---- Skill prices: upCount levels (at least one) from level; cached, no registered modifier applies ----
InfiniteFloat PlayerBuffSkillPowerUpCost(int level, int upCount);
InfiniteFloat PlayerBuffSkillPointUpCost(int level, int upCount);
InfiniteFloat PlayerSkillMachineGunCost(int level, int upCount);
InfiniteFloat PlayerSkillLaserCost(int level, int upCount);
InfiniteFloat PlayerSkillCutterCost(int level, int upCount);
InfiniteFloat PlayerBuffSkillCriticalCost(int level, int upCount);

// ---- Skill times, in seconds: the base time plus the registered extra ----
float SkillPowerUpEffectiveTime();
float SkillPointUpEffectiveTime();
float SkillCriticalUpEffectiveTime();
// Cooldown of skill 1 to 6; std::out_of_range for any other id.
float SkillCooldownTime(int id);

// ---- Shots ----
// Damage of a critical hit from a shot's power.
InfiniteFloat CriticalMagnification(InfiniteFloat power);
// Power of a long-tap shot.
InfiniteFloat LongTapShotPower(InfiniteFloat power);
// Spread angle of long-tap shots, in degrees.
float LongTapShotRandomAngle();
// A long-tap bullet's velocity: every component scaled by the same factor.
platform::Vector3 LongTapBulletVelocity(platform::Vector3 v);
// Interval between random shots.
float RandomShotAttackSpeed(float shotInterval);

}  // namespace qv::GameLogic
