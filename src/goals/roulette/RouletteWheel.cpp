/*
 * Computes a roulette spin completely before it is shown: which sector wins, which costumes are at
 * stake and the angle at which the arrow stops. Layout turns shares into sectors, a draw picks one
 * of them, and TargetAngle places the stop inside it; ArrowRotation then only plays the way to
 * that angle. The draws share the caller's random source, so their order is part of the result:
 * moving one changes what a given seed yields.
 */
#include "goals/roulette/RouletteWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/io/Log.h"

namespace qv::RouletteWheel {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Degrees(float radians) { return radians * 180.0f / kPi; }

// fmod keeps the sign of its input, so a negative angle needs one more turn: −π/4 becomes 7π/4.
float Wrapped(float angle) {
  float wrapped = std::fmod(angle, 2 * kPi);
  if (wrapped < 0) wrapped += 2 * kPi;
  return wrapped;
}

}  // namespace

// The cast to unsigned comes before the mask, so a negative time has a defined result too. A count
// of 3 with low bits 0xFFFFFFFF wraps to 2.
std::uint32_t Seed(int dailyBonusCount, std::int64_t beginPlayTime) {
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(beginPlayTime) & 0xFFFFFFFFu);
  return static_cast<std::uint32_t>(dailyBonusCount) + low;
}

platform::Xoshiro256 Generator(std::uint32_t seed) { return platform::Xoshiro256(seed); }

std::vector<Sector> Layout(const std::vector<float>& showRatios) {
  float sum = 0;
  for (float share : showRatios) sum += share;
  std::vector<Sector> sectors;
  // Written as a negation so that a NaN sum is refused as well as zero; it also keeps the
  // divisions below from dividing by zero.
  if (!(sum > 0)) return sectors;
  // Starting half a sector before the top centres sector 0 on it. Shares 1, 1, 2 give half widths
  // of 45°, 45° and 90°, so the sectors run from −45° to 45°, on to 135° and on to 315°.
  float start = showRatios.empty() ? 0 : -kPi / sum * showRatios.front();
  for (float share : showRatios) {
    const float half = kPi / sum * share;
    sectors.push_back({start, half});
    start += 2 * half;
  }
  return sectors;
}

std::vector<Sector> EqualLayout(int count) {
  return Layout(std::vector<float>(static_cast<std::size_t>(std::max(0, count)), 1.0f));
}

// Staying within 0.85 of the half width keeps the stop off the borders. For sector 0 with a half
// width of 45°, u = 0 gives 3600 − 38.25 = 3561.75° and u = 0.5 gives 3600°.
float TargetAngle(const Sector& sector, double u) {
  const float offset = sector.half * RandomRange * (2 * static_cast<float>(u) - 1);
  return static_cast<float>(RollCount) * 360.0f + Degrees(sector.Centre() + offset);
}

float EaseOutQuintic(float x) {
  const float d = x - 1;
  return d * d * d * d * d + 1;
}

// The easing is cut at 0.85, where it has reached 1 − 0.15^5, about 0.99992. A target of 3600°
// therefore ends roughly 0.27° short of it.
float ArrowRotation(float targetAngle, float progress) {
  return -targetAngle * EaseOutQuintic(EaseShare * std::clamp(progress, 0.0f, 1.0f));
}

float PointedAngle(float degrees) { return Wrapped(degrees * kPi / 180.0f); }

// Measures how far the angle lies past the sector's start, which also works across the top. For a
// sector from −45° to 45° the start wraps to 315°; 30° lies 75° past it, within the width of 90°.
// Both borders count as inside.
bool Contains(const Sector& sector, float angle) {
  const float from = Wrapped(sector.start);
  const float into = Wrapped(Wrapped(angle) - from);
  return into <= 2 * sector.half;
}

bool IsObtainable(const CostumeData& row, const CostumeLevels& levels) {
  const int* level = levels.Find(row.id);
  return (level ? *level : 0) < row.maxLevel;
}

RouletteCostumes NoCostumes() { return RouletteCostumes(false, nullptr, false, nullptr); }

CostumeCandidates CostumePairs(const CostumeRows& rows, const CostumeLevels& levels) {
  std::vector<CostumesChooseData> all;
  for (const auto& headgear : rows) {
    if (!headgear || !headgear->isHeadgear || headgear->Category() != CostumeCategory::Roulette) continue;
    // Only the folder name and the headgear flag are compared, so among several bodies in one
    // folder the order of the rows decides.
    auto body = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
      return row && !row->isHeadgear && row->folderName == headgear->folderName;
    });
    if (body == rows.end()) {
      platform::Log::Warning("The roulette headgear {} has no body costume in its folder \"{}\"; it is left out",
                             headgear->id, headgear->folderName);
      continue;
    }
    all.emplace_back(RouletteCostumes(IsObtainable(*headgear, levels), headgear, IsObtainable(**body, levels), *body));
  }
  CostumeCandidates candidates;
  for (const auto& pair : all)
    if (pair.costumes.Item1() || pair.costumes.Item3()) candidates.pairs.push_back(pair);
  candidates.isChoosableCostume = !candidates.pairs.empty();
  // With nothing left to win the full list is used, so a pair is still drawn; both of its flags
  // are false and its sectors show gems.
  if (!candidates.isChoosableCostume) candidates.pairs = std::move(all);
  return candidates;
}

RouletteCostumes DrawPair(const CostumeCandidates& candidates, platform::RandomSource& random) {
  const auto index = RandomChooseRatioIndex(candidates.pairs, random);
  if (index) return candidates.pairs[*index].costumes;
  // Pairs that all weigh nothing: the first stands.
  return candidates.pairs.empty() ? NoCostumes() : candidates.pairs.front().costumes;
}

Wheel DrawWheel(const std::vector<RouletteData>& group, const CostumeRows& costumeRows, const CostumeLevels& levels,
                platform::RandomSource& random) {
  Wheel wheel;
  std::vector<float> shares;
  for (const auto& row : group) shares.push_back(row.showRatio);
  const auto target = RandomChooseRatioIndex(group, random);
  const CostumeCandidates candidates = CostumePairs(costumeRows, levels);
  wheel.costumes = DrawPair(candidates, random);
  wheel.isChoosableCostume = candidates.isChoosableCostume;
  wheel.sectors = Layout(shares);
  // Empty sectors are the sign for "no wheel"; target and targetAngle keep their defaults and must
  // not be read as a result then.
  if (!target || wheel.sectors.empty()) {
    wheel.sectors.clear();
    return wheel;
  }
  wheel.target = *target;
  wheel.targetAngle = TargetAngle(wheel.sectors[wheel.target], random.NextDouble());
  return wheel;
}

CostumeWheel DrawCostumeWheel(const CostumeRows& costumeRows, const CostumeLevels& levels,
                              platform::RandomSource& random) {
  CostumeRows obtainable;
  for (const auto& row : costumeRows)
    if (row && row->Category() == CostumeCategory::Roulette && IsObtainable(*row, levels)) obtainable.push_back(row);
  CostumeWheel wheel;
  wheel.pieces = RandomChooseRatio(obtainable, CostumeWheelSize, random);
  if (wheel.pieces.empty()) return wheel;
  // Sectors follow the pieces really taken, not CostumeWheelSize: three pieces make three sectors
  // of 120°. The early return above guarantees at least one, so the prize has a sector.
  const int count = static_cast<int>(wheel.pieces.size());
  wheel.prize = static_cast<std::size_t>(random.Next(count));
  wheel.sectors = EqualLayout(count);
  wheel.targetAngle = TargetAngle(wheel.sectors[wheel.prize], random.NextDouble());
  return wheel;
}

}  // namespace qv::RouletteWheel
