/*
 * Picks how a power-up's effect is displayed from its category alone, with one switch that keeps
 * no state and gives equal answers for equal input.
 */
#include "rules/StatusType.h"

namespace qv::GameLogic {

StatusType ToStatusType(PowerUpCategory category) {
  using C = PowerUpCategory;
  switch (category) {
    case C::SkillCooldownTime:
    case C::MaxComebackBonusTime:
    case C::SkillPowerUpEffectiveTime:
    case C::SkillPowerUpCooldownTime:
    case C::SkillPointUpCooldownTime:
    case C::SkillMachineGunCooldownTime:
    case C::SkillLaserCooldownTime:
    case C::SkillCutterCooldownTime:
    case C::SkillCriticalUpEffectiveTime:
    case C::SkillCriticalUpCooldownTime:
    case C::BossBattleTime:
    case C::BonusEffectiveTime:
    // Shown as a duration, unlike the AddDailyBonus categories below, which grant whole amounts.
    case C::AddDailyBonusAutoTap:
    case C::SkillPointUpEffectiveTime:
    case C::MissionTimeSaving:
      return StatusType::Time;
    case C::StageSkip:
    case C::PointAfterReincarnation:
    case C::AddDailyBonusGameMoney:
    case C::AddDailyBonusReincarnationPoint:
    case C::AddDailyBonusPoint:
      return StatusType::Int;
    case C::AddVipBonus:
    case C::ReleaseCompanion1:
    case C::ReleaseCompanion2:
    case C::ReleaseCompanion3:
    case C::ReleaseCompanion4:
    case C::ReleaseCompanion5:
    case C::DoubleVipBonusChance:
    case C::SellReincarnationAccessoryCostDown:
    case C::AddMaxMissionCount:
    case C::PlanterRelease:
      return StatusType::Release;
    // A category without a case, including one added later, reads as a percentage, and this
    // default silences the compiler's usual warning about the omission.
    default:
      return StatusType::Percent;
  }
}

}  // namespace qv::GameLogic
