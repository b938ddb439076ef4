/*
 * Turns the registry's enum values into text. Each ToString overload passes its value to one
 * shared template, which asks the matching Name switch for a literal and falls back to the decimal
 * number when the switch has none. Nothing is stored and nothing fails: a number read from a data
 * sheet that matches no enumerator still gives readable text. The switches repeat the enumerators
 * of the header by hand, so a new enumerator needs its case here too, or it prints as its number.
 */
#include "rules/PowerUpTypes.h"

#include <string_view>

namespace qv {
namespace {

// The three Name overloads differ only in their enum type, which is how the template below picks
// the right one. The returned view points at a string literal, which lives as long as the program,
// so handing it out without a copy is fine.
std::string_view Name(PowerUpState state) {
  switch (state) {
    case PowerUpState::Add: return "Add";
    case PowerUpState::Overwrite: return "Overwrite";
  }
  // Reached by a value that matches no case, such as 0 or 3 cast to PowerUpState, which the fixed
  // underlying type permits. The empty view is the signal for "no name", so no case may return an
  // empty literal.
  return {};
}

// These spellings matter beyond logging: the registry describes its executor key as the executor's
// name or number plus an id, as in "Costume_12". Two executors sharing one spelling could then no
// longer be told apart by key, so keep each literal distinct.
std::string_view Name(PowerUpExecutor executor) {
  switch (executor) {
    case PowerUpExecutor::Player: return "Player";
    case PowerUpExecutor::PlayerSkill: return "PlayerSkill";
    case PowerUpExecutor::CompanionSkill: return "CompanionSkill";
    case PowerUpExecutor::ReincarnationAccessory: return "ReincarnationAccessory";
    case PowerUpExecutor::SpecialItem: return "SpecialItem";
    case PowerUpExecutor::BonusPresent: return "BonusPresent";
    case PowerUpExecutor::ReincarnationAccessoryBonus: return "ReincarnationAccessoryBonus";
    case PowerUpExecutor::Costume: return "Costume";
    case PowerUpExecutor::Headgear: return "Headgear";
    case PowerUpExecutor::CostumeBonus: return "CostumeBonus";
    case PowerUpExecutor::Enhancement: return "Enhancement";
    case PowerUpExecutor::Planter: return "Planter";
  }
  // Having no default label lets a compiler that checks enum switches point out an enumerator
  // without a case; a default returning the empty view would silence that.
  return {};
}

// The cases follow the numeric order of the enum, which makes the two lists easy to compare. A
// number used twice in the enum would stop this switch from compiling, as two case labels would be
// equal.
std::string_view Name(PowerUpCategory category) {
  switch (category) {
    // Zero has a name of its own, so a category of 0 prints as "None" and not as "0".
    case PowerUpCategory::None: return "None";
    case PowerUpCategory::AllPower: return "AllPower";
    case PowerUpCategory::PlayerPower: return "PlayerPower";
    case PowerUpCategory::CompanionsPower: return "CompanionsPower";
    case PowerUpCategory::CompanionPower: return "CompanionPower";
    case PowerUpCategory::Critical: return "Critical";
    case PowerUpCategory::PlayerUpgradeCost: return "PlayerUpgradeCost";
    case PowerUpCategory::CompanionsUpgradeCost: return "CompanionsUpgradeCost";
    case PowerUpCategory::AllPoint: return "AllPoint";
    case PowerUpCategory::EnemyPoint: return "EnemyPoint";
    case PowerUpCategory::BossPoint: return "BossPoint";
    case PowerUpCategory::SkillCooldownTime: return "SkillCooldownTime";
    case PowerUpCategory::ReincarnationPoint: return "ReincarnationPoint";
    case PowerUpCategory::CompanionsAttackSpeed: return "CompanionsAttackSpeed";
    case PowerUpCategory::MaxComebackBonusTime: return "MaxComebackBonusTime";
    case PowerUpCategory::ComebackBonus: return "ComebackBonus";
    case PowerUpCategory::SkillPowerUpEffectiveTime: return "SkillPowerUpEffectiveTime";
    case PowerUpCategory::SkillPowerUpCooldownTime: return "SkillPowerUpCooldownTime";
    case PowerUpCategory::SkillPointUp: return "SkillPointUp";
    case PowerUpCategory::SkillPointUpCooldownTime: return "SkillPointUpCooldownTime";
    case PowerUpCategory::SkillMachineGun: return "SkillMachineGun";
    case PowerUpCategory::SkillMachineGunCooldownTime: return "SkillMachineGunCooldownTime";
    case PowerUpCategory::SkillLaser: return "SkillLaser";
    case PowerUpCategory::SkillLaserCooldownTime: return "SkillLaserCooldownTime";
    case PowerUpCategory::SkillCutter: return "SkillCutter";
    case PowerUpCategory::SkillCutterCooldownTime: return "SkillCutterCooldownTime";
    case PowerUpCategory::SkillCriticalUpEffectiveTime: return "SkillCriticalUpEffectiveTime";
    case PowerUpCategory::SkillCriticalUpCooldownTime: return "SkillCriticalUpCooldownTime";
    case PowerUpCategory::BossBattleTime: return "BossBattleTime";
    case PowerUpCategory::BonusEnemy: return "BonusEnemy";
    case PowerUpCategory::BonusEnemyPoint: return "BonusEnemyPoint";
    case PowerUpCategory::StageSkip: return "StageSkip";
    case PowerUpCategory::BonusImmediatelyEarnPoints: return "BonusImmediatelyEarnPoints";
    case PowerUpCategory::BonusEffectiveTime: return "BonusEffectiveTime";
    case PowerUpCategory::SleepingDuringCompanionsPowerUp: return "SleepingDuringCompanionsPowerUp";
    case PowerUpCategory::RandomShotPowerUp: return "RandomShotPowerUp";
    case PowerUpCategory::CriticalDamage: return "CriticalDamage";
    case PowerUpCategory::EnemyDamagePoint: return "EnemyDamagePoint";
    case PowerUpCategory::PointAfterReincarnation: return "PointAfterReincarnation";
    case PowerUpCategory::EnemyHP: return "EnemyHP";
    case PowerUpCategory::EnhancementSubEnemy: return "EnhancementSubEnemy";
    case PowerUpCategory::AddDailyBonusGameMoney: return "AddDailyBonusGameMoney";
    case PowerUpCategory::AddDailyBonusReincarnationPoint: return "AddDailyBonusReincarnationPoint";
    case PowerUpCategory::AddDailyBonusPoint: return "AddDailyBonusPoint";
    case PowerUpCategory::AddDailyBonusAutoTap: return "AddDailyBonusAutoTap";
    case PowerUpCategory::AddVipBonus: return "AddVipBonus";
    case PowerUpCategory::ReleaseCompanion1: return "ReleaseCompanion1";
    case PowerUpCategory::ReleaseCompanion2: return "ReleaseCompanion2";
    case PowerUpCategory::ReleaseCompanion3: return "ReleaseCompanion3";
    case PowerUpCategory::ReleaseCompanion4: return "ReleaseCompanion4";
    case PowerUpCategory::ReleaseCompanion5: return "ReleaseCompanion5";
    case PowerUpCategory::SkillPointUpEffectiveTime: return "SkillPointUpEffectiveTime";
    case PowerUpCategory::RandomShotAttackSpeed: return "RandomShotAttackSpeed";
    case PowerUpCategory::DoubleVipBonusChance: return "DoubleVipBonusChance";
    case PowerUpCategory::SellReincarnationAccessoryCostDown: return "SellReincarnationAccessoryCostDown";
    case PowerUpCategory::AddMaxMissionCount: return "AddMaxMissionCount";
    case PowerUpCategory::MissionTimeSaving: return "MissionTimeSaving";
    case PowerUpCategory::CompanionAttackSpeed1: return "CompanionAttackSpeed1";
    case PowerUpCategory::CompanionAttackSpeed2: return "CompanionAttackSpeed2";
    case PowerUpCategory::CompanionAttackSpeed3: return "CompanionAttackSpeed3";
    case PowerUpCategory::CompanionAttackSpeed4: return "CompanionAttackSpeed4";
    case PowerUpCategory::CompanionAttackSpeed5: return "CompanionAttackSpeed5";
    case PowerUpCategory::RegularlyBonusIntervalTime: return "RegularlyBonusIntervalTime";
    case PowerUpCategory::DoubleShot: return "DoubleShot";
    case PowerUpCategory::DoubleRandomShot: return "DoubleRandomShot";
    case PowerUpCategory::PhasePointBonus: return "PhasePointBonus";
    case PowerUpCategory::EnemyDamagePointMibo: return "EnemyDamagePointMibo";
    case PowerUpCategory::LongTapConcentrate: return "LongTapConcentrate";
    case PowerUpCategory::LongTapBulletSpeed: return "LongTapBulletSpeed";
    case PowerUpCategory::SkillRecoveryBonus: return "SkillRecoveryBonus";
    case PowerUpCategory::SleepingPointUp: return "SleepingPointUp";
    case PowerUpCategory::BossSpeed: return "BossSpeed";
    case PowerUpCategory::AllDamage: return "AllDamage";
    case PowerUpCategory::Companion1ToPlayerPower: return "Companion1ToPlayerPower";
    case PowerUpCategory::Companion2ToPlayerPower: return "Companion2ToPlayerPower";
    case PowerUpCategory::Companion3ToPlayerPower: return "Companion3ToPlayerPower";
    case PowerUpCategory::Companion4ToPlayerPower: return "Companion4ToPlayerPower";
    case PowerUpCategory::Companion5ToPlayerPower: return "Companion5ToPlayerPower";
    case PowerUpCategory::CompanionCritical: return "CompanionCritical";
    // The numbering jumps from 78 to 901 here. A value in the gap, say 500, has no case and prints
    // as "500".
    case PowerUpCategory::PlanterRelease: return "PlanterRelease";
  }
  return {};
}

// Shared by all three enums. The call to Name depends on E, so overload resolution happens for
// each instantiation, and a further enum only needs its own Name overload declared above this
// template.
template <class E>
std::string NameOrNumber(E value) {
  const std::string_view name = Name(value);
  if (!name.empty()) return std::string(name);
  // The cast is needed because a scoped enum does not convert to an integer by itself, and
  // std::to_string takes no enum. Its type matches the enums' underlying type, so no value is cut:
  // executor 13 gives "13" and a negative number keeps its sign.
  return std::to_string(static_cast<std::int32_t>(value));
}
}  // namespace

// The public overloads return an owning std::string, so callers never hold a view into this code.
// They sit outside the unnamed namespace because the header declares them for other code, while
// the helpers stay private.
std::string ToString(PowerUpState state) { return NameOrNumber(state); }
std::string ToString(PowerUpExecutor executor) { return NameOrNumber(executor); }
std::string ToString(PowerUpCategory category) { return NameOrNumber(category); }

}  // namespace qv
