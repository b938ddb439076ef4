#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/ChooseData.h"
#include "core/types/Const.h"

using namespace qv;

namespace {
// Hands out fixed real draws, so each case states its threshold.
struct ScriptedRandom : platform::RandomSource {
  explicit ScriptedRandom(std::deque<double> draws) : reals(std::move(draws)) {}
  std::deque<double> reals;
  std::uint64_t NextUInt64() override { return 0; }
  double NextDouble() override {
    const double r = reals.front();
    reals.pop_front();
    return r;
  }
};

std::vector<CriticalData> Rows(std::vector<float> weights) {
  std::vector<CriticalData> rows;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    CriticalData row;
    row.id = static_cast<int>(i) + 1;
    row.ratio = weights[i];
    rows.push_back(row);
  }
  return rows;
}
}  // namespace

TEST(WeightedDraw, FirstRunningSumAboveTheThresholdWins) {
  struct Case {
    std::vector<float> weights;
    double draw;
    int expectedId;  // 0: nothing
  };
  const Case cases[] = {
      {{1, 0, 3}, 0.3, 3},   // threshold 1.2; sums 1, 1, 4
      {{1, 0, 3}, 0.2, 1},   // threshold 0.8
      {{1, 0, 3}, 0.25, 3},  // threshold 1.0 equals the first sum: the later row wins, never the weight-0 one
      {{2, 2}, 0.5, 2},      // threshold 2.0 is not below the first sum
      {{0, 5, 1}, 0.0, 2},   // a draw of 0 takes the first row of positive weight
      {{0, 0}, 0.4, 0},      // zero total: nothing
      {{}, 0.4, 0},          // empty: nothing
      {{1, 1}, 0.9999999999, 2},
  };
  for (const auto& c : cases) {
    ScriptedRandom random({c.draw});
    const auto chosen = RandomChooseRatio(Rows(c.weights), random);
    EXPECT_EQ(chosen ? chosen->id : 0, c.expectedId) << "draw " << c.draw;
  }
}

TEST(WeightedDraw, SeveralDistinctRowsInDrawingOrder) {
  ScriptedRandom random({0.9, 0.0});
  const auto two = RandomChooseRatio(Rows({1, 1, 1}), 2, random);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].id, 3);
  EXPECT_EQ(two[1].id, 1);

  ScriptedRandom unused({});
  const auto all = RandomChooseRatio(Rows({1, 1}), 3, unused);  // fewer rows than asked: the list
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, 1);

  // A row listed twice leaves at its first place: with a, b, a the second draw sees b, a.
  const auto a = std::make_shared<const CriticalData>(Rows({1})[0]);
  const auto b = std::make_shared<const CriticalData>(Rows({1, 1})[1]);
  ScriptedRandom twice({0.9, 0.0});
  const auto drawn = RandomChooseRatio(std::vector<std::shared_ptr<const CriticalData>>{a, b, a}, 2, twice);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], a);
  EXPECT_EQ(drawn[1], b);

  ScriptedRandom stops({0.5, 0.5});
  EXPECT_EQ(RandomChooseRatio(Rows({1, 0}), 2, stops).size(), 1u);  // the rest weighs 0
}

TEST(WeightedDraw, RowsHeldByPointerAndTheFortuneTable) {
  std::vector<std::shared_ptr<const CriticalData>> shared;
  for (const auto& row : Rows({0, 4})) shared.push_back(std::make_shared<const CriticalData>(row));
  ScriptedRandom random({0.1});
  EXPECT_EQ((*RandomChooseRatio(shared, random))->id, 2);

  // Over many seeded draws the fortune wheel follows its weights (1, 35, 41, 21, 2 of 100).
  platform::Xoshiro256 seeded(2024);
  std::map<int, int> counts;
  for (int i = 0; i < 20000; ++i) ++counts[RandomChooseRatio(Const::FortuneMagnificationDataArray, seeded)->id];
  EXPECT_NEAR(counts[3] / 20000.0, 0.41, 0.02);
  EXPECT_NEAR(counts[5] / 20000.0, 0.02, 0.01);
  EXPECT_GT(counts[1], 0);
}
