/*
 * Checks the bonus formulas against worked numbers: instant points, waiting times, daily and
 * comeback bonuses, costume effects and VIP levels. Many tests register modifiers with PowerUp and
 * then call a formula that takes them into account. Registrations pile up within a test, so later
 * expectations include the earlier ones and the order of the lines matters. The costume,
 * collection and VIP tests pass their rows, levels and counts straight to the formulas instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "FormulaTestSupport.h"
#include "RegistryTestSupport.h"
#include "rules/BonusFormulas.h"

namespace qv::testing {
namespace {

using namespace qv::GameLogic;

// Builds a costume row with just the fields these tests vary; the rest keep the defaults of
// CostumeData. The collection tests leave both magnifications at their defaults.
std::shared_ptr<const CostumeData> Row(int id, bool isHeadgear, int rarity, float defaultMagnification = 1.0f,
                                       float magnification = 0.1f) {
  auto data = std::make_shared<CostumeData>();
  data->id = id;
  data->isHeadgear = isHeadgear;
  data->rarity = rarity;
  data->defaultMagnification = defaultMagnification;
  data->magnification = magnification;
  return data;
}

using BonusFormulasTest = RegistryTest;

TEST_F(BonusFormulasTest, InstantPoints) {
  EXPECT_EQ(F(SpecialItemImmediatelyEarnPoints(2)), 250.0f);
  // The second argument is a plain factor: 250 × 2 = 500. With nothing registered both variants
  // agree.
  EXPECT_EQ(F(BonusImmediatelyEarnPoints(2, 2.0f)), 500.0f);
  EXPECT_EQ(F(BonusImmediatelyEarnPointsExcludingMagnification(2, 2.0f)), 500.0f);

  PowerUp(E::PlayerSkill, 1, S::Overwrite, C::AllPoint, 2.0f);  // an active skill does not count
  EXPECT_EQ(F(SpecialItemImmediatelyEarnPoints(2)), 250.0f);
  // Enemy points from a costume do count: 250 × 2 = 500. The active skill above stays registered
  // and is still left out.
  PowerUp(E::Costume, 5, S::Overwrite, C::EnemyPoint, 2.0f);
  EXPECT_EQ(F(SpecialItemImmediatelyEarnPoints(2)), 500.0f);
  PowerUp(E::ReincarnationAccessory, 9, S::Overwrite, C::BonusImmediatelyEarnPoints, 1.5f);
  // 250 × 2 (enemy points) × 2 (argument) × 1.5 (registered bonus) = 1500. The excluding variant
  // drops only the 1.5 and gives 1000.
  EXPECT_FLOAT_EQ(F(BonusImmediatelyEarnPoints(2, 2.0f)), 1500.0f);
  EXPECT_FLOAT_EQ(F(BonusImmediatelyEarnPointsExcludingMagnification(2, 2.0f)), 1000.0f);
}

// The values with an empty registry are the bases on which the next test builds: 900, 14400 and
// 21600 seconds and 3 missions. The extras have no base and are 0.
TEST_F(BonusFormulasTest, TimesAndSlotsWithoutModifiers) {
  EXPECT_EQ(BonusEffectiveTime(60.0f), 60.0f);
  EXPECT_EQ(RegularlyBonusIntervalTime(), 900.0f);
  EXPECT_EQ(MaxComebackBonusTime(), 14400.0f);
  EXPECT_EQ(MissionIntervalTime(), 21600.0f);
  EXPECT_EQ(MaxMissionCount(), 3);
  EXPECT_EQ(PhasePointBonus(), 0);
  EXPECT_EQ(AddDailyBonusGameMoney(), 0);
  EXPECT_EQ(F(AddDailyBonusReincarnationPoint()), 0.0f);
  EXPECT_EQ(F(AddDailyBonusPoint()), 0.0f);
  EXPECT_EQ(AddDailyBonusAutoTap(), 0);
  EXPECT_EQ(AddVipBonus(), 0);
}

TEST_F(BonusFormulasTest, RegisteredSecondsAddAndFactorsMultiply) {
  PowerUp(E::Costume, 1, S::Overwrite, C::BonusEffectiveTime, 30.0f);
  PowerUp(E::ReincarnationAccessory, 2, S::Overwrite, C::BonusEffectiveTime, 15.0f);
  // Both sources add to the argument: 60 + 30 + 15 = 105.
  EXPECT_EQ(BonusEffectiveTime(60.0f), 105.0f);
  // This one is a factor and not a number of seconds: 900 × 0.5 = 450.
  PowerUp(E::ReincarnationAccessory, 3, S::Overwrite, C::RegularlyBonusIntervalTime, 0.5f);
  EXPECT_EQ(RegularlyBonusIntervalTime(), 450.0f);
  // Seconds again, added to the base: 14400 + 3600 = 18000.
  PowerUp(E::ReincarnationAccessory, 4, S::Overwrite, C::MaxComebackBonusTime, 3600.0f);
  EXPECT_EQ(MaxComebackBonusTime(), 18000.0f);
  PowerUp(E::ReincarnationAccessory, 5, S::Overwrite, C::MissionTimeSaving, 1800.0f);
  EXPECT_EQ(MissionIntervalTime(), 23400.0f);
  PowerUp(E::ReincarnationAccessory, 6, S::Overwrite, C::AddMaxMissionCount, 2.0f);
  EXPECT_EQ(MaxMissionCount(), 5);
  // Phase points are registered as percentages: 0.01 is one point.
  PowerUp(E::ReincarnationAccessory, 7, S::Overwrite, C::PhasePointBonus, 0.01f);
  PowerUp(E::Costume, 8, S::Overwrite, C::PhasePointBonus, 0.02f);
  // (0.01 + 0.02) × 100 = 3. Neither fraction is exact in binary, so the conversion to a whole
  // number must not fall to 2.
  EXPECT_EQ(PhasePointBonus(), 3);
}

// The five stored values all differ, so a formula that read a neighbour's category would show up.
TEST_F(BonusFormulasTest, DailyAndVipExtrasAreReturnedAsStored) {
  PowerUp(E::ReincarnationAccessory, 1, S::Overwrite, C::AddDailyBonusGameMoney, 5.0f);
  PowerUp(E::ReincarnationAccessory, 2, S::Overwrite, C::AddDailyBonusReincarnationPoint, 12.75f);
  PowerUp(E::ReincarnationAccessory, 3, S::Overwrite, C::AddDailyBonusPoint, 3.5f);
  PowerUp(E::ReincarnationAccessory, 4, S::Overwrite, C::AddDailyBonusAutoTap, 60.0f);
  PowerUp(E::ReincarnationAccessory, 5, S::Overwrite, C::AddVipBonus, 2.0f);
  EXPECT_EQ(AddDailyBonusGameMoney(), 5);
  EXPECT_EQ(F(AddDailyBonusReincarnationPoint()), 12.0f);  // rounded down
  EXPECT_EQ(F(AddDailyBonusPoint()), 3.5f);                // not rounded
  EXPECT_EQ(AddDailyBonusAutoTap(), 60);
  EXPECT_EQ(AddVipBonus(), 2);
}

TEST_F(BonusFormulasTest, ComebackBonusCountsTheEnemiesTheCompanionsWouldHaveDefeated) {
  // No attack means no enemies defeated, however long the player was away.
  EXPECT_EQ(F(ComebackBonus(InfiniteFloat::Zero(), 2, 3600.0f)), 0.0f);
  // 57 attack for 100 s against 57 hit points: 100 enemies of 2 points, 8 percent of 200.
  EXPECT_EQ(F(ComebackBonus(H(57), 2, 100.0f)), 16.0f);
  PowerUp(E::Enhancement, 1, S::Overwrite, C::EnemyHP, 0.5f);    // not counted while away
  PowerUp(E::PlayerSkill, 1, S::Overwrite, C::AllPoint, 10.0f);  // nor are active skills
  // Still 16. Counting the halved hit points would double the enemies and give 32, and the skill's
  // factor would give 160.
  EXPECT_EQ(F(ComebackBonus(H(57), 2, 100.0f)), 16.0f);
  PowerUp(E::ReincarnationAccessory, 3, S::Overwrite, C::ComebackBonus, 2.0f);
  // The registered comeback factor applies to the result: 16 × 2 = 32.
  EXPECT_EQ(F(ComebackBonus(H(57), 2, 100.0f)), 32.0f);
}

TEST_F(BonusFormulasTest, CostumeEffectsWornAndHung) {
  // Worn, level 1 gives the default magnification and each further level one step: 1.2 + 2 × 0.1 =
  // 1.4.
  EXPECT_FLOAT_EQ(F(Costume(*Row(20, false, 1, 1.2f, 0.1f), 3)), 1.4f);
  struct Case {
    float defaultMagnification;
    int hanger;
    float effect;
  };
  // The hangers divide by 10, 5 and 3. Above 1 only the excess is divided and the 1 is added back:
  // 1.5 on hanger 2 gives 0.5 / 5 + 1 = 1.1. Below 1 the whole value is divided: 0.9 on hanger 3
  // gives 0.3.
  for (const Case& c : {Case{1.5f, 1, 1.05f}, Case{0.5f, 1, 0.05f}, Case{1.5f, 2, 1.1f}, Case{1.5f, 3, 0.5f / 3.0f + 1},
                        Case{0.9f, 3, 0.3f}}) {
    EXPECT_FLOAT_EQ(F(Costume(*Row(21, false, 1, c.defaultMagnification, 0.25f), 1, c.hanger)), c.effect)
        << c.defaultMagnification << " on hanger " << c.hanger;
  }
  // Level 3 adds two steps of 0.25 to the shared part: (0.5 + 0.5) / 10 + 1.
  EXPECT_FLOAT_EQ(F(Costume(*Row(21, false, 1, 1.5f, 0.25f), 3, 1)), 1.1f);
  // Hangers run from 1 to 3; the numbers just outside and a negative one must throw.
  for (int hanger : {0, 4, -1}) {
    EXPECT_THROW(Costume(*Row(21, false, 1), 1, hanger), std::out_of_range) << hanger;
  }
}

TEST_F(BonusFormulasTest, CollectionBonus) {
  // Maps a costume's id to its level. The defaults 1002 and 1 have high levels on purpose: if they
  // were counted, the sums below would be clearly off.
  OrderedMap<int, int> levels{{1002, 5}, {1, 5}, {30, 2}, {31, 2}, {40, 1}};
  std::vector<std::shared_ptr<const CostumeData>> two{Row(30, false, 3), Row(31, true, 3)};
  EXPECT_EQ(F(OwnCostumeBonus(two, levels)), 0.0f);  // two costumes count for nothing, levels or not

  // The defaults help to reach three costumes but add nothing themselves, so the result is 1 +
  // 0.6.
  std::vector<std::shared_ptr<const CostumeData>> defaultsAndOne{Row(1002, false, 3), Row(1, true, 3),
                                                                 Row(30, false, 3)};
  EXPECT_FLOAT_EQ(F(OwnCostumeBonus(defaultsAndOne, levels)), 1.6f);  // only costume 30: 0.1 × 3 × 2

  std::vector<std::shared_ptr<const CostumeData>> headgear{Row(1002, false, 3), Row(1, true, 3), Row(31, true, 3)};
  // Headgear counts at 0.03 where a costume counts at 0.1, again times rarity and level, on top of
  // 1.
  EXPECT_FLOAT_EQ(F(OwnCostumeBonus(headgear, levels)), 1.18f);  // 0.03 × 3 × 2

  // A costume without a level in the record adds nothing.
  std::vector<std::shared_ptr<const CostumeData>> unlevelled{Row(30, false, 3), Row(31, true, 3), Row(50, false, 3),
                                                             Row(40, false, 2)};
  // In order: the base, costume 30 (0.1 × 3 × 2), headgear 31 (0.03 × 3 × 2) and costume 40 (0.1 ×
  // 2 × 1).
  EXPECT_FLOAT_EQ(F(OwnCostumeBonus(unlevelled, levels)), 1.0f + 0.6f + 0.18f + 0.2f);
}

TEST_F(BonusFormulasTest, VipLevelsAndRewards) {
  struct Case {
    int count;
    int level;
    int quota;
    int into;
  };
  // The quotas add up to the thresholds 10, 50 and 210. A count of 49 is 39 into level 2, since 49
  // - 10 = 39, and 50 opens level 3. At the top level the last two numbers are 1 and 1 whatever
  // the count, so progress reads as full.
  for (const Case& c : {Case{0, 1, 10, 0}, Case{9, 1, 10, 9}, Case{10, 2, 40, 0}, Case{49, 2, 40, 39},
                        Case{50, 3, 160, 0}, Case{209, 3, 160, 159}, Case{210, 4, 1, 1}, Case{1000, 4, 1, 1}}) {
    EXPECT_EQ(VipLevel(c.count), Tuple<>::Create(c.level, c.quota, c.into)) << c.count;
  }
  EXPECT_EQ(MaxVipLevel(), 4);
  const int rewards[] = {4, 5, 6, 7};
  // Levels start at 1 and the array at 0, hence the shift.
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(VipReward(level), rewards[level - 1]);
  // 0 and 5 are the nearest levels outside the table.
  EXPECT_THROW(VipReward(0), std::out_of_range);
  EXPECT_THROW(VipReward(5), std::out_of_range);
}

}  // namespace
}  // namespace qv::testing
