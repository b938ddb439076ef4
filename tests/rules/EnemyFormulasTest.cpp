/*
 * Checks enemy hit points, points, boss factors, damage rewards and timings by stage, first
 * without modifiers and then with power-ups registered. Base hit points are compared bit for bit
 * with a plain written-out product, so a shortcut through cached values or kept powers may not
 * change even the last digit. Most other expectations are small numbers worked out for stage 2,
 * where a normal enemy has 57 hit points and is worth 2 points. Power-ups registered within a test
 * pile up, so later expectations there include the earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "RegistryTestSupport.h"
#include "rules/EnemyFormulas.h"
#include "rules/FormulaCache.h"
#include "rules/GameLogicConstants.h"
#include "rules/PowerTable.h"

namespace qv::testing {
namespace {

using namespace qv::GameLogic;

// The base hit points exactly as the balance sheet writes them: one power per band, multiplied on in order.
InfiniteFloat WrittenDefaultEnemyHP(int stage) {
  // Stage 1 stands outside the power formula, which would give 20 × 1.7 = 34.
  if (stage == 1) return H(12);
  const int C[] = {0, 45, 300, 400, 530, 600, 700, 900, 1200, 1700, 2000};
  const float g[] = {0, 1.7f, 1.27f, 1.2f, 1.185f, 1.17f, 1.24f, 1.18f, 1.24f, 1.15f, 1.12f};
  InfiniteFloat v = 20.0f * H(1.7f).Pow(std::min(45, stage));
  // Each exponent is the number of stages spent in that band, held between 0 and the band's width.
  // Stage 350 takes 45 steps of 1.7, 255 of 1.27 and 50 of 1.2, and every later band gets power 0.
  // The order of the factors matters, because float products round at each step.
  for (int n = 2; n <= 10; ++n) v = v * H(g[n]).Pow(std::max(0, std::min(C[n] - C[n - 1], stage - C[n - 1])));
  // The last band has no upper end, so its exponent is not capped.
  v = v * H(1.115f).Pow(std::max(0, stage - 2000));
  return v.Floor();
}

using EnemyFormulasTest = RegistryTest;

TEST_F(EnemyFormulasTest, BaseHitPointsAndPointsOfTheFirstStages) {
  struct Row {
    int stage;
    float hp;
    float point;
  };
  for (const Row& row : {Row{1, 12, 1}, Row{2, 57, 2}, Row{3, 98, 3}, Row{4, 167, 5}, Row{5, 283, 9}}) {
    EXPECT_EQ(F(DefaultEnemyHP(row.stage)), row.hp) << row.stage;
    EXPECT_EQ(F(DefaultEnemyPoint(row.stage)), row.point) << row.stage;
  }
}

TEST_F(EnemyFormulasTest, BaseHitPointsFollowEveryBandBitForBit) {
  std::vector<int> stages;
  // Each edge is tried with its neighbours, where an exponent off by one would show.
  for (int edge : {45, 300, 400, 530, 600, 700, 900, 1200, 1700, 2000}) {
    for (int s = edge - 1; s <= edge + 1; ++s) stages.push_back(s);
  }
  for (int s = 2; s <= 2600; s += 37) stages.push_back(s);
  stages.push_back(3100);
  for (int s : stages) ExpectSame(DefaultEnemyHP(s), WrittenDefaultEnemyHP(s), "stage " + std::to_string(s));
  // The same stages asked again come back from the cache or the kept powers unchanged.
  for (int s : stages) ExpectSame(DefaultEnemyHP(s), WrittenDefaultEnemyHP(s), "again " + std::to_string(s));
}

TEST_F(EnemyFormulasTest, BaseHitPointsAreCachedByStageButStageOneIsNot) {
  const std::string category = std::to_string(static_cast<int>(CacheCategory::EnemyHP));
  // No other test here asks for this stage. A stage already stored would be a hit, which keeps its
  // old place, and the check of the last key could fail.
  DefaultEnemyHP(4321);
  std::vector<std::string> keys = SharedFormulaCache().Keys(category);
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), "4321");
  DefaultEnemyHP(1);
  // An unchanged key list shows that stage 1 was answered without storing anything.
  EXPECT_EQ(SharedFormulaCache().Keys(category), keys);
  DefaultEnemyHP(4321);  // a hit appends nothing
  EXPECT_EQ(SharedFormulaCache().Keys(category), keys);
}

TEST_F(EnemyFormulasTest, PowerTableGivesExactlyTheRepeatedProduct) {
  PowerTable table(1.27f);
  for (int p : {0, 1, 2, 3, 17, 255, 256, 1000, -1, -5, -300}) {
    ExpectSame(table.Pow(p), H(1.27f).Pow(p), "power " + std::to_string(p));
  }
  PowerTable small(0.98f);
  ExpectSame(small.Pow(PowerTable::MaxKept + 3), H(0.98f).Pow(PowerTable::MaxKept + 3), "beyond the kept powers");
}

TEST_F(EnemyFormulasTest, StageFactors) {
  EXPECT_EQ(enemyHpFactorViaStage(1), 1.0f);
  EXPECT_EQ(enemyHpFactorViaStage(240), 1.0f);
  EXPECT_EQ(enemyHpFactorViaStage(241), 1.15f);
  // Each stage past 240 adds 0.15, so stage 250 has ten such steps.
  EXPECT_EQ(enemyHpFactorViaStage(250), 10.0f * 0.15f + 1.0f);
  EXPECT_EQ(enemyPointFactorViaStage(310), 1.0f);
  EXPECT_EQ(enemyPointFactorViaStage(311), 1.25f);
  // 1490 stages past 310 at 0.25 each, plus 1, make 373.5. The next stage adds 1.75 instead, so
  // the slope changes after 1800.
  EXPECT_EQ(enemyPointFactorViaStage(1800), 373.5f);
  EXPECT_EQ(enemyPointFactorViaStage(1801), 375.25f);
}

TEST_F(EnemyFormulasTest, BossFactorThroughTheBands) {
  struct Row {
    int stage;
    float factor;
  };
  for (const Row& row : {Row{1, 5.5f}, Row{5, 7.5f}, Row{6, 5.5f}, Row{250, 7.5f}, Row{251, 5.7f}, Row{310, 19.5f},
                         Row{400, 15.0f}, Row{500, 18.0f}, Row{800, 4.0f}, Row{801, 4.501f}, Row{1000, 6.7f}}) {
    EXPECT_FLOAT_EQ(BossFactorViaStage(row.stage), row.factor) << row.stage;
  }
  EXPECT_EQ(BossFactorViaStage(800), 4.0f);  // the bands give −6 there, raised to the floor of 4
}

TEST_F(EnemyFormulasTest, ValuesOfStageTwoWithoutModifiers) {
  EXPECT_EQ(F(EnemyHP(2)), 57.0f);
  EXPECT_EQ(F(SubEnemyHP(2)), 18.0f);
  // Six times the normal enemy's 57, just as the boss points below are six times 2; the second
  // argument then scales the hit points.
  EXPECT_EQ(F(BossHP(2, 1.0f)), 342.0f);
  EXPECT_EQ(F(BossHP(2, 1.5f)), 513.0f);
  EXPECT_EQ(F(EnemyPoint(2)), 2.0f);
  EXPECT_EQ(F(BonusEnemyPoint(2)), 20.0f);
  EXPECT_EQ(F(SubBonusEnemyPoint(2)), 6.0f);
  EXPECT_EQ(F(DefaultBossPoint(2)), 12.0f);
  EXPECT_EQ(F(BossPoint(2)), 12.0f);
  EXPECT_EQ(F(BossPointExcludingActiveSkill(2)), 12.0f);
}

TEST_F(EnemyFormulasTest, SubEnemyPointNeverFallsBelowOne) {
  EXPECT_EQ(F(SubEnemyPoint(1)), 1.0f);  // 1 × 0.24 rounds down to 0
  // 2 × 0.24 = 0.48 also rounds down to 0 and is raised to 1.
  EXPECT_EQ(F(SubEnemyPoint(2)), 1.0f);
  // Stage 60 is worth enough for the share to count.
  EXPECT_TRUE(SubEnemyPoint(60).Equals((EnemyPoint(60) * 0.24f).Floor()));
}

TEST_F(EnemyFormulasTest, ModifiersReachOnlyTheirOwnValues) {
  PowerUp(E::Enhancement, 1, S::Overwrite, C::EnemyHP, 0.8f);
  EXPECT_FLOAT_EQ(F(EnemyHP(2)), 45.6f);  // not rounded
  // 18 × 0.8 = 14.4 could not give 15, so the modifier acts before the share is rounded.
  EXPECT_EQ(F(SubEnemyHP(2)), 15.0f);
  // An Enhancement power-up counts as an active skill here, so leaving those out restores the base
  // value.
  EXPECT_EQ(F(EnemyHPExcludingActiveSkill(2)), 57.0f);
  EXPECT_EQ(F(BossHP(2, 1.0f)), 342.0f);

  PowerUp(E::PlayerSkill, 1, S::Overwrite, C::AllPoint, 3.0f);
  EXPECT_EQ(F(EnemyPoint(2)), 6.0f);
  EXPECT_EQ(F(EnemyPointExcludingActiveSkill(2)), 2.0f);
  // 2 × 3 points times a boss factor of 6 × 3 gives 108.
  EXPECT_EQ(F(BossPoint(2)), 108.0f);  // the all-point factor reaches both the enemy points and the boss factor
  EXPECT_EQ(F(BossPointExcludingActiveSkill(2)), 12.0f);

  PowerUp(E::Costume, 7, S::Overwrite, C::BonusEnemyPoint, 1.5f);
  EXPECT_EQ(F(BonusEnemyPoint(2)), 90.0f);  // 2 × 10 × 3 × 1.5
  EXPECT_EQ(F(SubBonusEnemyPoint(2)), 30.0f);
}

TEST_F(EnemyFormulasTest, DamageEarnsNothingWithoutADamagePointModifier) {
  for (BulletOwner owner : {BulletOwner::Player, BulletOwner::Companion, BulletOwner::Skill, BulletOwner::Bomb}) {
    // Both outputs start with wrong values, so the checks prove that the call overwrites them even
    // when it returns false.
    InfiniteFloat result = H(99);
    bool isSkill = true;
    EXPECT_FALSE(EnemyDamagePoint(2, owner, EnemyType::Normal, H(1000), result, isSkill));
    EXPECT_EQ(F(result), 0.0f);
    EXPECT_FALSE(isSkill);
  }
}

TEST_F(EnemyFormulasTest, TheHerosOwnDamagePointModifierCountsOnlyForHisShots) {
  PowerUp(E::Costume, 3, S::Overwrite, C::EnemyDamagePointMibo, 2.0f);
  InfiniteFloat result;
  bool isSkill = true;
  ASSERT_TRUE(EnemyDamagePoint(2, BulletOwner::Player, EnemyType::Normal, H(57), result, isSkill));
  EXPECT_FALSE(isSkill);
  EXPECT_EQ(F(result), 4.0f);  // a whole enemy's hit points: its 2 points, times 2
  EXPECT_FALSE(EnemyDamagePoint(2, BulletOwner::Companion, EnemyType::Normal, H(57), result, isSkill));
  EXPECT_EQ(F(result), 0.0f);
}

TEST_F(EnemyFormulasTest, DamagePointsByEnemyType) {
  PowerUp(E::PlayerSkill, 1, S::Overwrite, C::EnemyDamagePoint, 2.0f);
  InfiniteFloat result;
  bool isSkill = false;
  ASSERT_TRUE(EnemyDamagePoint(2, BulletOwner::Companion, EnemyType::Boss, H(342), result, isSkill));
  EXPECT_TRUE(isSkill);
  EXPECT_EQ(F(result), 24.0f);  // boss hit points at row magnification 1, its 12 points, times 2
  ASSERT_TRUE(EnemyDamagePoint(2, BulletOwner::Companion, EnemyType::Companion, H(171), result, isSkill));
  // Half the damage of the boss case earns half its points: 171 ÷ 342 × 12 × 2.
  EXPECT_EQ(F(result), 12.0f);
  ASSERT_TRUE(EnemyDamagePoint(2, BulletOwner::Companion, EnemyType::Bonus, H(57), result, isSkill));
  // The bonus enemy's 20 points for a full 57 damage, times 2.
  EXPECT_EQ(F(result), 40.0f);
  ASSERT_TRUE(EnemyDamagePoint(2, BulletOwner::Companion, EnemyType::Sub, H(57), result, isSkill));
  // Small enemies pay at the normal enemy's rate, 57 ÷ 57 × 2 × 2, not by their own 18 hit points.
  EXPECT_EQ(F(result), 4.0f);
  // A hit worth less than a point still earns one.
  ASSERT_TRUE(EnemyDamagePoint(2, BulletOwner::Player, EnemyType::Normal, H(1), result, isSkill));
  // 1 ÷ 57 × 2 × 2 is about 0.07, raised to 1.
  EXPECT_EQ(F(result), 1.0f);
  // The hero's own share joins the shared one for his shots: 2 + (3 − 1).
  PowerUp(E::Costume, 3, S::Overwrite, C::EnemyDamagePointMibo, 3.0f);
  ASSERT_TRUE(EnemyDamagePoint(2, BulletOwner::Player, EnemyType::Normal, H(57), result, isSkill));
  // The flag is set because the skill's modifier takes part, even though a costume adds to it.
  EXPECT_TRUE(isSkill);
  EXPECT_EQ(F(result), 8.0f);
}

TEST_F(EnemyFormulasTest, IntervalsTimesAndSpeed) {
  EXPECT_EQ(EnemyInterval(0.0f), 0.3f);
  EXPECT_EQ(EnemyInterval(10.0f), std::pow(10.0f, 1.2f) / 30.0f + 0.3f);
  // 100 to the power 1.2 is about 251, which would give roughly 8.7, so the cap of 5 applies.
  EXPECT_EQ(EnemyInterval(100.0f), 5.0f);
  EXPECT_EQ(EnemyInterval(1.0e6f), 5.0f);
  EXPECT_EQ(SubEnemyInterval(0), 0.3f);
  EXPECT_EQ(SubEnemyInterval(2), 3.3f);
  EXPECT_EQ(F(BombAttack(H(1000))), 200.0f);

  EXPECT_EQ(BossBattleTime(), 30.0f);
  EXPECT_EQ(BossSpeed(), 1.0f);
  PowerUp(E::Costume, 1, S::Overwrite, C::BossBattleTime, 10.0f);
  EXPECT_EQ(BossBattleTime(), 40.0f);
  PowerUp(E::ReincarnationAccessory, 2, S::Overwrite, C::BossBattleTime, 5.0f);
  // Extra times from different sources add up, 30 + 10 + 5, whereas the speed factors below are
  // multiplied together.
  EXPECT_EQ(BossBattleTime(), 45.0f);
  EXPECT_EQ(BossBattleTime(60.0f), 75.0f);  // the quest's own time
  PowerUp(E::Costume, 1, S::Overwrite, C::BossSpeed, 0.5f);
  PowerUp(E::Headgear, 2, S::Overwrite, C::BossSpeed, 0.8f);
  EXPECT_EQ(BossSpeed(), 0.5f * 0.8f);
  EXPECT_EQ(BossSpeed(2.0f), 2.0f * 0.5f * 0.8f);
}

}  // namespace
}  // namespace qv::testing
