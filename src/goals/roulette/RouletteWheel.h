#pragma once
// The roulette's rules, without the screen: the seed a day's wheel is drawn with, the sectors laid out by their
// shares of the circle, the drawn sector and where the arrow stops in it, the costume pair of the first wheel and
// the costume wheel that an ad turns it into.
//
// Angles are radians clockwise from the top, except the arrow's, which are degrees (its rotation about z is the
// negative of them). Every draw of one wheel comes from one generator in this order: the sector, the costume pair,
// the stop inside the sector; the costume wheel starts a new generator with the same seed.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/extensions/OrderedMap.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/GoalRows.h"
#include "growth/costume/CostumesChooseData.h"
#include "platform/math/Random.h"

namespace qv::RouletteWheel {

using CostumeRows = std::vector<std::shared_ptr<const CostumeData>>;
using CostumeLevels = OrderedMap<int, int>;

// The turns before the stop, how far from the sector's centre the stop may fall (a share of the half sector), the
// share of the easing the spin runs through, and the costume wheel's largest number of sectors.
inline constexpr int RollCount = 10;
inline constexpr float RandomRange = 0.85f;
inline constexpr float EaseShare = 0.85f;
inline constexpr int CostumeWheelSize = 5;

// The daily-bonus count plus the low 32 bits of the play's first moment, in unsigned 32-bit arithmetic (it wraps).
std::uint32_t Seed(int dailyBonusCount, std::int64_t beginPlayTime);
// The one generator of a wheel.
platform::Xoshiro256 Generator(std::uint32_t seed);

struct Sector {
  float start = 0;  // where it begins
  float half = 0;   // half its width
  float Centre() const { return start + half; }
};

// Sectors by their shares: half(i) = π ÷ sum × share(i); sector 0 starts at −half(0), each next where the last
// ends. No sectors when the shares do not add up to more than 0.
std::vector<Sector> Layout(const std::vector<float>& showRatios);
// `count` equal sectors (the costume wheel).
std::vector<Sector> EqualLayout(int count);

// The arrow's total turn for a stop at uniform `u` of [0, 1): the turns plus the centre moved by up to
// RandomRange of the half sector either way, in degrees.
float TargetAngle(const Sector& sector, double u);
// (x − 1)^5 + 1.
float EaseOutQuintic(float x);
// The arrow's rotation about z at spin progress 0 to 1 (clamped): −target × EaseOutQuintic(EaseShare × t).
float ArrowRotation(float targetAngle, float progress);
// The angle (radians, in [0, 2π)) the arrow points at after turning `degrees` clockwise.
float PointedAngle(float degrees);
// Whether a pointed angle lies inside a sector (seen round the circle).
bool Contains(const Sector& sector, float angle);

// A piece can still be won while its level (0 when not owned) is below its highest.
bool IsObtainable(const CostumeData& row, const CostumeLevels& levels);
// (false, none, false, none): no costume to win; the costume sectors pay gems.
RouletteCostumes NoCostumes();

struct CostumeCandidates {
  std::vector<CostumesChooseData> pairs;
  bool isChoosableCostume = false;  // some piece of a pair is still obtainable
};
// Every roulette headgear paired with the first body costume of its folder (a headgear without one is left out,
// logged); with an obtainable piece in some pair, only such pairs.
CostumeCandidates CostumePairs(const CostumeRows& rows, const CostumeLevels& levels);
// One pair by weight; NoCostumes without pairs.
RouletteCostumes DrawPair(const CostumeCandidates& candidates, platform::RandomSource& random);

// The first wheel of a group's sectors, drawn with one generator.
struct Wheel {
  std::size_t target = 0;  // the drawn sector's place in the group
  std::vector<Sector> sectors;
  RouletteCostumes costumes = NoCostumes();
  bool isChoosableCostume = false;
  float targetAngle = 0;
};
// Empty sectors (and no draw) for a group without sectors or without weight.
Wheel DrawWheel(const std::vector<RouletteData>& group, const CostumeRows& costumeRows, const CostumeLevels& levels,
                platform::RandomSource& random);

// The costume wheel: up to CostumeWheelSize obtainable roulette pieces taken by weight without repetition, the
// prize one of them picked uniformly. No pieces when none can be won.
struct CostumeWheel {
  CostumeRows pieces;
  std::size_t prize = 0;
  std::vector<Sector> sectors;
  float targetAngle = 0;
};
CostumeWheel DrawCostumeWheel(const CostumeRows& costumeRows, const CostumeLevels& levels,
                              platform::RandomSource& random);

}  // namespace qv::RouletteWheel
