#pragma once
// The balance of the game: the tuning numbers that the formulas of GameLogic read, and the three tables built
// with them. Every float is the single-precision number nearest to the decimal written here. Names keep their
// historical spellings (DEFULAT, MAGIFICATION, DEFUALT, the m_ prefix) so they match the balance sheets.

#include <array>

#include "core/types/Const.h"

namespace qv::GameLogic {

// ---- Hero attack and upgrade cost ----
inline constexpr float PLAYER_ATTACK_DOWN_RATE_1 = 0.9021f;  // damping base up to PLAYER_ATTACK_DOWN_LEVEL_2
inline constexpr float PLAYER_ATTACK_DOWN_RATE_2 = 0.9022f;  // damping base beyond it
inline constexpr int PLAYER_ATTACK_DOWN_LEVEL_2 = 4500;
inline constexpr float PLAYER_ATTACK_MAGNIFICATION = 1.08f;
inline constexpr float PLAYER_ATTACK_DEFAULT_DIVISION = 0.3f;
inline constexpr float PLAYER_ATTACK_COST_DEFAULT = 4.0f;
inline constexpr float PLAYER_ATTACK_COST_MAGNIFICATION = 1.077f;

// ---- Skills: each cost is UPRATE × MAGIFICATION raised to (level + offset) ----
inline constexpr float BUFF_SKILL_POWER_UP_COST_MAGIFICATION = 120.0f;
inline constexpr float BUFF_SKILL_POWER_UP_COST_UPRATE = 0.014f;
inline constexpr float BUFF_SKILL_POINT_UP_COST_MAGIFICATION = 1000.0f;
inline constexpr float BUFF_SKILL_POINT_UP_COST_UPRATE = 0.2f;
inline constexpr float SKILL_MACHINEGUN_COST_MAGIFICATION = 50.0f;
inline constexpr float SKILL_MACHINEGUN_COST_UPRATE = 3.2f;
inline constexpr float SKILL_LASER_COST_MAGIFICATION = 100.0f;
inline constexpr float SKILL_LASER_COST_UPRATE = 0.058f;
inline constexpr float SKILL_CUTTER_DEFULAT = 1.5f;
inline constexpr float SKILL_CUTTER_UPRATE = 0.15f;
inline constexpr float SKILL_CUTTER_COST_MAGIFICATION = 300.0f;
inline constexpr float SKILL_CUTTER_COST_UPRATE = 32.0f;
inline constexpr float SKILL_CRITICAL_DEFAULT = 0.15f;
inline constexpr float SKILL_CRITICAL_UPRATE = 0.0100001f;  // deliberately not 0.01
inline constexpr float BUFF_SKILL_CRITICAL_COST_MAGNIFICATION = 10000.0f;
inline constexpr float BUFF_SKILL_CRITICAL_COST_UPRATE = 1.9f;
inline constexpr float CRITICAL_MAGNIFICATION_RATE = 3.0f;

// ---- Companions ----
inline constexpr float SUPPORTER_ATTACK_LEVELDOWN_RATE_1 = 0.902f;
inline constexpr float SUPPORTER_ATTACK_LEVELDOWN_RATE_2 = 0.9036f;
inline constexpr int SUPPORTER_ATTACK_LEVELDOWN_LEVEL_2 = 4500;
inline constexpr float SUPPORTER_ATTACK_MAGNIFICATION = 1.08f;
inline constexpr float SUPPORTER_ATTACK_ID_RATE = 0.1f;
inline constexpr float SUPPORTER_ATTACK_DEFAULT_DIVISION = 0.72f;
inline constexpr float SUPPORTER_ATTACK_EVO_RATE = 0.2f;
inline constexpr float SUPPORTER_ATTACK_COST_MAGNIFICATION = 1.075f;
inline constexpr float SUPPORTER_ATTACK_COST_ID_RATE = 0.02f;

// ---- Enemy hit points: growth per stage inside eleven bands of stages ----
inline constexpr float ENEMY_HP_MAGNIFICATION_1 = 1.7f;     // stages 1 to 45
inline constexpr float ENEMY_HP_MAGNIFICATION_2 = 1.27f;    // 46 to 300
inline constexpr float ENEMY_HP_MAGNIFICATION_3 = 1.2f;     // 301 to 400
inline constexpr float ENEMY_HP_MAGNIFICATION_4 = 1.185f;   // 401 to 530
inline constexpr float ENEMY_HP_MAGNIFICATION_5 = 1.17f;    // 531 to 600
inline constexpr float ENEMY_HP_MAGNIFICATION_6 = 1.24f;    // 601 to 700
inline constexpr float ENEMY_HP_MAGNIFICATION_7 = 1.18f;    // 701 to 900
inline constexpr float ENEMY_HP_MAGNIFICATION_8 = 1.24f;    // 901 to 1200
inline constexpr float ENEMY_HP_MAGNIFICATION_9 = 1.15f;    // 1201 to 1700
inline constexpr float ENEMY_HP_MAGNIFICATION_10 = 1.12f;   // 1701 to 2000
inline constexpr float ENEMY_HP_MAGNIFICATION_11 = 1.115f;  // 2001 and beyond
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_1 = 45;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_2 = 300;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_3 = 400;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_4 = 530;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_5 = 600;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_6 = 700;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_7 = 900;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_8 = 1200;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_9 = 1700;
inline constexpr int ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_10 = 2000;
inline constexpr float ENEMY_HP_DEFULAT = 20.0f;
inline constexpr int ENEMY_HP_FACTOR_LEVEL = 240;
inline constexpr float SUB_ENEMY_HP_RATE = 0.33f;

// ---- Enemy points ----
inline constexpr float ENEMY_POINT_DEFULAT = 0.03f;
inline constexpr float ENEMY_POINT_UPGRADE_RATE = 0.00045f;
inline constexpr int ENEMY_POINT_UPGRADE_LIMIT = 100;
inline constexpr float ENEMY_POINT_CORRECTION = 0.5f;
inline constexpr int ENEMY_POINT_FACTOR_LEVEL = 310;
inline constexpr int ENEMY_POINT_FACTOR_UP_STAGE = 1800;
inline constexpr float ENEMY_POINT_BONUS_RATE = 10.0f;
inline constexpr float SUB_ENEMY_POINT_RATE = 0.24f;
inline constexpr float SUB_ENEMY_SP_RATE = 0.075f;  // base chance of an enhanced sub-enemy

// ---- Boss hit-point factor ----
inline constexpr float BOSS_HP_UPGRADE_5_RATE = 0.5f;
inline constexpr float BOSS_HP_UPGRADE_DEFAULT = 5.0f;
inline constexpr int BOSS_HP_FACTOR_LEVEL_1 = 250;
inline constexpr int BOSS_HP_FACTOR_LEVEL_2 = 310;
inline constexpr int BOSS_HP_FACTOR_LEVEL_3 = 400;
inline constexpr int BOSS_HP_FACTOR_LEVEL_4 = 500;
inline constexpr int BOSS_HP_FACTOR_LEVEL_5 = 800;

// ---- Spawn intervals (seconds) ----
inline constexpr float SUB_ENEMY_INTERVAL_DEFAULT = 0.3f;
inline constexpr float SUB_ENEMY_INTERVAL_UP_MAGNIFICATION = 1.5f;
inline constexpr float ENEMY_INTERVAL_DEFAULT = 0.3f;
inline constexpr float ENEMY_INTERVAL_UP_MAGNIFICATION = 1.2f;
inline constexpr float ENEMY_INTERVAL_UP_PER = 30.0f;
inline constexpr float ENEMY_INTERVAL_MAX = 5.0f;

// ---- Bomb, special item and comeback ----
inline constexpr float BOMB_ATTACK_RATE = 0.2f;
inline constexpr float SPECIAL_ITEM_POINT_RATE = 125.0f;
inline constexpr float COMEBACK_BONUS_RATE = 0.08f;

// ---- Reincarnation points ----
inline constexpr float REINCARNATION_POINT_MAGNIFICATION = 1.2f;
inline constexpr float REINCARNATION_POINT_MAGNIFICATION_2 = 1.13f;
inline constexpr float REINCARNATION_POINT_MAGNIFICATION_3 = 1.2f;
inline constexpr float REINCARNATION_POINT_MAGNIFICATION_4 = 1.1f;
inline constexpr float REINCARNATION_POINT_MAGNIFICATION_5 = 1.06f;
inline constexpr float REINCARNATION_POINT_MAGNIFICATION_6 = 1.15f;
inline constexpr float REINCARNATION_POINT_MAGNIFICATION_7 = 1.1f;
inline constexpr float REINCARNATION_POINT_MAGNIFICATION_8 = 1.085f;
inline constexpr float REINCARNATION_POINT_MAGNIFICATION_9 = 1.09f;
inline constexpr int REINCARNATION_2_FACTOR_STAGE = 270;
inline constexpr int REINCARNATION_3_FACTOR_STAGE = 510;
inline constexpr int REINCARNATION_4_FACTOR_STAGE = 600;
inline constexpr int REINCARNATION_5_FACTOR_STAGE = 900;
inline constexpr int REINCARNATION_6_FACTOR_STAGE = 1110;
inline constexpr int REINCARNATION_7_FACTOR_STAGE = 1190;
inline constexpr int REINCARNATION_8_FACTOR_STAGE = 1250;
inline constexpr int REINCARNATION_9_FACTOR_STAGE = 1900;
inline constexpr float m_REINCARNATION_POINT_MAGNIFICATION_STAGEBLOCK = 0.1f;
inline constexpr int REINCARNATION_POINT_DAY_BONUS_MIN = 5;
inline constexpr int REINCARNATION_POINT_DAY_BONUS_MAX = 40;
inline constexpr float m_REINCARNATION_POINT_DAY_BONUS_MAGNIFICATION = 0.12f;

// ---- Prestige accessories ----
inline constexpr float m_REINCARNATION_ACCESSORY_GACHA_COST_MAGNIFICATION = 1.57f;
inline constexpr float m_REINCARNATION_ACCESSORY_DAILY_BONUS_MAGNIFICATION = 3.0f;
inline constexpr float SELL_REINCARNATION_ACCESSORY_COST_RATE = 10.0f;
inline constexpr float SELL_REINCARNATION_ACCESSORY_COST_LIMIT = 100.0f;
inline constexpr float SELL_REINCARNATION_ACCESSORY_RATE = 0.7f;
inline constexpr float m_OWN_REINCARNATION_ACCESSORY_BONUS_DEFUALT = 0.2f;
inline constexpr float m_OWN_REINCARNATION_ACCESSORY_BONUS_MAGNIFICATION = 0.05f;
inline constexpr int m_OWN_REINCARNATION_ACCESSORY_FACTOR_COUNT_1 = 38;
inline constexpr float m_OWN_REINCARNATION_ACCESSORY_ADD_MAGNIFICATION_1 = 1.25f;

// ---- Costumes and VIP ----
inline constexpr float OWN_COSTUME_HEAD_BONUS_MAGNIFICATION = 0.03f;
inline constexpr float OWN_COSTUME_BODY_BONUS_MAGNIFICATION = 0.1f;
inline constexpr int VIP_LEVEL_TERMS = 10;
inline constexpr int VIP_LEVEL_UPQUOTA = 4;

// ---- Tables ----
// Skill cool-downs by skill id − 1 (1 laser, 2 machine gun, 3 attack up, 4 critical up, 5 point up, 6 cutter).
inline constexpr std::array<float, 6> skillCooldownInit{
    Const::SkillCoolDownTimeLaser,    Const::SkillCoolDownTimeMachineGun, Const::SkillCoolDownTimePowerUp,
    Const::SkillCoolDownTimeCritical, Const::SkillCoolDownTimePointUp,    Const::SkillCoolDownTimeCutter,
};
// Base upgrade cost by companion id − 1 (companions 1 to 5).
inline constexpr std::array<float, 5> supporterAttackCostInit{28.0f, 900.0f, 18000.0f, 1200000.0f, 250000000.0f};
// VIP reward by VIP level − 1; the highest VIP level is 4.
inline constexpr std::array<int, 4> vipReward{4, 5, 6, 7};

}  // namespace qv::GameLogic
