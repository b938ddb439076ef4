#pragma once
// Where the hero's shots go: the ballistic launch towards a tapped point, the aim of a tap on the hero's own side,
// the spread of held and button shots, the rolls of a shot (critical, double, the third bullet's turn) and the
// cutter's approach. Pure functions of their inputs and a random source, so a shot can be checked without
// throwing it.

#include <optional>

#include "platform/math/Math.h"
#include "platform/math/Random.h"

namespace qv::ShotGeometry {

// The aim x of a tap on the hero's side of the field when no enemy is there.
inline constexpr float DefaultAimX = 5.68f;
// Spread either side, in degrees: a tap on the enemies' side, and one on the hero's side.
inline constexpr float FreeShotSpread = 2;
inline constexpr float OwnSideSpread = 10;
// The third bullet's turn, in degrees, and its two-way turn for shots thrown with the full random angle.
inline constexpr float ThirdShotRotate = 25;
inline constexpr float ThirdShotRandomRotate = 15;
// A double shot's second bullet starts this far above the first.
inline constexpr float DoubleShotRise = 0.25f;
// Below this horizontal distance a tap counts as straight above or below the launch point.
inline constexpr float StraightThrowDx = 1e-4f;

// `v` turned counter-clockwise by `degrees`.
platform::Vector2 Rotate(platform::Vector2 v, float degrees);
// `v` turned by a uniform angle within ±`degrees`.
platform::Vector2 Spread(platform::Vector2 v, float degrees, platform::RandomSource& random);

// The launch velocity of speed `speed` from `launch` whose flight under gravity `gravityY` (negative) passes
// through `aim`, on the flatter of the two arcs; none when the aim is out of reach. Straight above or below the
// launch point the throw is straight at it (or out of reach above); with no downward gravity it is a straight
// line.
std::optional<platform::Vector2> BallisticVelocity(float speed, platform::Vector2 launch, platform::Vector2 aim,
                                                   float gravityY);

struct FreeShotAim {
  platform::Vector2 aim;
  float spread = FreeShotSpread;
};
// What a tap at world point `tap` aims at: the tap itself, or on the hero's side (x < 0) the enemy's x (else
// DefaultAimX) at the tapped height, with the wider spread.
FreeShotAim AimOfTap(platform::Vector2 tap, std::optional<float> enemyX);

// A shot of the shot button or a held shot: the base velocity turned by `rotate` degrees, then by a uniform angle
// within ±`randomAngle`.
platform::Vector2 RandomShotVelocity(platform::Vector2 velocity, float rotate, float randomAngle,
                                     platform::RandomSource& random);

// The rolls of one shot, drawn in this order: critical, double, and the third bullet's turn.
struct ShotRolls {
  bool isCritical = false;
  bool isDouble = false;
  float thirdShotRotate = ThirdShotRotate;
};
// Critical when a uniform draw in [0, 1] is at most `criticalChance` and criticals are allowed; double when
// `doubleChance` is greater than a second draw; the third bullet turns ±15 degrees (either with equal chance) when
// the shot's random angle is the full one, else 25.
ShotRolls RollShot(float criticalChance, bool isCriticalable, float doubleChance, bool fullRandomAngle,
                   platform::RandomSource& random);

struct CutterLaunch {
  platform::Vector2 position;
  platform::Vector2 velocity;
};
// One cutter blade: flying at `speed` along (0, speed) turned by 2π + startAngle + turn radians, it starts
// `distance` before the target.
CutterLaunch CutterApproach(platform::Vector2 target, float speed, float startAngle, float turn, float distance);

}  // namespace qv::ShotGeometry
