// The hero's and the skills' numbers: attack and prices by level, skill values, prices and times, and the shot
// modifiers, with and without registered power-ups.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/PlayerFormulas.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"

namespace qv {
namespace {

using namespace GameLogic;

// Narrows to float for comparison with literals. Values too large for that, such as attacks at
// level 4500, are compared as InfiniteFloat instead.
float F(const InfiniteFloat& value) { return value.ToFloat(); }

class PlayerFormulasTest : public ::testing::Test {
 protected:
  // The registered power-ups live outside the fixture, so a leftover entry would multiply the
  // results of the next test. Resetting on both sides also shields these tests from others in the
  // same program.
  void SetUp() override { AllReset(); }
  void TearDown() override { AllReset(); }

  // Registers a keyed entry, where executor, id and category form the key. A negative
  // magnification is stored raised by 1, so -0.5 acts as a factor of 0.5; a positive one is taken
  // as it is.
  static void Overwrite(PowerUpExecutor executor, int id, PowerUpCategory category, float magnification) {
    PowerUp(executor, id, PowerUpState::Overwrite, category, magnification);
  }
};

TEST_F(PlayerFormulasTest, HeroPriceSumsTheFlooredSteps) {
  struct Case {
    int level, upCount;
    float price;
  };
  // Each step is floored before it is added. From level 1, three steps cost 5 + 5 + 6 = 16, the
  // first two being the single prices of levels 1 and 2. Levels 9 and 10 are both listed because
  // the price leaps between them, from 12 to 21.
  const std::vector<Case> cases{
      {0, 1, 4},
      {1, 1, 5},
      {2, 1, 5},
      {9, 1, 12},
      {10, 1, 21},
      {1, 3, 16},
      // An up-count of 0 or less prices one step.
      {1, 0, 5},
      {1, -3, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(F(DefaultPlayerAttackCost(c.level, c.upCount)), c.price) << c.level << "_" << c.upCount;
  }
  // Asking again answers the same from the cache.
  EXPECT_EQ(F(DefaultPlayerAttackCost(1, 3)), 16.0f);
}

TEST_F(PlayerFormulasTest, HeroAttackOfTheFirstLevels) {
  EXPECT_EQ(F(DefaultPlayerAttack(1)), 1.0f);
  EXPECT_EQ(F(DefaultPlayerAttack(2)), 2.0f);
  EXPECT_EQ(F(DefaultPlayerAttack(3)), 3.0f);
}

TEST_F(PlayerFormulasTest, HeroAttackKeepsGrowingAtHighLevels) {
  // Thousands of huge-number multiplications each; the damping beyond level 4500 still leaves growth.
  InfiniteFloat previous = DefaultPlayerAttack(4499);
  // The levels start right after 4499 and must stay in ascending order, since each attack is
  // compared with the one before it. That covers the change at 4500 itself as well as the stretch
  // far beyond it.
  for (int level : {4500, 4501, 4502, 6000}) {
    const InfiniteFloat attack = DefaultPlayerAttack(level);
    EXPECT_GT(attack, previous) << level;
    previous = attack;
  }
}

TEST_F(PlayerFormulasTest, HeroAttackAndPriceWithModifiers) {
  const int level = 40;
  const InfiniteFloat base = DefaultPlayerAttack(level);
  // With nothing registered the magnification is 1, so both variants come down to the floored base
  // attack.
  EXPECT_TRUE(PlayerAttack(level).Equals((base * PlayerAttackMagnification()).Floor()));
  EXPECT_TRUE(PlayerAttackExcludingActiveSkill(level).Equals(base.Floor()));

  Overwrite(PowerUpExecutor::PlayerSkill, 1, PowerUpCategory::PlayerPower, 2.0f);
  Overwrite(PowerUpExecutor::Costume, 3, PowerUpCategory::PlayerPower, 1.5f);
  // The two entries multiply, 2.0 × 1.5 = 3.0, and the floor is taken after the multiplication.
  // The variant below drops the PlayerSkill entry and keeps 1.5.
  EXPECT_TRUE(PlayerAttack(level).Equals((base * 3.0f).Floor()));
  // The buff skill's boost is left out.
  EXPECT_TRUE(PlayerAttackExcludingActiveSkill(level).Equals((base * 1.5f).Floor()));

  Overwrite(PowerUpExecutor::Costume, 3, PowerUpCategory::PlayerUpgradeCost, -0.5f);  // half price
  // The modifier applies to the summed price, 16 × 0.5 = 8. Halving and flooring each step
  // separately would give 2 + 2 + 3 = 7.
  EXPECT_EQ(F(PlayerAttackCost(1, 3)), 8.0f);
  EXPECT_EQ(F(DefaultPlayerAttackCost(1, 3)), 16.0f);  // the base price is untouched
}

TEST_F(PlayerFormulasTest, CompanionShareJoinsTheHeroAttackBeforeRounding) {
  // Without registrations the companions' power does not reach the hero.
  Subscription power2 = SetCompanionPowerFunc(2, [] { return InfiniteFloat::CreateInstance(101.0f, 0); });
  EXPECT_EQ(F(CompanionToPlayerPower()), 0.0f);
  // This overload takes a base attack instead of a level, so the expected sums can be written with
  // plain numbers.
  EXPECT_EQ(F(PlayerAttack(InfiniteFloat::CreateInstance(10.0f, 0))), 10.0f);

  Overwrite(PowerUpExecutor::ReincarnationAccessory, 8, PowerUpCategory::Companion2ToPlayerPower, 0.25f);
  Overwrite(PowerUpExecutor::Costume, 1, PowerUpCategory::Companion4ToPlayerPower, 0.5f);  // power of 4 is zero
  // The share is the sum of power times magnification over the companions: 101 × 0.25 = 25.25 from
  // companion 2, and 0 × 0.5 from companion 4, which has no power function.
  EXPECT_FLOAT_EQ(F(CompanionToPlayerPower()), 25.25f);
  // 10.5 + 25.25 rounds once, to 35, not to 10 + 25.
  EXPECT_EQ(F(PlayerAttack(InfiniteFloat::CreateInstance(10.5f, 0))), 35.0f);
  // The variant without active skills never adds the share.
  EXPECT_TRUE(PlayerAttackExcludingActiveSkill(5).Equals(DefaultPlayerAttack(5).Floor()));
}

TEST_F(PlayerFormulasTest, SkillValuesAtLevelsZeroAndOne) {
  struct Case {
    const char* name;
    std::function<InfiniteFloat(int)> value;
    float atOne;
  };
  const std::vector<Case> cases{
      {"power up", PlayerBuffSkillPowerUp, 2.05f},  {"point up", PlayerBuffSkillPointUp, 2.2f},
      {"machine gun", PlayerSkillMachineGun, 0.5f}, {"laser", PlayerSkillLaser, 2.0f},
      {"cutter", PlayerSkillCutter, 1.65f},         {"critical", PlayerBuffSkillCritical, 0.1600001f},
  };
  for (const Case& c : cases) {
    // Level 0 means a skill not yet bought and has to give exactly zero, whatever the value at
    // level 1 is.
    EXPECT_EQ(F(c.value(0)), 0.0f) << c.name;
    EXPECT_FLOAT_EQ(F(c.value(1)), c.atOne) << c.name;
  }
  // Higher levels show that the value grows from its level 1 start: ten more levels add 0.5 to the
  // laser, and twenty more add 0.5 to the machine gun.
  EXPECT_FLOAT_EQ(F(PlayerSkillLaser(11)), 2.5f);
  EXPECT_FLOAT_EQ(F(PlayerSkillMachineGun(21)), 1.0f);
}

TEST_F(PlayerFormulasTest, SkillValuesWithTheirModifiers) {
  Overwrite(PowerUpExecutor::Costume, 1, PowerUpCategory::SkillLaser, 2.0f);
  Overwrite(PowerUpExecutor::Costume, 1, PowerUpCategory::SkillMachineGun, 3.0f);
  Overwrite(PowerUpExecutor::Costume, 1, PowerUpCategory::SkillCutter, 2.0f);
  Overwrite(PowerUpExecutor::Costume, 1, PowerUpCategory::SkillPointUp, 1.5f);
  Overwrite(PowerUpExecutor::Costume, 1, PowerUpCategory::PlayerPower, 5.0f);  // no skill reads it
  // Each modifier multiplies the plain level 1 value: laser 2.0 × 2.0, machine gun 0.5 × 3.0,
  // cutter 1.65 × 2.0, point up 2.2 × 1.5. Power up and critical have no modifier registered here
  // and keep their plain values.
  EXPECT_FLOAT_EQ(F(PlayerSkillLaser(1)), 4.0f);
  EXPECT_FLOAT_EQ(F(PlayerSkillMachineGun(1)), 1.5f);
  EXPECT_FLOAT_EQ(F(PlayerSkillCutter(1)), 3.3f);
  EXPECT_FLOAT_EQ(F(PlayerBuffSkillPointUp(1)), 3.3f);
  EXPECT_FLOAT_EQ(F(PlayerBuffSkillPowerUp(1)), 2.05f);
  EXPECT_FLOAT_EQ(F(PlayerBuffSkillCritical(1)), 0.1600001f);
  // The modifier is a factor and not an addend, so a skill at level 0 stays at zero even with one
  // registered.
  EXPECT_EQ(F(PlayerSkillLaser(0)), 0.0f);
}

TEST_F(PlayerFormulasTest, SkillPrices) {
  struct Case {
    const char* name;
    std::function<InfiniteFloat(int, int)> cost;
    float first;   // level 0 to 1
    float second;  // level 1 to 2: U × M^(1 + k) × 2
  };
  const std::vector<Case> cases{
      {"power up", PlayerBuffSkillPowerUpCost, 201.0f, 48384.0f},
      {"point up", PlayerBuffSkillPointUpCost, 200e6f, 400e9f},
      {"machine gun", PlayerSkillMachineGunCost, 160.0f, 16000.0f},
      {"laser", PlayerSkillLaserCost, 5.0f, 1160.0f},
      {"cutter", PlayerSkillCutterCost, 864e6f, 518.4e9f},
      {"critical", PlayerBuffSkillCriticalCost, 190e6f, 3.8e12f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(F(c.cost(0, 1)), c.first) << c.name;
    EXPECT_TRUE(c.cost(0, 0).Equals(c.cost(0, 1))) << c.name;  // an up-count of 0 prices one step
    EXPECT_FLOAT_EQ(F(c.cost(1, 1)), c.second) << c.name;
    // A price for several levels is the sum of the single steps. For the laser, two steps from
    // level 0 cost 5 + 1160 = 1165.
    EXPECT_FLOAT_EQ(F(c.cost(0, 2)), F(c.cost(0, 1) + c.cost(1, 1))) << c.name;
  }
  // A registered cost modifier of the hero does not reach the skills.
  Overwrite(PowerUpExecutor::Costume, 1, PowerUpCategory::PlayerUpgradeCost, 0.5f);
  // If the hero's modifier were applied here, the price would be 2.5.
  EXPECT_EQ(F(PlayerSkillLaserCost(0, 1)), 5.0f);
}

TEST_F(PlayerFormulasTest, SkillTimesAreBasePlusTheRegisteredExtra) {
  // The cooldown getter starts at 1, as does the attack-up effect getter; the other two start at 0.
  const std::vector<float> cooldowns{601.0f, 361.0f, 1801.0f, 901.0f, 1801.0f, 1201.0f};
  // Id 1 sits at index 0. With nothing registered each time is the base plus the getter's start of
  // 1, for example 600 + 1 = 601.
  for (int id = 1; id <= 6; ++id) EXPECT_EQ(SkillCooldownTime(id), cooldowns[id - 1]) << id;
  EXPECT_EQ(SkillPowerUpEffectiveTime(), 31.0f);
  EXPECT_EQ(SkillPointUpEffectiveTime(), 60.0f);
  EXPECT_EQ(SkillCriticalUpEffectiveTime(), 30.0f);

  Overwrite(PowerUpExecutor::Costume, 2, PowerUpCategory::SkillPointUpEffectiveTime, 15.0f);
  Overwrite(PowerUpExecutor::Costume, 2, PowerUpCategory::SkillCriticalUpEffectiveTime, 5.0f);
  Overwrite(PowerUpExecutor::Costume, 2, PowerUpCategory::SkillPowerUpEffectiveTime, 10.0f);
  Overwrite(PowerUpExecutor::Costume, 2, PowerUpCategory::SkillCutterCooldownTime, 100.0f);
  // The registered seconds are added and not multiplied: 60 + 15 = 75 and 30 + 5 = 35. Where the
  // getter starts at 1, that 1 stays in the sum: 30 + 1 + 10 = 41 for the attack-up effect and
  // 1200 + 1 + 100 = 1301 for the cutter, skill 6.
  EXPECT_EQ(SkillPointUpEffectiveTime(), 75.0f);
  EXPECT_EQ(SkillCriticalUpEffectiveTime(), 35.0f);
  EXPECT_EQ(SkillPowerUpEffectiveTime(), 41.0f);
  EXPECT_EQ(SkillCooldownTime(6), 1301.0f);
  EXPECT_EQ(SkillCooldownTime(1), 601.0f);
}

TEST_F(PlayerFormulasTest, CooldownOfAnUnknownSkillThrows) {
  for (int id : {0, 7, -1, 100}) {
    // Caught by hand because the message is checked too: it has to name the rejected id. An
    // exception of another type would escape this handler and fail the test.
    try {
      (void)SkillCooldownTime(id);
      ADD_FAILURE() << "no error for skill id " << id;
    } catch (const std::out_of_range& error) {
      EXPECT_NE(std::string(error.what()).find("skill id " + std::to_string(id)), std::string::npos) << error.what();
    }
  }
}

TEST_F(PlayerFormulasTest, ShotModifiers) {
  const InfiniteFloat power = InfiniteFloat::CreateInstance(7.0f, 3);
  // The power is 7 × 10^3 = 7000, and a critical hit without modifiers triples it.
  EXPECT_FLOAT_EQ(F(CriticalMagnification(power)), 21000.0f);
  EXPECT_TRUE(LongTapShotPower(power).Equals(power));
  EXPECT_EQ(LongTapShotRandomAngle(), 22.0f);
  // The parentheses around the expected vector keep the macro from splitting it at its commas.
  EXPECT_EQ(LongTapBulletVelocity({3.0f, -4.0f, 1.0f}), (platform::Vector3{3.0f, -4.0f, 1.0f}));
  EXPECT_EQ(RandomShotAttackSpeed(0.25f), 0.25f);

  // Add changes a running value, while Overwrite fills a keyed store; the getter multiplies both,
  // 2.0 × 1.5 = 3. On top of the built-in factor of 3 that makes 9, hence 7000 × 9 = 63000 below.
  PowerUp(PowerUpExecutor::CompanionSkill, 2, PowerUpState::Add, PowerUpCategory::CriticalDamage, 2.0f);
  Overwrite(PowerUpExecutor::Costume, 4, PowerUpCategory::CriticalDamage, 1.5f);
  Overwrite(PowerUpExecutor::Costume, 4, PowerUpCategory::RandomShotPowerUp, 2.0f);
  Overwrite(PowerUpExecutor::Headgear, 9, PowerUpCategory::RandomShotPowerUp, 1.5f);
  Overwrite(PowerUpExecutor::Costume, 4, PowerUpCategory::LongTapConcentrate, -0.5f);  // half the spread
  Overwrite(PowerUpExecutor::Costume, 4, PowerUpCategory::LongTapBulletSpeed, 2.0f);
  Overwrite(PowerUpExecutor::Costume, 4, PowerUpCategory::RandomShotAttackSpeed, 0.8f);
  EXPECT_FLOAT_EQ(F(CriticalMagnification(power)), 63000.0f);
  // The long-tap power reads the RandomShotPowerUp category, whose two entries multiply to 3: 7000
  // × 3 = 21000.
  EXPECT_FLOAT_EQ(F(LongTapShotPower(power)), 21000.0f);
  EXPECT_EQ(LongTapShotRandomAngle(), 11.0f);
  // The speed factor scales every component, so the direction of the shot is kept.
  EXPECT_EQ(LongTapBulletVelocity({3.0f, -4.0f, 1.0f}), (platform::Vector3{6.0f, -8.0f, 2.0f}));
  EXPECT_FLOAT_EQ(RandomShotAttackSpeed(0.25f), 0.2f);
}

}  // namespace
}  // namespace qv
