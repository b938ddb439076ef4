/*
 * Checks the reincarnation formulas in two ways: small inputs against numbers worked out by hand,
 * large ones against the same formula written out in the test. The second kind compares through
 * ExpectSame, so the order of the operations matters as well as the result. Formulas that read
 * modifiers get them through PowerUp, which is why the tests run on the registry fixture and start
 * without modifiers. Sums over many stages or levels are compared with a loop over the single
 * prices or points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "FormulaTestSupport.h"
#include "RegistryTestSupport.h"
#include "rules/EnemyFormulas.h"
#include "rules/ReincarnationFormulas.h"

namespace qv::testing {
namespace {

using namespace qv::GameLogic;

// The reincarnation points exactly as the balance sheet writes them, without modifiers.
InfiniteFloat WrittenReincarnationPoint(int stage, int dailyBonusCount) {
  // The first five daily bonuses count for nothing and the count stops at 40, reached with 45 of
  // them. That is why 45 and 100 give the same points.
  const int d = std::min(40, std::max(dailyBonusCount - 5, 0));
  const int a = std::max(0, stage - 31);
  // The cast cuts the sum, so daily bonuses count once their share fills a whole step. At stage
  // 50, 13 bonuses give 0.96 + 4, cut to 4, and 14 give 1.08 + 4, cut to 5.
  const int e = static_cast<int>(0.12f * static_cast<float>(d) + static_cast<float>(std::min(270, a) / 5 + 1));
  InfiniteFloat p = static_cast<float>(a / 10 + 1) * H(1.2f).Pow(e);
  // Whole groups of five stages add one power each. The cap of 510 lets this band run on to a =
  // 780, although the next begins at 510. At stage 631 (a = 600) this one adds 330 / 5 = 66 powers
  // and the next already 90 / 5 = 18.
  p = p * H(1.13f).Pow(std::max(0, std::min(510, a - 270)) / 5);
  p = p * H(1.2f).Pow(std::max(0, std::min(600, a - 510)) / 5);
  p = p * H(1.1f).Pow(std::max(0, std::min(900 - 600, a - 600)) / 5);
  p = p * H(1.06f).Pow(std::max(0, std::min(1110 - 900, a - 900)) / 5);
  p = p * H(1.15f).Pow(std::max(0, std::min(1190 - 1110, a - 1110)) / 5);
  p = p * H(1.1f).Pow(std::max(0, std::min(1250 - 1190, a - 1190)) / 5);
  p = p * H(1.085f).Pow(std::max(0, std::min(1900 - 1250, a - 1250)) / 5);
  p = p * H(1.09f).Pow(std::max(0, a - 1900) / 5);
  // The flat parts come after the powers and the rounding down comes last. Stage 36 has a = 5 and
  // e = 2: 1.44 + 0.1 + 2 = 3.54, so 3 points.
  p = p + 0.1f * static_cast<float>(a / 5);
  p = p + static_cast<float>((a / 5) * 2);
  return p.Floor();
}

// The two rates default to 1, which leaves prices unscaled unless a test asks for more.
ReincarnationAccessoryData Accessory(int id, float defaultMagnification, float magnification, float lvUpRate = 1.0f,
                                     float lvMagnification = 1.0f) {
  ReincarnationAccessoryData data;
  data.id = id;
  data.defaultMagnification = defaultMagnification;
  data.magnification = magnification;
  data.lvUpRate = lvUpRate;
  data.lvMagnification = lvMagnification;
  return data;
}

using ReincarnationFormulasTest = RegistryTest;

TEST_F(ReincarnationFormulasTest, ReincarnationPointsOfTheFirstStages) {
  struct Row {
    int stage;
    int dailyBonusCount;
    float points;
  };
  for (const Row& row : {Row{1, 0, 1}, Row{31, 0, 1}, Row{36, 0, 3}, Row{41, 0, 7}, Row{50, 0, 10}, Row{50, 13, 10},
                         Row{50, 14, 11}, Row{1, 45, 2}, Row{1, 100, 2}}) {
    EXPECT_EQ(F(ReincarnationPoint(row.stage, row.dailyBonusCount)), row.points)
        << row.stage << " with " << row.dailyBonusCount << " daily bonuses";
  }
}

TEST_F(ReincarnationFormulasTest, ReincarnationPointsFollowEveryBandBitForBit) {
  // Stages 541 and 631 sit where the second and third bands' caps (the thresholds 510 and 600, not the band
  // widths) make a difference.
  for (int stage : {300, 301, 302, 541, 600, 631, 700, 931, 1000, 1141, 1221, 1281, 1500, 1931, 2500, 4000}) {
    // These counts give no daily share, a partial one (9) and the capped one (40).
    for (int days : {0, 14, 60}) {
      ExpectSame(ReincarnationPoint(stage, days), WrittenReincarnationPoint(stage, days),
                 "stage " + std::to_string(stage) + ", days " + std::to_string(days));
    }
  }
}

TEST_F(ReincarnationFormulasTest, ReincarnationPointsTakeTheRegisteredFactor) {
  // The factor applies to the power term and not to the flat additions. Applied to the whole sum,
  // stage 50 would give 31 instead of 18.
  PowerUp(E::ReincarnationAccessory, 4, S::Overwrite, C::ReincarnationPoint, 3.0f);
  // Stage 50: 2 × 1.2^4 × 3 + 0.3 + 6, rounded down.
  EXPECT_EQ(F(ReincarnationPoint(50, 0)), 18.0f);
}

// Level 0 is treated like level 1: both skip 24 at stage 100. The rows with very high cleared
// counts end 30 below the stage (200 gives 170, 100 gives 70), yet stage 35 still gets 10 and not
// 5.
TEST_F(ReincarnationFormulasTest, StageSkipByTheUpgrade) {
  struct Row {
    int stage;
    int cleared;
    int level;
    int skip;
  };
  for (const Row& row :
       {Row{100, 100, 1, 24}, Row{100, 100, 2, 27}, Row{100, 40, 1, 10}, Row{35, 500, 1, 10}, Row{100, 100, 0, 24},
        // each level above the first adds at most 50 stages: 281, then 331 (not 346), then 381
        Row{1000, 1000, 2, 331}, Row{1000, 1000, 3, 381}, Row{200, 1000, 3, 170},
        // an extreme cleared count stays bounded by the stage
        Row{100, INT_MAX, 40, 70}}) {
    EXPECT_EQ(StageSkipCount(row.stage, row.cleared, row.level), row.skip)
        << row.stage << ", " << row.cleared << ", level " << row.level;
  }
  EXPECT_EQ(StageSkipNextUpgradableStage(0), 100);
  EXPECT_EQ(StageSkipNextUpgradableStage(2), 300);
  EXPECT_EQ(StageSkipUpgradeCost(3), 75);
}

TEST_F(ReincarnationFormulasTest, RegisteredSkipsAndStartingPoints) {
  EXPECT_EQ(StageSkipCount(), 0);
  EXPECT_EQ(F(PointAfterReincarnationCount()), 0.0f);
  PowerUp(E::ReincarnationAccessory, 1, S::Overwrite, C::StageSkip, 5.0f);
  PowerUp(E::ReincarnationAccessory, 2, S::Overwrite, C::StageSkip, 3.0f);
  // Without arguments the function adds up the registered entries, 5 + 3, and does not multiply
  // them as factors.
  EXPECT_EQ(StageSkipCount(), 8);
  PowerUp(E::ReincarnationAccessory, 3, S::Overwrite, C::PointAfterReincarnation, 10.5f);
  PowerUp(E::ReincarnationAccessory, 4, S::Overwrite, C::PointAfterReincarnation, 20.75f);
  // 10.5 + 20.75 = 31.25 is rounded down after adding. Rounding the entries down first would give
  // 30.
  EXPECT_EQ(F(PointAfterReincarnationCount()), 31.0f);
}

TEST_F(ReincarnationFormulasTest, PointsOfSkippedStages) {
  EXPECT_FLOAT_EQ(F(StageTotalPoint(2)), 2.0f * 100.0f / 7.0f + 12.0f);
  // The argument is the stage one starts at, and the points are those of the stages before it.
  // Stage 1 has none before it, and a negative stage is treated the same.
  EXPECT_EQ(F(SkipPointAfterReincarnationCount(1)), 0.0f);
  EXPECT_EQ(F(SkipPointAfterReincarnationCount(-3)), 0.0f);
  ExpectSame(SkipPointAfterReincarnationCount(3), StageTotalPoint(1) + StageTotalPoint(2), "stages 1 and 2");
  InfiniteFloat sum = InfiniteFloat::Zero();
  // Added from stage 1 upwards, because float sums depend on their order and the comparison leaves
  // no room for another one.
  for (int s = 1; s < 400; ++s) sum = sum + StageTotalPoint(s);
  ExpectSame(SkipPointAfterReincarnationCount(400), sum, "stages 1 to 399, in order");
}

TEST_F(ReincarnationFormulasTest, DrawPrices) {
  // The price is (count + 1) × 1.57^(count + 1), rounded down: count 2 gives 3 × 3.87 = 11.6, so
  // 11.
  const float expected[] = {1, 4, 11, 24, 47, 89, 164, 295};
  for (int count = 0; count < 8; ++count)
    EXPECT_EQ(F(ReincarnationAccessoryGachaCost(count)), expected[count]) << count;
  ExpectSame(ReincarnationAccessoryGachaCost(37), (38.0f * H(1.57f).Pow(38)).Floor(), "count 37");
  // From count 38 on, a further 1.25 is multiplied in per draw beyond 37. Counts 37 and 38 stand
  // on either side of that change.
  ExpectSame(ReincarnationAccessoryGachaCost(38), (39.0f * H(1.57f).Pow(39) * H(1.25f).Pow(1)).Floor(), "count 38");
  ExpectSame(ReincarnationAccessoryGachaCost(60), (61.0f * H(1.57f).Pow(61) * H(1.25f).Pow(23)).Floor(), "count 60");
}

TEST_F(ReincarnationFormulasTest, AccessoryLevelPrices) {
  // Two levels make one full power of 1.57 and an odd level adds its square root. Level 3 costs 3
  // × 1.57 × 1.253 = 5.9, so 5; level 4 costs 4 × 2.465 = 9.86, so 9. Level 0 is free.
  const float expected[] = {0, 1, 3, 5, 9};
  for (int level = 0; level <= 4; ++level) {
    EXPECT_EQ(F(ReincarnationAccessoryCost(7001, 1.0f, 1.0f, level, 1)), expected[level]) << level;
  }
  EXPECT_EQ(F(ReincarnationAccessoryCost(7001, 1.0f, 1.0f, 1, 4)), 1.0f + 3 + 5 + 9);
  EXPECT_EQ(F(ReincarnationAccessoryCost(7001, 1.0f, 1.0f, 2, 0)), 3.0f);  // always at least one level
  // The row's rates: level 4 costs Floor(4 × (1.57 × 2)^2 × 3); the odd level's half step keeps the plain 1.57.
  EXPECT_EQ(F(ReincarnationAccessoryCost(7002, 3.0f, 2.0f, 4, 1)), std::floor(4.0f * (3.14f * 3.14f) * 3.0f));
  ExpectSame(ReincarnationAccessoryCost(7002, 3.0f, 2.0f, 3, 1),
             ((3.0f * (H(3.14f) * std::sqrt(static_cast<double>(1.57f)))) * 3.0f).Floor(), "odd level");
}

// Prices are rounded down level by level before they are added, so one closed formula for the
// whole run would drift from this sum. Odd and even starts matter because of the half step at odd
// levels.
TEST_F(ReincarnationFormulasTest, APriceOfManyLevelsIsTheSumOfTheirOwnPrices) {
  // Odd and even starts, and runs long enough that the powers go far past a float.
  for (const int from : {0, 1, 2, 7}) {
    InfiniteFloat sum = InfiniteFloat::Zero();
    for (int level = from; level < from + 400; ++level)
      sum = sum + ReincarnationAccessoryCost(7004, 1.5f, 2.0f, level, 1);
    ExpectSame(ReincarnationAccessoryCost(7004, 1.5f, 2.0f, from, 400), sum, std::to_string(from));
  }
}

TEST_F(ReincarnationFormulasTest, SellingAnAccessory) {
  EXPECT_EQ(F(SellReincarnationAccessory(7003, 1.0f, 1.0f, 2, 1)), 1.0f);   // (1 + 1) × 0.7
  EXPECT_EQ(F(SellReincarnationAccessory(7003, 1.0f, 1.0f, 1, 1)), 1.0f);   // level 1 counts its upgrades as 1 too
  EXPECT_EQ(F(SellReincarnationAccessory(7003, 1.0f, 1.0f, 5, 3)), 20.0f);  // (1 + 3 + 5 + 9 + 11) × 0.7
  struct Row {
    float points;
    int gems;
  };
  // The rows fit points / 10 + 10, cut to whole gems and capped at 100: 455 gives 55.5, so 55, and
  // 900 already reaches the cap. Even 0 points bring 10.
  for (const Row& row : {Row{0, 10}, Row{9.9f, 10}, Row{455, 55}, Row{900, 100}, Row{900.5f, 100}, Row{1.0e20f, 100}}) {
    EXPECT_EQ(SellReincarnationAccessoryCost(H(row.points)), row.gems) << row.points;
  }
}

TEST_F(ReincarnationFormulasTest, OwnershipBonusAndSpecialAccessories) {
  EXPECT_EQ(F(OwnReincarnationAccessoryBonus(0)), 0.0f);
  EXPECT_EQ(F(OwnReincarnationAccessoryBonus(-2)), 0.0f);
  EXPECT_EQ(F(OwnReincarnationAccessoryBonus(1)), 2.0f);  // 1 + 0.25 × 4
  EXPECT_FLOAT_EQ(F(OwnReincarnationAccessoryBonus(2)), 1.0f + 0.3f * 11.0f);

  // Level 1 has the default amount and further levels add the magnification: 1.5 + 2 × 0.25 = 2.
  EXPECT_EQ(F(ReincarnationAccessory(Accessory(7004, 1.5f, 0.25f), 3)), 2.0f);
  EXPECT_EQ(F(ReincarnationAccessory(Accessory(7004, 1.5f, 0.25f), 1)), 1.5f);
  // An effect value of 5.7 is read as stage 5: its 9 points, ten times.
  EXPECT_EQ(F(ReincarnationAccessoryToPointAfterReincarnationCount(Accessory(7005, 5.7f, 1.0f), 1)), 90.0f);
  // The price of level 2 (3) over 1 × 0.1 + 3.
  EXPECT_FLOAT_EQ(F(GainBonusReincarnationPointViaLevel(Accessory(7006, 1.0f, 1.0f), 1)), 3.0f / 3.1f);
}

// The three cases cover the ways the search can end: at once, partway, and at the limit. In the
// last one the level-up rate of 1.0e35 lifts the price out of reach.
TEST_F(ReincarnationFormulasTest, DailyBonusPointsSearchTheStages) {
  // Level 1 costs 0 points: the very first stage already exceeds it, and log10(1) adds nothing.
  ExpectSame(GainDailyBonusPointViaLevel(Accessory(7007, 1.0f, 1.0f), 1), DefaultEnemyPoint(40), "level 1");
  // Level 9 cost 68 points; stage 90 is the first to give more (76), so 85 is taken, plus 10 for log10(10).
  ExpectSame(GainDailyBonusPointViaLevel(Accessory(7008, 1.0f, 1.0f), 10), DefaultEnemyPoint(105), "level 10");
  // A price no stage reaches stops the search at the stage limit.
  ExpectSame(GainDailyBonusPointViaLevel(Accessory(7009, 1.0f, 1.0f, 1.0e35f), 2), DefaultEnemyPoint(1613),
             "beyond every stage");
}

// log10 of 0 is minus infinity and of a negative number is not a number, so neither could become a
// stage. Such levels are refused with an exception.
TEST_F(ReincarnationFormulasTest, DailyBonusPointsRefuseLevelsWithoutALogarithm) {
  EXPECT_THROW(GainDailyBonusPointViaLevel(Accessory(7010, 1.0f, 1.0f), 0), std::invalid_argument);
  EXPECT_THROW(GainDailyBonusPointViaLevel(Accessory(7010, 1.0f, 1.0f), -4), std::invalid_argument);
}

TEST_F(ReincarnationFormulasTest, Planter) {
  EXPECT_EQ(ReincarnationPlantLevelUpInterval(1), 0.0f);
  EXPECT_EQ(ReincarnationPlantLevelUpInterval(2), 3600.0f);
  // 3600 is added per level above the first: 17 × 3600 = 61200. Level 19 reaches the cap of 64800,
  // and INT_MAX shows that the cap holds without an overflow on the way.
  EXPECT_EQ(ReincarnationPlantLevelUpInterval(18), 61200.0f);
  EXPECT_EQ(ReincarnationPlantLevelUpInterval(19), 64800.0f);
  EXPECT_EQ(ReincarnationPlantLevelUpInterval(INT_MAX), 64800.0f);

  EXPECT_EQ(F(ReincarnationPlantBonus(1)), 1.0f);
  EXPECT_EQ(F(ReincarnationPlantBonus(2)), 1.81f);
  // Level 130 is 129 steps above the first, split into 25 at 1.81 and 104 at 1.8. The last 9 of
  // them also take a factor of 0.98.
  ExpectSame(ReincarnationPlantBonus(130), H(1.81f).Pow(25) * H(1.8f).Pow(104) * H(0.98f).Pow(9), "level 130");

  const InfiniteFloat draw51 = ReincarnationAccessoryGachaCost(51);
  ExpectSame(ReincarnationPlantCost(1), draw51.Floor(), "level 1");
  ExpectSame(ReincarnationPlantCost(2), (draw51 * H(2.4f)).Floor(), "level 2");
  // 29 steps above level 1: 26 at 2.4 and the remaining 3 at the lower rate of 1.32.
  ExpectSame(ReincarnationPlantCost(30), (draw51 * H(2.4f).Pow(26) * H(1.32f).Pow(3)).Floor(), "level 30");
}

}  // namespace
}  // namespace qv::testing
