#pragma once
// The texts of the mission kinds: a kind's name, and a mission's name with its norm.

#include <string>

#include "core/masterdata/GoalRows.h"
#include "core/types/EnumNames.h"

namespace qv::MissionCategoryExtension {

// The kinds by the names the battle counts them under ("TapAttack", "DestroyBoss", "SkillLaser", ...).
inline constexpr EnumNameTable<MissionCategory, 11> MissionCategoryNames{{
    {MissionCategory::TapAttack, "TapAttack"},
    {MissionCategory::DestroyEnemy, "DestroyEnemy"},
    {MissionCategory::DestroyBoss, "DestroyBoss"},
    {MissionCategory::Reincarnation, "Reincarnation"},
    {MissionCategory::SkillPowerUp, "SkillPowerUp"},
    {MissionCategory::SkillPointUp, "SkillPointUp"},
    {MissionCategory::SkillMachineGun, "SkillMachineGun"},
    {MissionCategory::SkillLaser, "SkillLaser"},
    {MissionCategory::SkillCutter, "SkillCutter"},
    {MissionCategory::SkillCritical, "SkillCritical"},
    {MissionCategory::ActivePlayTime, "ActivePlayTime"},
}};

inline constexpr int StatusNameTextDefaultId = 34000;   // a kind's name is the UI text 34000 + kind
inline constexpr int MissionNameTextDefaultId = 34100;  // a mission's name format is the UI text 34100 + kind

std::string ToStatusName(MissionCategory category);
// The mission's name: its format with the norm as a plain integer, for play time as a duration.
std::string ToMissionName(MissionCategory category, int norma);
// A play-time count as the mission texts show it (all units, short form).
std::string ToPlayTimeText(int seconds);

}  // namespace qv::MissionCategoryExtension
