#pragma once
// Everything that grows with the stage: the hit points and points of normal enemies, sub-enemies, bonus
// enemies and bosses, the boss factor, the spawn intervals, the boss's time limit and speed, the bomb's damage
// and the points that damage itself earns while a damage-point power-up is active.
//
// DefaultEnemyHP depends on the stage only and goes through the formula cache; everything else reads the
// power-up registry at the moment of the call. All float arithmetic is single precision in the order written.
// Stages count from 1.

#include "core/numbers/InfiniteFloat.h"
#include "rules/BulletOwner.h"
#include "rules/EnemyType.h"

namespace qv::GameLogic {

// ---- Hit points ----
// Hit points before modifiers: 12 at stage 1, then eleven bands of growth (cached per stage from stage 2).
InfiniteFloat DefaultEnemyHP(int stage);
// The factor on hit points beyond stage 240: 1.15 at 241, rising by 0.15 per stage.
float enemyHpFactorViaStage(int stage);
// A normal enemy, with the registered hit-point modifier; not rounded.
InfiniteFloat EnemyHP(int stage);
// A normal enemy without any registered modifier; not rounded.
InfiniteFloat EnemyHPExcludingActiveSkill(int stage);
// A sub-enemy: a third of a normal enemy, rounded down.
InfiniteFloat SubEnemyHP(int stage);
// How much stronger and richer a boss is than a normal enemy (at least 4).
float BossFactorViaStage(int stage);
// A boss; magnification is the boss row's own. The registered hit-point modifier does not apply.
InfiniteFloat BossHP(int stage, float magnification);

// ---- Points ----
// Points of a normal enemy before modifiers: 1 at stage 1.
InfiniteFloat DefaultEnemyPoint(int stage);
// The factor on points beyond stages 310 and 1800.
float enemyPointFactorViaStage(int stage);
InfiniteFloat EnemyPoint(int stage);
InfiniteFloat EnemyPointExcludingActiveSkill(int stage);
// At least 1.
InfiniteFloat SubEnemyPoint(int stage);
InfiniteFloat BonusEnemyPoint(int stage);
InfiniteFloat SubBonusEnemyPoint(int stage);
// Boss points before the boss-point modifier; not rounded.
InfiniteFloat DefaultBossPoint(int stage);
InfiniteFloat DefaultBossPointExcludingActiveSkill(int stage);
InfiniteFloat BossPoint(int stage);
InfiniteFloat BossPointExcludingActiveSkill(int stage);

// Whether a hit earns points by its damage (only while a damage-point power-up is registered). result receives
// the points (zero when not, at least 1 when so); isSkill whether the shared damage-point modifier, rather than
// the hero's own one, is active. The damage is measured against hit points without registered modifiers.
bool EnemyDamagePoint(int stage, BulletOwner bulletOwner, EnemyType enemyType, InfiniteFloat damage,
                      InfiniteFloat& result, bool& isSkill);

// ---- Other values ----
// The damage of a bomb from the largest hit points present; not rounded.
InfiniteFloat BombAttack(InfiniteFloat maxEnemyHp);
// Seconds before the next enemy, from the enemy timer's seconds (0.3 up to 5).
float EnemyInterval(float time);
// Seconds before the next sub-enemy, from the number of sub-enemies present.
float SubEnemyInterval(int enemyCount);
// Seconds of a boss battle: the base time plus the registered extra seconds.
float BossBattleTime();
float BossBattleTime(float battleTime);
// A boss's speed factor: the given speed times every registered factor.
float BossSpeed();
float BossSpeed(float bossSpeed);

}  // namespace qv::GameLogic
