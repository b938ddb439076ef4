// The roulette's rules: the seed and its wrap, one seed one outcome, the draw at its weights however large the
// sector is drawn, the arrow stopping inside every shipped sector, the layout's angles, and the costume pairs and
// costume wheels for the player's levels.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/types/Const.h"
#include "goals/roulette/RouletteWheel.h"
#include "platform/io/AssetBundles.h"

namespace qv {
namespace {

using namespace RouletteWheel;
// The layout and arrow tests state their angles in radians, so a full turn is 2 * kPi.
constexpr float kPi = std::numbers::pi_v<float>;

// Builds one row of group 1. ratio is the weight in the draw and showRatio the share of the circle
// that is drawn, and the two are set apart because the draw must follow the first whatever the
// second says.
RouletteData Sector(int id, float ratio, float showRatio, int bonusDataId = 1) {
  RouletteData row;
  row.id = id;
  row.groupId = 1;
  row.ratio = ratio;
  row.showRatio = showRatio;
  row.bonusDataId = bonusDataId;
  return row;
}

// Builds one costume piece. Two pieces with the same folder name, one headgear and one body, make
// a pair. With the default maxLevel of 5, an entry such as {5, 5} in the levels marks piece 5 as
// maxed.
std::shared_ptr<const CostumeData> Piece(int id, const std::string& folder, bool headgear,
                                         CostumeCategory category = CostumeCategory::Roulette, float ratio = 10,
                                         int maxLevel = 5) {
  auto row = std::make_shared<CostumeData>();
  row->id = id;
  row->folderName = folder;
  row->isHeadgear = headgear;
  row->category = static_cast<int>(category);
  row->ratio = ratio;
  row->maxLevel = maxLevel;
  return row;
}

TEST(RouletteSeed, IsTheDailyCountPlusTheLowBitsOfThePlaysFirstMomentAndWraps) {
  struct Case {
    int dailyBonusCount;
    std::int64_t beginPlayTime;
    std::uint32_t seed;
  };
  // The expected seed is the sum modulo 2^32: 3 + 4294967294 is 4294967297, which leaves 1, and
  // 0x100000005 keeps only its low 5, so 2 + 5 gives 7. In the last row % binds before +, so the
  // remainder is taken first and the 7 added to it.
  const std::vector<Case> cases{
      {0, 0, 0},
      {5, 100, 105},
      {3, 0xFFFFFFFELL, 1},   // near 2^32: the sum wraps
      {1, -1, 0},             // all 64 bits set: the low 32 are 2^32 − 1
      {2, 0x100000005LL, 7},  // the high bits play no part
      {7, 638400000000000000LL, 638400000000000000ULL % (1ULL << 32) + 7},  // a tick count of today's size
  };
  for (const Case& c : cases)
    EXPECT_EQ(Seed(c.dailyBonusCount, c.beginPlayTime), c.seed) << c.dailyBonusCount << " " << c.beginPlayTime;
}

TEST(RouletteWheelDraw, TheSameSeedGivesTheSameSectorPairAndStop) {
  const std::vector<RouletteData> group{Sector(1, 20, 0.3f), Sector(2, 30, 0.3f), Sector(3, 50, 0.4f)};
  const CostumeRows rows{Piece(5, "a", true), Piece(1006, "a", false), Piece(6, "b", true), Piece(1007, "b", false)};
  const CostumeLevels levels;
  // The seeds come out as 3, 12345 and 92; the first and the last have wrapped past 2^32.
  for (std::uint32_t seed : {Seed(4, 0xFFFFFFFFLL), Seed(0, 12345), Seed(99, -7)}) {
    // Both draws get a fresh generator of the same seed, so they start at the same point of the
    // sequence. Two draws from one generator would not show that the seed alone decides the
    // outcome.
    auto first = Generator(seed);
    auto second = Generator(seed);
    const Wheel a = DrawWheel(group, rows, levels, first);
    const Wheel b = DrawWheel(group, rows, levels, second);
    EXPECT_EQ(a.target, b.target) << seed;
    EXPECT_EQ(a.costumes, b.costumes) << seed;
    // Compared exactly and not with a tolerance, since equal input through the same arithmetic
    // must give the same bits.
    EXPECT_EQ(a.targetAngle, b.targetAngle) << seed;
    // New generators again, so this comparison does not depend on how many numbers DrawWheel took.
    auto wheelFirst = Generator(seed);
    auto wheelSecond = Generator(seed);
    const CostumeWheel c = DrawCostumeWheel(rows, levels, wheelFirst);
    const CostumeWheel d = DrawCostumeWheel(rows, levels, wheelSecond);
    EXPECT_EQ(c.pieces, d.pieces) << seed;
    EXPECT_EQ(c.prize, d.prize) << seed;
    EXPECT_EQ(c.targetAngle, d.targetAngle) << seed;
  }
}

TEST(RouletteWheelDraw, ALargeSectorOfSmallWeightIsHitAtItsWeightOverManySeeds) {
  // Half the circle but 2 % of the weight.
  const std::vector<RouletteData> group{Sector(1, 2, 0.5f), Sector(2, 49, 0.25f), Sector(3, 49, 0.25f)};
  constexpr int kSeeds = 20000;
  int hits = 0;
  // The seeds run upwards from 1700000000 and are the same on every run, so the hit count is fixed
  // and the test cannot fail by chance.
  for (int day = 0; day < kSeeds; ++day) {
    auto random = Generator(Seed(day, 1700000000));
    // target is an index into the sectors, so 0 is the row with id 1.
    if (DrawWheel(group, {}, {}, random).target == 0) ++hits;
  }
  // A weight of 2 in 100 means about 400 hits in 20000. The tolerance allows 80 either way, some
  // four standard deviations, whereas a draw by drawn size would land near 0.5.
  EXPECT_NEAR(hits / static_cast<double>(kSeeds), 0.02, 0.004);
}

// Three ways to have nothing to draw: no rows, rows whose weights sum to zero, and rows with
// weight but no share of the circle. A caller recognises them by the empty sector list.
TEST(RouletteWheelDraw, AGroupWithoutSectorsOrWeightDrawsNothing) {
  auto random = Generator(1);
  EXPECT_TRUE(DrawWheel({}, {}, {}, random).sectors.empty());
  EXPECT_TRUE(DrawWheel({Sector(1, 0, 0.5f), Sector(2, 0, 0.5f)}, {}, {}, random).sectors.empty());
  EXPECT_TRUE(DrawWheel({Sector(1, 1, 0), Sector(2, 1, 0)}, {}, {}, random).sectors.empty());
}

TEST(RouletteLayout, StartsAndCentresFollowTheShares) {
  struct Case {
    std::vector<float> shares;
    std::vector<float> starts, centres;  // radians
  };
  // Shares are divided by their sum, and the first sector is centred on angle 0. For 0.25, 0.25,
  // 0.5 the first is π/2 wide and so starts at −π/4, the second starts at π/4, and the last starts
  // at 3π/4 with its centre π/2 further on, at 5π/4. Angles beyond π are not folded back.
  const std::vector<Case> cases{
      {{0.25f, 0.25f, 0.5f}, {-kPi / 4, kPi / 4, 3 * kPi / 4}, {0, kPi / 2, 5 * kPi / 4}},  // sum 1
      {{0.5f, 0.5f, 1.0f}, {-kPi / 4, kPi / 4, 3 * kPi / 4}, {0, kPi / 2, 5 * kPi / 4}},    // sum 2, the same wheel
      {{1.0f, 1.0f}, {-kPi / 2, kPi / 2}, {0, kPi}},                                        // sum 2
      {{1.0f}, {-kPi}, {0}},                                                                // sum 1, one sector
  };
  for (const Case& c : cases) {
    const auto sectors = Layout(c.shares);
    ASSERT_EQ(sectors.size(), c.shares.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
      EXPECT_NEAR(sectors[i].start, c.starts[i], 1e-5f) << i;
      EXPECT_NEAR(sectors[i].Centre(), c.centres[i], 1e-5f) << i;
    }
    // The end of the last sector lies one full turn after the start of the first, so the sectors
    // close the circle.
    EXPECT_NEAR(sectors.back().start + 2 * sectors.back().half - sectors.front().start, 2 * kPi, 1e-5f);
  }
  // Three equal sectors are 2π/3 wide, so half is π/3, and the first is again centred on 0.
  const auto equal = EqualLayout(3);
  ASSERT_EQ(equal.size(), 3u);
  for (const auto& sector : equal) EXPECT_NEAR(sector.half, kPi / 3, 1e-6f);
  EXPECT_NEAR(equal[0].start, -kPi / 3, 1e-6f);
}

// The rotation is negative and grows in size with progress. At progress 1 it reaches 0.99992406 of
// the angle asked for: 1000 ends at about −999.924, short by 0.076. The stop must therefore be
// checked after this shortfall, as the next test does.
TEST(RouletteArrow, EasesOutToJustShortOfTheTarget) {
  EXPECT_FLOAT_EQ(ArrowRotation(3600, 0), 0);
  EXPECT_NEAR(ArrowRotation(1000, 1), -1000 * 0.99992406f, 1e-3f);
  EXPECT_FLOAT_EQ(ArrowRotation(1000, 2), ArrowRotation(1000, 1));   // progress past the end is the end
  EXPECT_LT(ArrowRotation(1000, 0.5f), ArrowRotation(1000, 0.25f));  // it keeps turning the same way
}

TEST(RouletteArrow, StopsInsideEveryShippedSectorWhereverTheStopFalls) {
  platform::AssetBundles bundles{platform::AssetBundles::DefaultServerFolder()};
  SpreadsheetDataManager sheets{SpreadsheetDataManager::DefaultBuiltInFolder(), bundles};
  // Reads the real sheet, so an edit to the shipped shares can make this test fail.
  const auto rows = sheets.GetBaseDataList<RouletteData>(Const::RouletteDataSheet);
  for (int group : {1, 2}) {
    std::vector<float> shares;
    // The shares keep the sheet's row order, which fixes where the sectors lie on the circle.
    for (const auto& row : rows)
      if (row->groupId == group) shares.push_back(row->showRatio);
    // Without shares the loops below would run no check and the test would pass for nothing.
    ASSERT_FALSE(shares.empty()) << group;
    const auto sectors = Layout(shares);
    for (std::size_t target = 0; target < sectors.size(); ++target)
      for (double u : {0.0, 0.25, 0.5, 0.999999}) {
        // The full path of a stop: TargetAngle picks a turn for u, ArrowRotation shortens and
        // negates it, the minus sign undoes the negation, and PointedAngle turns the result into
        // an angle that Contains can compare. The u values 0 and 0.999999 lie at the two ends of
        // the range, where the shortfall matters most.
        const float pointed = PointedAngle(-ArrowRotation(TargetAngle(sectors[target], u), 1));
        // The other sectors are tested too, so a stop on a border that two sectors both claim
        // would fail.
        for (std::size_t other = 0; other < sectors.size(); ++other)
          EXPECT_EQ(Contains(sectors[other], pointed), other == target)
              << "group " << group << " target " << target << " u " << u << " sector " << other;
      }
  }
}

TEST(RouletteCostumes, PairsAndTheOfferFollowWhatCanStillBeWon) {
  const CostumeRows rows{Piece(5, "festival", true),
                         Piece(1006, "festival", false),
                         Piece(9, "moon", true),
                         Piece(1010, "moon", false),
                         Piece(11, "lonely", true),  // a roulette headgear without a body: left out
                         Piece(2, "ribbon", true, CostumeCategory::Gacha),
                         Piece(1001, "ribbon", false, CostumeCategory::Gacha)};
  struct Case {
    std::string name;
    CostumeRows rows;
    CostumeLevels levels;
    bool choosable;
    std::vector<int> headgears;  // the pairs' headgear ids, in order
    // For each pair, whether its headgear and whether its body can still be won.
    std::vector<std::pair<bool, bool>> flags;
  };
  // A pair stays while one of its pieces is below its maximum: with 1006 at level 2 the festival
  // pair remains as {false, true} and the moon pair drops out. When everything is maxed, both
  // pairs are still listed, with isChoosableCostume false to tell that nothing can be won.
  const std::vector<Case> cases{
      {"nothing owned", rows, {}, true, {5, 9}, {{true, true}, {true, true}}},
      {"all maxed", rows, {{5, 5}, {1006, 5}, {9, 5}, {1010, 5}}, false, {5, 9}, {{false, false}, {false, false}}},
      {"one piece maxed", rows, {{5, 5}, {1006, 2}, {9, 5}, {1010, 5}}, true, {5}, {{false, true}}},
      {"a headgear without its body", {Piece(11, "lonely", true)}, {}, false, {}, {}},
      {"no roulette pair", {Piece(2, "ribbon", true, CostumeCategory::Gacha)}, {}, false, {}, {}},
  };
  for (const Case& c : cases) {
    const CostumeCandidates candidates = CostumePairs(c.rows, c.levels);
    EXPECT_EQ(candidates.isChoosableCostume, c.choosable) << c.name;
    ASSERT_EQ(candidates.pairs.size(), c.headgears.size()) << c.name;
    for (std::size_t i = 0; i < c.headgears.size(); ++i) {
      const RouletteCostumes& pair = candidates.pairs[i].costumes;
      EXPECT_EQ(pair.Item2()->id, c.headgears[i]) << c.name;
      EXPECT_EQ(pair.Item4()->folderName, pair.Item2()->folderName) << c.name;
      EXPECT_EQ(std::make_pair(pair.Item1(), pair.Item3()), c.flags[i]) << c.name;
      // The pair's weight is 10 + 10, and it stays 20 when one of the pieces is maxed.
      EXPECT_FLOAT_EQ(candidates.pairs[i].ratio, 20) << c.name;
    }
    auto random = Generator(3);
    const RouletteCostumes drawn = DrawPair(candidates, random);
    // With no pairs to choose from, DrawPair must return the NoCostumes() value.
    if (c.headgears.empty()) {
      EXPECT_EQ(drawn, NoCostumes()) << c.name;
    }
  }
}

TEST(RouletteCostumes, TheCostumeWheelTakesUpToFiveObtainablePiecesAndPicksOne) {
  CostumeRows seven;
  // Ids 20 to 26, each in a folder of its own. The costume wheel takes single pieces, so a missing
  // partner does not matter here.
  for (int i = 0; i < 7; ++i) seven.push_back(Piece(20 + i, "f" + std::to_string(i), i % 2 == 0));
  const CostumeRows three{seven[0], seven[1], seven[2]};
  struct Case {
    std::string name;
    CostumeRows rows;
    CostumeLevels levels;
    std::size_t pieces;
  };
  // The wheel holds the smaller of five and the number obtainable: seven are cut to 5, and seven
  // with four maxed leave 3.
  const std::vector<Case> cases{
      {"three obtainable", three, {}, 3},
      {"seven obtainable", seven, {}, 5},
      {"seven, four maxed", seven, {{20, 5}, {21, 5}, {22, 5}, {23, 5}}, 3},
      {"none obtainable", three, {{20, 5}, {21, 5}, {22, 5}}, 0},
      {"not of the roulette", {Piece(30, "g", true, CostumeCategory::Gacha)}, {}, 0},
  };
  for (const Case& c : cases)
    for (std::uint32_t seed : {1u, 2u, 77u}) {
      auto random = Generator(seed);
      const CostumeWheel wheel = DrawCostumeWheel(c.rows, c.levels, random);
      ASSERT_EQ(wheel.pieces.size(), c.pieces) << c.name;
      // An empty wheel has no prize to index, so the checks below do not apply.
      if (c.pieces == 0) continue;
      std::set<int> ids;
      for (const auto& piece : wheel.pieces) {
        ids.insert(piece->id);
        EXPECT_TRUE(IsObtainable(*piece, c.levels)) << c.name;
      }
      EXPECT_EQ(ids.size(), c.pieces) << c.name << ": the pieces are distinct";
      // prize indexes both pieces and sectors, so its bound and the sector count are asserted
      // before the last line uses it.
      ASSERT_LT(wheel.prize, c.pieces) << c.name;
      ASSERT_EQ(wheel.sectors.size(), c.pieces) << c.name;
      // The circle is split evenly: five pieces give a half-width of π/5.
      for (const auto& sector : wheel.sectors) EXPECT_NEAR(sector.half, kPi / static_cast<float>(c.pieces), 1e-6f);
      EXPECT_TRUE(Contains(wheel.sectors[wheel.prize], PointedAngle(-ArrowRotation(wheel.targetAngle, 1)))) << c.name;
    }
}

}  // namespace
}  // namespace qv
