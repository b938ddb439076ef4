/*
 * Checks the mapping from a power-up category to the kind of value it carries, walking one table
 * of sample categories that covers the Percent, Time, Int and Release results.
 */
#include <gtest/gtest.h>

#include "rules/StatusType.h"

using namespace qv;
using C = PowerUpCategory;

TEST(StatusType, KindOfEachCategory) {
  struct Case {
    C category;
    StatusType expected;
  };
  const Case cases[] = {
      {C::None, StatusType::Percent},
      {C::AllPower, StatusType::Percent},
      {C::CompanionCritical, StatusType::Percent},
      {C::SkillCooldownTime, StatusType::Time},
      {C::AddDailyBonusAutoTap, StatusType::Time},
      {C::MissionTimeSaving, StatusType::Time},
      {C::SkillPointUpEffectiveTime, StatusType::Time},
      {C::StageSkip, StatusType::Int},
      {C::PointAfterReincarnation, StatusType::Int},
      {C::AddDailyBonusPoint, StatusType::Int},
      {C::AddVipBonus, StatusType::Release},
      {C::ReleaseCompanion1, StatusType::Release},
      {C::ReleaseCompanion5, StatusType::Release},
      {C::SellReincarnationAccessoryCostDown, StatusType::Release},
      {C::AddMaxMissionCount, StatusType::Release},
      {C::PlanterRelease, StatusType::Release},
      {C::RegularlyBonusIntervalTime, StatusType::Percent},  // a time category that reads as a share
  };
  // EXPECT_EQ does not stop the loop, so one run reports each wrong row. The category is printed
  // as its number, which is what identifies the row in the failure text.
  for (const auto& c : cases)
    EXPECT_EQ(GameLogic::ToStatusType(c.category), c.expected) << static_cast<int>(c.category);
}
