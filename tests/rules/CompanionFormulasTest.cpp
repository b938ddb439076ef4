// The companions' attack and prices by id, level and evolution, with and without registered power-ups.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/CompanionFormulas.h"
#include "rules/FormulaCache.h"
#include "rules/PowerUpRegistry.h"

namespace qv {
namespace {

using namespace GameLogic;

float F(const InfiniteFloat& value) { return value.ToFloat(); }

std::shared_ptr<const CompanionEvolutionData> Evolution(int level, float costUpRate, std::string conditions = "") {
  auto row = std::make_shared<CompanionEvolutionData>();
  row->level = level;
  row->costUpRate = costUpRate;
  row->conditionsString = std::move(conditions);
  return row;
}

// Step price from level n to n + 1 of companion 1 at a cost rate, as the price formula builds it.
float StepPrice1(int n, float rate) {
  InfiniteFloat b = InfiniteFloat::CreateInstance(28.0f, 0) * InfiniteFloat::CreateInstance(1.075f, 0).Pow(n);
  b = b * (1.0f - 0.02f * 1.0f);
  return F((b * rate).Floor());
}

// How much a list of evolutions raises a companion's default attack or its one-step price over none.
float AttackRatio(int id, int level, const CompanionEvolutionList& list) {
  return F(DefaultSupporterAttack(id, level, list)) / F(DefaultSupporterAttack(id, level, {}));
}
float PriceRatio(int id, int level, const CompanionEvolutionList& list) {
  return F(DefaultSupporterAttackCost(id, level, 1, list)) / F(DefaultSupporterAttackCost(id, level, 1, {}));
}

class CompanionFormulasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AllReset();
    SetEvolutionConditionCheck({});
  }
  void TearDown() override {
    AllReset();
    SetEvolutionConditionCheck({});
  }

  const CompanionEvolutionList none{};
};

TEST_F(CompanionFormulasTest, PricesWithoutEvolutions) {
  struct Case {
    int id, level, upCount;
    float price;
  };
  const std::vector<Case> cases{
      {1, 0, 1, 27},     {1, 1, 1, 29}, {1, 0, 2, 56}, {1, 0, 0, 27}, {1, 1, -1, 29}, {2, 0, 1, 864},  // 900 × 0.96
      {5, 0, 1, 225e6f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(F(DefaultSupporterAttackCost(c.id, c.level, c.upCount, none)), c.price)
        << c.id << " " << c.level << "_" << c.upCount;
  }
}

TEST_F(CompanionFormulasTest, AttackWithoutEvolutions) {
  EXPECT_NEAR(F(DefaultSupporterAttack(1, 1, none)), 2.7f, 1e-5f);
  EXPECT_EQ(F(SupporterAttack(1, 1, none)), 2.0f);
  EXPECT_NEAR(F(DefaultSupporterAttack(2, 1, none)), 61.44f, 1e-4f);
  EXPECT_EQ(F(SupporterAttack(2, 1, none)), 61.0f);
  EXPECT_EQ(F(SupporterAttackExcludingActiveSkill(2, 1, none)), 61.0f);
  // Level 2 of companion 1: 0.9 × (1.08² − 1) × 29 × 0.902 ÷ 0.72.
  EXPECT_NEAR(F(DefaultSupporterAttack(1, 2, none)), 0.9f * 0.1664f * 29.0f * 0.902f / 0.72f, 1e-4f);
}

TEST_F(CompanionFormulasTest, LevelZeroIsZeroAndNotCached) {
  for (int id = 1; id <= 5; ++id) {
    EXPECT_EQ(F(DefaultSupporterAttack(id, 0, none)), 0.0f) << id;
    EXPECT_EQ(F(SupporterAttack(id, 0, none)), 0.0f) << id;
    for (const std::string& key : SharedFormulaCache().Keys(ToCacheKey(CacheCategory::CompanionAttack, id))) {
      EXPECT_NE(key, "0") << id;
    }
  }
}

TEST_F(CompanionFormulasTest, AttackTimesShotIntervalRoundsOnce) {
  CompanionData data;
  data.id = 1;
  data.shotInterval = 1.5f;
  // 1.5 × 2.7 = 4.05 gives 4, not 1.5 × 2 = 3.
  EXPECT_EQ(F(SupporterAttack(data, 1, none)), 4.0f);
}

TEST_F(CompanionFormulasTest, AttackAndPriceWithModifiers) {
  PowerUp(PowerUpExecutor::PlayerSkill, 1, PowerUpState::Overwrite, PowerUpCategory::CompanionsPower, 2.0f);
  PowerUp(PowerUpExecutor::Enhancement, 1, PowerUpState::Overwrite, PowerUpCategory::CompanionsPower, 1.5f);
  // 61.44 × 3 and 61.44 × 1.5 (only the buff skill is an active boost in the shared store).
  EXPECT_EQ(F(SupporterAttack(2, 1, none)), 184.0f);
  EXPECT_EQ(F(SupporterAttackExcludingActiveSkill(2, 1, none)), 92.0f);

  PowerUp(PowerUpExecutor::Costume, 1, PowerUpState::Overwrite, PowerUpCategory::CompanionsUpgradeCost, -0.5f);
  EXPECT_EQ(F(SupporterAttackCost(2, 0, 1, none)), 432.0f);
  EXPECT_EQ(F(DefaultSupporterAttackCost(2, 0, 1, none)), 864.0f);
}

TEST_F(CompanionFormulasTest, EvolutionRaisesAttackAndPrice) {
  const CompanionEvolutionList list{Evolution(5, 10.0f)};
  // Below the evolution's level nothing changes.
  EXPECT_TRUE(DefaultSupporterAttackCost(1, 2, 1, list).Equals(DefaultSupporterAttackCost(1, 2, 1, none)));
  EXPECT_TRUE(DefaultSupporterAttack(1, 4, list).Equals(DefaultSupporterAttack(1, 4, none)));
  // The step into level 5 already pays the evolution's rate.
  EXPECT_EQ(F(DefaultSupporterAttackCost(1, 4, 1, list)), StepPrice1(4, 10.0f));
  EXPECT_EQ(F(DefaultSupporterAttackCost(1, 3, 3, list)),
            StepPrice1(3, 1.0f) + StepPrice1(4, 10.0f) + StepPrice1(5, 10.0f));
  // From level 5 the attack takes the attack factor 10 × 0.2 = 2 and the price of its last step.
  EXPECT_NEAR(AttackRatio(1, 8, list), 2.0f * PriceRatio(1, 7, list), 1e-4f);
  EXPECT_NEAR(PriceRatio(1, 7, list), 10.0f, 0.2f);
}

TEST_F(CompanionFormulasTest, SmallRateRaisesOnlyThePrice) {
  // 3 × 0.2 is below 1, so the attack factor stays 1 while the price takes the rate 3.
  const CompanionEvolutionList list{Evolution(2, 3.0f)};
  EXPECT_EQ(F(DefaultSupporterAttackCost(1, 6, 1, list)), StepPrice1(6, 3.0f));
  EXPECT_NEAR(AttackRatio(1, 7, list), PriceRatio(1, 6, list), 1e-4f);
}

TEST_F(CompanionFormulasTest, WalkStopsAtARowAboveTheLevel) {
  // The second row's lower level is never reached: the first row already stops the walk.
  const CompanionEvolutionList list{Evolution(20, 10.0f), Evolution(2, 5.0f)};
  EXPECT_TRUE(DefaultSupporterAttack(1, 10, list).Equals(DefaultSupporterAttack(1, 10, none)));
  EXPECT_TRUE(DefaultSupporterAttackCost(1, 10, 2, list).Equals(DefaultSupporterAttackCost(1, 10, 2, none)));
  // The last row passed decides.
  const CompanionEvolutionList two{Evolution(2, 5.0f), Evolution(4, 7.0f)};
  EXPECT_EQ(F(DefaultSupporterAttackCost(1, 2, 1, two)), StepPrice1(2, 5.0f));
  EXPECT_EQ(F(DefaultSupporterAttackCost(1, 3, 1, two)), StepPrice1(3, 7.0f));
}

TEST_F(CompanionFormulasTest, UnmetConditionsStopTheWalk) {
  std::vector<std::string> asked;
  SetEvolutionConditionCheck([&asked](const CompanionEvolutionData& row) {
    asked.push_back(row.conditionsString);
    return row.conditionsString == "3";
  });
  const CompanionEvolutionList list{Evolution(2, 4.0f, "3"), Evolution(3, 6.0f, "9,12"), Evolution(4, 10.0f)};
  // The met row at level 2 applies; the unmet one at level 3 stops the walk before the plain row at level 4.
  EXPECT_EQ(F(DefaultSupporterAttackCost(1, 8, 1, list)), StepPrice1(8, 4.0f));
  EXPECT_FALSE(asked.empty());
  for (const std::string& conditions : asked) EXPECT_FALSE(conditions.empty());  // rows without conditions pass
}

TEST_F(CompanionFormulasTest, WithoutAnInstalledCheckNoConditionIsMet) {
  const CompanionEvolutionList list{Evolution(2, 10.0f, "5")};
  EXPECT_TRUE(DefaultSupporterAttack(1, 9, list).Equals(DefaultSupporterAttack(1, 9, none)));
}

TEST_F(CompanionFormulasTest, UnlockedEvolutionIsNotHiddenByTheCache) {
  bool owned = false;
  SetEvolutionConditionCheck([&owned](const CompanionEvolutionData&) { return owned; });
  const CompanionEvolutionList list{Evolution(5, 10.0f, "21")};

  const InfiniteFloat attackBefore = DefaultSupporterAttack(3, 12, list);
  const InfiniteFloat priceBefore = DefaultSupporterAttackCost(3, 12, 1, list);
  EXPECT_TRUE(attackBefore.Equals(DefaultSupporterAttack(3, 12, none)));

  owned = true;  // the accessory is obtained: same companion, same level
  const InfiniteFloat attackAfter = DefaultSupporterAttack(3, 12, list);
  const InfiniteFloat priceAfter = DefaultSupporterAttackCost(3, 12, 1, list);
  EXPECT_NEAR(F(attackAfter) / F(attackBefore), 2.0f * PriceRatio(3, 11, list), 1e-3f);
  EXPECT_NEAR(F(priceAfter) / F(priceBefore), 10.0f, 1e-3f);
  EXPECT_GT(SupporterAttack(3, 12, list), SupporterAttack(3, 12, none));

  owned = false;  // and back, e.g. after a prestige
  EXPECT_TRUE(DefaultSupporterAttack(3, 12, list).Equals(attackBefore));
  EXPECT_TRUE(DefaultSupporterAttackCost(3, 12, 1, list).Equals(priceBefore));
}

TEST_F(CompanionFormulasTest, UnknownCompanionIdThrows) {
  CompanionData data;
  data.shotInterval = 1.0f;
  for (int id : {0, 6, -1}) {
    data.id = id;
    const std::string text = "companion id " + std::to_string(id);
    auto expectThrow = [&](auto call, const char* name) {
      try {
        call();
        ADD_FAILURE() << name << " gave a value for id " << id;
      } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find(text), std::string::npos) << error.what();
      }
    };
    expectThrow([&] { (void)DefaultSupporterAttack(id, 3, none); }, "DefaultSupporterAttack");
    expectThrow([&] { (void)DefaultSupporterAttack(id, 0, none); }, "DefaultSupporterAttack at level 0");
    expectThrow([&] { (void)SupporterAttack(id, 3, none); }, "SupporterAttack");
    expectThrow([&] { (void)SupporterAttack(data, 3, none); }, "SupporterAttack with data");
    expectThrow([&] { (void)SupporterAttackExcludingActiveSkill(id, 3, none); }, "SupporterAttackExcludingActiveSkill");
    expectThrow([&] { (void)DefaultSupporterAttackCost(id, 3, 1, none); }, "DefaultSupporterAttackCost");
    expectThrow([&] { (void)SupporterAttackCost(id, 3, 1, none); }, "SupporterAttackCost");
  }
}

TEST_F(CompanionFormulasTest, CriticalHitIsFiveTimesThePower) {
  PowerUp(PowerUpExecutor::Costume, 1, PowerUpState::Overwrite, PowerUpCategory::CriticalDamage, 2.0f);
  EXPECT_FLOAT_EQ(F(CompanionCriticalMagnification(InfiniteFloat::CreateInstance(12.0f, 3))), 60000.0f);
}

}  // namespace
}  // namespace qv
