// How the getters combine running values and keyed stores into effective magnifications.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/PowerUpMagnifications.h"
#include "rules/RegistryTestSupport.h"

namespace qv::testing {
namespace {

namespace GL = GameLogic;

// Fills a keyed store. Entries with different keys stand side by side and are combined by the
// getter, by product or by sum depending on the category.
void Put(E executor, int id, C category, float m) { GL::PowerUp(executor, id, S::Overwrite, category, m); }
// Changes a running value, which has no key to withdraw it by. The id matters for CompanionPower,
// where it names the companion; elsewhere in these tests the default of 1 will do.
void Add(C category, float m, int id = 1) { GL::PowerUp(E::CompanionSkill, id, S::Add, category, m); }

TEST_F(RegistryTest, EveryGetterStartsAtItsStartValue) {
  struct Case {
    const char* name;
    std::function<float()> get;
    float start;
  };
  // The start value is what a getter gives with nothing registered: mostly 1 for factors and 0 for
  // sums. The chances for criticals, bonus enemies and sub-enemies start at their built-in base
  // instead.
  const Case cases[] = {
      {"PlayerAttack", [] { return F(GL::PlayerAttackMagnification()); }, 1},
      {"PlayerAttackExcl", [] { return F(GL::PlayerAttackMagnificationExcludingActiveSkill()); }, 1},
      {"PlayerUpgradeCost", [] { return F(GL::PlayerUpgradeCostMagnification()); }, 1},
      {"CompanionAttack", [] { return F(GL::CompanionAttackMagnification(1)); }, 1},
      {"CompanionAttackExcl", [] { return F(GL::CompanionAttackMagnificationExcludingActiveSkill(1)); }, 1},
      {"CompanionsUpgradeCost", [] { return F(GL::CompanionsUpgradeCostMagnification()); }, 1},
      {"SkillPointUp", [] { return F(GL::SkillPointUpMagnification()); }, 1},
      {"SkillMachineGun", [] { return F(GL::SkillMachineGunMagnification()); }, 1},
      {"SkillLaser", [] { return F(GL::SkillLaserMagnification()); }, 1},
      {"SkillCutter", [] { return F(GL::SkillCutterMagnification()); }, 1},
      {"EnemyPoint", [] { return F(GL::EnemyPointMagnification()); }, 1},
      {"EnemyPointExcl", [] { return F(GL::EnemyPointMagnificationExcludingActiveSkill()); }, 1},
      {"BossPoint", [] { return F(GL::BossPointMagnification()); }, 1},
      {"BossPointExcl", [] { return F(GL::BossPointMagnificationExcludingActiveSkill()); }, 1},
      {"EnemyHP", [] { return F(GL::EnemyHPMagnification()); }, 1},
      {"ReincarnationPoint", [] { return F(GL::ReincarnationPointMagnification()); }, 1},
      {"SleepingDuringCompanions", [] { return F(GL::SleepingDuringCompanionsPowerUpMagnification()); }, 1},
      {"SleepingPointUp", [] { return F(GL::SleepingPointUpMagnification()); }, 1},
      {"AllDamage", [] { return F(GL::AllDamageMagnification()); }, 0},
      {"Companion1ToPlayer", [] { return F(GL::Companion1ToPlayerMagnification()); }, 0},
      {"Companion5ToPlayer", [] { return F(GL::Companion5ToPlayerMagnification()); }, 0},
      {"BonusEnemy", [] { return GL::BonusEnemyPercentage(); }, 0.01f},
      {"EnhancementSubEnemy", [] { return GL::EnhancementSubEnemyPercentage(); }, 0.075f},
      {"DoubleShot", [] { return GL::DoubleShotPercentage(); }, 0},
      {"DoubleRandomShot", [] { return GL::DoubleRandomShotPercentage(); }, 0},
      {"SkillRecoveryBonus", [] { return GL::SkillRecoveryBonusPercentage(); }, 0},
      {"SkillPowerUpEffectiveTime", [] { return GL::SkillPowerUpEffectiveTimeMagnification(); }, 1},
      {"SkillCriticalUpEffectiveTime", [] { return GL::SkillCriticalUpEffectiveTimeMagnification(); }, 0},
      {"SkillPointUpEffectiveTime", [] { return GL::SkillPointUpEffectiveTimeMagnification(); }, 0},
      {"Critical", [] { return GL::CriticalMagnification(); }, 0},
      {"CriticalPercentage", [] { return GL::CriticalPercentage(); }, 0.01f},
      {"CompanionCritical", [] { return GL::CompanionCriticalMagnification(); }, 0},
      {"Companion1AttackSpeed", [] { return GL::Companion1AttackSpeedMagnification(); }, 1},
      {"Companion5AttackSpeed", [] { return GL::Companion5AttackSpeedMagnification(); }, 1},
      {"DoubleVipBonusChance", [] { return GL::DoubleVipBonusChance(); }, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.get(), c.start) << c.name;
  // Ids without a skill of their own, such as 0, 7 and 8, are accepted here, whereas
  // SkillCooldownTime throws for them.
  for (int skill = 0; skill <= 8; ++skill) EXPECT_FLOAT_EQ(GL::SkillCooldownTimeMagnification(skill), 1.0f) << skill;
}

TEST_F(RegistryTest, ActiveSkillEntriesAreLeftOutWhereTheGetterSaysSo) {
  Put(E::PlayerSkill, 1, C::PlayerPower, 2.0f);
  Put(E::Costume, 3, C::PlayerPower, 1.5f);
  Put(E::Enhancement, 1, C::AllPower, 1.2f);
  Add(C::AllPower, 1.1f);  // running values always count
  // The running 1.1, the AllPower store with 1.2 and the PlayerPower store with 2.0 × 1.5 = 3.0
  // multiply to 3.96. The variant below leaves out the PlayerSkill entry and also the Enhancement
  // one, so 1.1 × 1.5 = 1.65 is left.
  EXPECT_FLOAT_EQ(F(GL::PlayerAttackMagnification()), 1.1f * 1.2f * 3.0f);
  EXPECT_FLOAT_EQ(F(GL::PlayerAttackMagnificationExcludingActiveSkill()), 1.1f * 1.5f);

  Put(E::Enhancement, 1, C::AllPoint, 2.0f);
  Put(E::PlayerSkill, 1, C::AllPoint, 3.0f);
  Put(E::Costume, 2, C::EnemyPoint, 1.5f);
  Put(E::Costume, 2, C::BossPoint, 1.25f);
  // AllPoint gives 2.0 × 3.0 = 6 for enemies and bosses alike. The variants differ in what they
  // drop: the enemy one leaves out both AllPoint entries, the boss one just that of PlayerSkill.
  EXPECT_FLOAT_EQ(F(GL::EnemyPointMagnification()), 1.5f * 6.0f);
  EXPECT_FLOAT_EQ(F(GL::EnemyPointMagnificationExcludingActiveSkill()), 1.5f);
  EXPECT_FLOAT_EQ(F(GL::BossPointMagnification()), 1.25f * 6.0f);
  EXPECT_FLOAT_EQ(F(GL::BossPointMagnificationExcludingActiveSkill()), 1.25f * 2.0f);  // Enhancement stays
}

TEST_F(RegistryTest, CompanionAttackCombinesSharedAndOwnFactors) {
  Add(C::CompanionPower, 1.2f, 2);                  // companion 2's running value
  Put(E::Enhancement, 2, C::CompanionPower, 2.0f);  // companion 2's own store
  EXPECT_FLOAT_EQ(F(GL::CompanionAttackMagnification(2)), 2.4f);
  // The variant drops the Enhancement entry from the companion's own store and keeps the running
  // 1.2.
  EXPECT_FLOAT_EQ(F(GL::CompanionAttackMagnificationExcludingActiveSkill(2)), 1.2f);

  Put(E::Costume, 1, C::AllPower, 1.5f);
  Put(E::PlayerSkill, 1, C::CompanionsPower, 2.0f);
  Put(E::Enhancement, 1, C::CompanionsPower, 3.0f);  // kept in the shared store by the variant
  // AllPower 1.5, CompanionsPower 2.0 × 3.0 = 6 and the companion's own 2.4 multiply to 21.6. The
  // variant loses the PlayerSkill entry and the companion's own Enhancement entry: 1.5 × 3.0 × 1.2
  // = 5.4.
  EXPECT_FLOAT_EQ(F(GL::CompanionAttackMagnification(2)), 1.5f * 6.0f * 2.4f);
  EXPECT_FLOAT_EQ(F(GL::CompanionAttackMagnificationExcludingActiveSkill(2)), 1.5f * 3.0f * 1.2f);
  // A companion without registrations of its own gets the shared factors only.
  EXPECT_FLOAT_EQ(F(GL::CompanionAttackMagnification(4)), 9.0f);
}

TEST_F(RegistryTest, SummedStoresAddTheirEntries) {
  Put(E::Costume, 1, C::AllDamage, 0.3f);
  Put(E::Costume, 2, C::AllDamage, 0.2f);
  // A sum of 0.5; multiplied as factors, the two entries would give 0.06.
  EXPECT_FLOAT_EQ(F(GL::AllDamageMagnification()), 0.5f);

  Put(E::Costume, 1, C::Companion3ToPlayerPower, 0.1f);
  Put(E::Headgear, 1, C::Companion3ToPlayerPower, 0.2f);
  EXPECT_FLOAT_EQ(F(GL::Companion3ToPlayerMagnification()), 0.3f);
  // Companion 3's entries stay with companion 3, so companion 2 still has no share.
  EXPECT_FLOAT_EQ(F(GL::CompanionToPlayerMagnification(2)), 0.0f);

  Put(E::Costume, 1, C::DoubleShot, 0.1f);
  Put(E::Headgear, 2, C::DoubleShot, 0.05f);
  EXPECT_FLOAT_EQ(GL::DoubleShotPercentage(), 0.15f);

  Add(C::SkillPowerUpEffectiveTime, 2.0f);
  Put(E::Costume, 1, C::SkillPowerUpEffectiveTime, 5.0f);
  // The start value counts as part of the sum: 1 + 2 + 5 = 8.
  EXPECT_FLOAT_EQ(GL::SkillPowerUpEffectiveTimeMagnification(), 8.0f);

  Add(C::Critical, 0.02f);
  Put(E::PlayerSkill, 1, C::Critical, 0.03f);
  EXPECT_FLOAT_EQ(GL::CriticalMagnification(), 0.05f);
  // The percentage adds the built-in 0.01 to the magnification, which itself is running value plus
  // store.
  EXPECT_FLOAT_EQ(GL::CriticalPercentage(), 0.01f + 0.05f);
}

TEST_F(RegistryTest, SkillCooldownReadsTheStoreOfTheSkillId) {
  // Listed in the order of the skill ids, so index i belongs to skill i + 1: laser 1, machine gun
  // 2, power up 3, critical 4, point up 5, cutter 6.
  const C perSkill[] = {C::SkillLaserCooldownTime,      C::SkillMachineGunCooldownTime, C::SkillPowerUpCooldownTime,
                        C::SkillCriticalUpCooldownTime, C::SkillPointUpCooldownTime,    C::SkillCutterCooldownTime};
  // Every skill gets a different value, so that reading a wrong store shows up. For the laser -0.1
  // is stored as 0.9, for the cutter -0.6 as 0.4.
  for (int i = 0; i < 6; ++i) Put(E::ReincarnationAccessory, 1, perSkill[i], -0.1f * static_cast<float>(i + 1));
  Put(E::Costume, 1, C::SkillCooldownTime, -0.5f);  // stored 0.5, summed onto every skill
  struct Case {
    int skill;
    float own;  // the stored entry: −0.1 × n raised by 1
  };
  // Ids other than 2 to 6 read the laser's entry, which is why 7, 0 and -1 expect the same 0.9 as
  // skill 1.
  for (const Case& c : {Case{1, 0.9f}, Case{2, 0.8f}, Case{3, 0.7f}, Case{4, 0.6f}, Case{5, 0.5f}, Case{6, 0.4f},
                        Case{7, 0.9f}, Case{0, 0.9f}, Case{-1, 0.9f}}) {
    // Start value, shared entry and own entry are added: 1.0 + 0.5 + 0.9 = 2.4 for skill 1 and 1.9
    // for skill 6.
    EXPECT_FLOAT_EQ(GL::SkillCooldownTimeMagnification(c.skill), 1.0f + 0.5f + c.own) << c.skill;
  }
}

TEST_F(RegistryTest, PercentagesAndOneFactorGetters) {
  Put(E::Costume, 1, C::BonusEnemy, 2.0f);
  Put(E::Costume, 2, C::BonusEnemy, 1.5f);
  // The entries multiply to 3 and scale the base chance of 0.01. The sub-enemy chance works alike,
  // with its running value as a further factor: 0.075 × 2.0 × 1.5 = 0.225.
  EXPECT_FLOAT_EQ(GL::BonusEnemyPercentage(), 3.0f * 0.01f);
  Add(C::EnhancementSubEnemy, 2.0f);
  Put(E::Enhancement, 1, C::EnhancementSubEnemy, 1.5f);
  EXPECT_FLOAT_EQ(GL::EnhancementSubEnemyPercentage(), 0.075f * 2.0f * 1.5f);
  Put(E::Costume, 1, C::EnemyHP, 0.5f);
  EXPECT_FLOAT_EQ(F(GL::EnemyHPMagnification()), 0.5f);
  Put(E::Player, 1, C::SleepingPointUp, 2.0f);
  EXPECT_FLOAT_EQ(F(GL::SleepingPointUpMagnification()), 2.0f);
  Add(C::PlayerUpgradeCost, 0.9f);
  Put(E::Costume, 1, C::PlayerUpgradeCost, 0.5f);
  // Running value times store, 0.9 × 0.5. The positive 0.5 is stored as given; it is the negative
  // entries that are raised by 1.
  EXPECT_FLOAT_EQ(F(GL::PlayerUpgradeCostMagnification()), 0.45f);
  Add(C::CompanionsUpgradeCost, 0.8f);
  Put(E::Costume, 1, C::CompanionsUpgradeCost, 0.5f);
  EXPECT_FLOAT_EQ(F(GL::CompanionsUpgradeCostMagnification()), 0.4f);
  Add(C::ReincarnationPoint, 2.0f);
  Put(E::Costume, 1, C::ReincarnationPoint, 3.0f);
  EXPECT_FLOAT_EQ(F(GL::ReincarnationPointMagnification()), 6.0f);
  Add(C::SkillLaser, 2.0f);
  Put(E::Costume, 1, C::SkillLaser, 1.5f);
  EXPECT_FLOAT_EQ(F(GL::SkillLaserMagnification()), 3.0f);
}

TEST_F(RegistryTest, CompanionPowerFunctionsTakeIdsOneToFive) {
  Subscription three = GL::SetCompanionPowerFunc(3, [] { return InfiniteFloat::CreateInstance(5.0f, 3); });
  Subscription six = GL::SetCompanionPowerFunc(6, [] { return InfiniteFloat::One(); });
  // An id outside 1 to 5 is refused without an exception: the caller gets an empty handle and the
  // function is dropped. Id 6 therefore reads as zero below and not as One.
  EXPECT_TRUE(six.Empty());
  EXPECT_FLOAT_EQ(F(GL::GetCompanionPower(3)), 5000.0f);
  for (int n : {0, 1, 2, 4, 5, 6}) EXPECT_FLOAT_EQ(F(GL::GetCompanionPower(n)), 0.0f) << n;
  EXPECT_FLOAT_EQ(F(GL::GetDefaultCompanionPower()), 0.0f);
}

TEST_F(RegistryTest, IndexedCompanionAccessorsRejectOtherNumbers) {
  // Unlike the power functions, these accessors throw for a number outside 1 to 5, so a wrong
  // companion number cannot pass as a neutral value.
  EXPECT_THROW(GL::CompanionAttackSpeedMagnification(0), std::out_of_range);
  EXPECT_THROW(GL::CompanionToPlayerMagnification(6), std::out_of_range);
  EXPECT_THROW(GL::OnUpdateCompanionAttackSpeedMagnification(6), std::out_of_range);
}

}  // namespace
}  // namespace qv::testing
