/*
 * Guards properties of the balance constants and shared enums that other code can depend on
 * without noticing: the cooldown table's order, an odd critical rate, rising stage limits and the
 * text printed for enum values. Each test reads the constants directly and needs no setup.
 */
#include <gtest/gtest.h>

#include "rules/BulletOwner.h"
#include "rules/GameLogicConstants.h"
#include "rules/MiboState.h"

using namespace qv;

TEST(GameLogicConstants, CooldownTableIsIndexedBySkillIdsOfTheHerosLooks) {
  // Skill ids start at 1 and the table at 0, hence the shift; at() throws if an id falls outside
  // the table.
  auto cooldown = [](MiboState skill) { return GameLogic::skillCooldownInit.at(static_cast<int>(skill) - 1); };
  EXPECT_EQ(cooldown(MiboState::Laser), Const::SkillCoolDownTimeLaser);
  EXPECT_EQ(cooldown(MiboState::MachineGun), Const::SkillCoolDownTimeMachineGun);
  EXPECT_EQ(cooldown(MiboState::PowerUp), Const::SkillCoolDownTimePowerUp);
  EXPECT_EQ(cooldown(MiboState::Critical), Const::SkillCoolDownTimeCritical);
  EXPECT_EQ(cooldown(MiboState::PointUp), Const::SkillCoolDownTimePointUp);
  EXPECT_EQ(cooldown(MiboState::Cutter), Const::SkillCoolDownTimeCutter);
  // Cutter has the highest id in the table, so a missing or extra entry shows up here.
  EXPECT_EQ(GameLogic::skillCooldownInit.size(), static_cast<std::size_t>(MiboState::Cutter));
}

TEST(GameLogicConstants, CriticalUpRateIsNotQuiteOneHundredth) {
  // Ten steps enlarge the rate's small deviation tenfold, so it shows in the sum too.
  const float levelTen = GameLogic::SKILL_CRITICAL_DEFAULT + 10.0f * GameLogic::SKILL_CRITICAL_UPRATE;
  EXPECT_NE(levelTen, 0.25f);
  EXPECT_NE(GameLogic::SKILL_CRITICAL_UPRATE, 0.01f);
}

TEST(GameLogicConstants, EnemyHitPointBandsRiseStageByStage) {
  const int changeStages[] = {
      GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_1, GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_2,
      GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_3, GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_4,
      GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_5, GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_6,
      GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_7, GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_8,
      GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_9, GameLogic::ENEMY_HP_MAGNIFICATION_CHANGE_STAGE_10};
  // The comparison is strict, since two equal limits would leave a band without stages.
  for (std::size_t band = 1; band < std::size(changeStages); ++band) {
    EXPECT_LT(changeStages[band - 1], changeStages[band]) << band;
  }
}

TEST(SharedEnums, BattleEnumsPrintMemberNamesOrNumbers) {
  EXPECT_EQ(ToString(BulletOwner::AllDamage), "AllDamage");
  EXPECT_EQ(ToString(MiboState::None), "None");
  // No member has the value 9, so the number itself is printed.
  EXPECT_EQ(ToString(static_cast<BulletOwner>(9)), "9");
}
