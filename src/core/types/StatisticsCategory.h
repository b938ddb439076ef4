/*
 * Ties each statistic's number to a text and tells whole counts from other sums. ToString reads
 * the name table, so 12 becomes "DPS" and a number without a row, such as 30, becomes "30".
 * IsIntValue does not use the table but a list of its own, so a new member has to be considered in
 * the enum, the table and the switch.
 */
#pragma once
// The statistics the game keeps; the save record's statistics map is keyed by these numbers.

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

// Existing numbers must stay as they are: after a renumbering, values already saved under the old
// number would be read as another statistic.
enum class StatisticsCategory : int {
  Point = 1,
  ReincarnationPoint = 2,
  TapAttack = 3,
  Critical = 4,
  Damage = 5,
  DestroyEnemy = 6,
  DestroyBoss = 7,
  Reincarnation = 8,
  ActivePlayTime = 9,
  ClearedStage = 10,
  Skill = 11,
  DPS = 12,
  Bonus = 13,
  Ad = 14,  // rewarded ads watched
  Bomb = 15,
  Share = 16,
  MaxMiboLevel = 17,
  ReincarnationAccessory = 18,
  CostumeGacha = 19,
  DestroyPointEnemy = 20,
  ClearedQuest = 21,
  // One past ClearedQuest (21), the end of the unbroken run from 1. A loop from 1 to below this
  // value visits 21 statistics and does not reach TotalPlayTime at 51.
  StatisticsCategoryCount = 22,
  TotalPlayTime = 51,
};

// The 23 rows are the run from 1 to 21, StatisticsCategoryCount and TotalPlayTime.
inline constexpr EnumNameTable<StatisticsCategory, 23> StatisticsCategoryNames{{
    {StatisticsCategory::Point, "Point"},
    {StatisticsCategory::ReincarnationPoint, "ReincarnationPoint"},
    {StatisticsCategory::TapAttack, "TapAttack"},
    {StatisticsCategory::Critical, "Critical"},
    {StatisticsCategory::Damage, "Damage"},
    {StatisticsCategory::DestroyEnemy, "DestroyEnemy"},
    {StatisticsCategory::DestroyBoss, "DestroyBoss"},
    {StatisticsCategory::Reincarnation, "Reincarnation"},
    {StatisticsCategory::ActivePlayTime, "ActivePlayTime"},
    {StatisticsCategory::ClearedStage, "ClearedStage"},
    {StatisticsCategory::Skill, "Skill"},
    {StatisticsCategory::DPS, "DPS"},
    {StatisticsCategory::Bonus, "Bonus"},
    {StatisticsCategory::Ad, "Ad"},
    {StatisticsCategory::Bomb, "Bomb"},
    {StatisticsCategory::Share, "Share"},
    {StatisticsCategory::MaxMiboLevel, "MaxMiboLevel"},
    {StatisticsCategory::ReincarnationAccessory, "ReincarnationAccessory"},
    {StatisticsCategory::CostumeGacha, "CostumeGacha"},
    {StatisticsCategory::DestroyPointEnemy, "DestroyPointEnemy"},
    {StatisticsCategory::ClearedQuest, "ClearedQuest"},
    {StatisticsCategory::StatisticsCategoryCount, "StatisticsCategoryCount"},
    {StatisticsCategory::TotalPlayTime, "TotalPlayTime"},
}};

inline std::string ToString(StatisticsCategory category) { return EnumName(category, StatisticsCategoryNames); }

namespace StatisticsCategoryExtension {

// True for the statistics whose values are whole counts; false for sums of points, damage and times
// and for every value that is no counted statistic.
inline bool IsIntValue(StatisticsCategory category) {
  switch (category) {
    case StatisticsCategory::TapAttack:
    case StatisticsCategory::Critical:
    case StatisticsCategory::DestroyEnemy:
    case StatisticsCategory::DestroyBoss:
    case StatisticsCategory::Reincarnation:
    case StatisticsCategory::ClearedStage:
    case StatisticsCategory::Skill:
    case StatisticsCategory::Bonus:
    case StatisticsCategory::Ad:
    case StatisticsCategory::Bomb:
    case StatisticsCategory::Share:
    case StatisticsCategory::MaxMiboLevel:
    case StatisticsCategory::ReincarnationAccessory:
    case StatisticsCategory::CostumeGacha:
    case StatisticsCategory::DestroyPointEnemy:
      return true;
    // A new member is treated as no whole count until it gets a case above, and because of this
    // default compilers do not usually warn that its case is absent.
    default:
      return false;
  }
}

}  // namespace StatisticsCategoryExtension

}  // namespace qv
