/*
 * Works out throw velocities by plain arithmetic, touching no scene and drawing chance only from
 * the source passed in. For a tapped throw, AimOfTap picks the point and spread, BallisticVelocity
 * solves the arc, and Spread then scatters it. Rotate takes degrees, counter-clockwise when
 * positive.
 */
#include "battle/hero/ShotGeometry.h"

#include <cmath>

namespace qv::ShotGeometry {

using platform::Vector2;

Vector2 Rotate(Vector2 v, float degrees) {
  float r = degrees * platform::Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 Spread(Vector2 v, float degrees, platform::RandomSource& random) {
  float u = random.NextFloatInclusive();
  return Rotate(v, -degrees + 2 * degrees * u);
}

std::optional<Vector2> BallisticVelocity(float speed, Vector2 launch, Vector2 aim, float gravityY) {
  float dx = aim.x - launch.x, dy = aim.y - launch.y;
  if (!(speed > 0) || !std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
  if (!(gravityY < 0)) {
    Vector2 d{dx, dy};
    if (d.Magnitude() <= 0) return std::nullopt;
    return d * (speed / d.Magnitude());
  }
  if (std::fabs(dx) < StraightThrowDx) {
    // Straight up reaches a height of s²/(2|g|).
    if (dy > 0 && speed * speed < 2 * -gravityY * dy) return std::nullopt;
    return Vector2{0, dy > 0 ? speed : -speed};
  }
  // Solved for a throw to the right; a target on the left is its mirror image.
  float side = dx < 0 ? -1.0f : 1.0f;
  dx = std::fabs(dx);
  float s2 = speed * speed;
  // With t the tangent of the throw angle, hitting the target means t² + p·t + q = 0. Speed 10,
  // gravity -10, dx 8 and dy 0 give p = -2.5, q = 1 and root = 1.5, so t is 0.5 or 2; the smaller
  // angle, the flatter throw, is taken.
  float p = 2 * s2 / (gravityY * dx);
  float q = 1 - 2 * s2 * dy / (gravityY * dx * dx);
  float d = p * p - 4 * q;
  // No real root means the target is out of reach at this speed.
  if (!(d >= 0)) return std::nullopt;
  float root = std::sqrt(d);
  float theta = std::fmin(std::atan((-p - root) / 2), std::atan((root - p) / 2));
  Vector2 v = Rotate({speed, 0}, theta / platform::Mathf::Deg2Rad);
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return std::nullopt;
  return Vector2{v.x * side, v.y};
}

FreeShotAim AimOfTap(Vector2 tap, std::optional<float> enemyX) {
  if (tap.x < 0) return {{enemyX.value_or(DefaultAimX), tap.y}, OwnSideSpread};
  return {tap, FreeShotSpread};
}

Vector2 RandomShotVelocity(Vector2 velocity, float rotate, float randomAngle, platform::RandomSource& random) {
  return Spread(Rotate(velocity, rotate), randomAngle, random);
}

ShotRolls RollShot(float criticalChance, bool isCriticalable, float doubleChance, bool fullRandomAngle,
                   platform::RandomSource& random) {
  ShotRolls rolls;
  // The number is drawn whether or not criticals are allowed, so the later rolls keep their place
  // in a seeded sequence.
  rolls.isCritical = random.NextFloatInclusive() <= criticalChance && isCriticalable;
  rolls.isDouble = doubleChance > random.NextFloatInclusive();
  if (fullRandomAngle)
    rolls.thirdShotRotate = random.NextFloatInclusive() < 0.5f ? ThirdShotRandomRotate : -ThirdShotRandomRotate;
  return rolls;
}

// Both angles are in radians. When they sum to 0 the velocity points straight up and the start
// lies distance below the target.
CutterLaunch CutterApproach(Vector2 target, float speed, float startAngle, float turn, float distance) {
  float angle = 2 * platform::Mathf::PI + startAngle + turn;
  Vector2 velocity = Rotate({0, speed}, angle / platform::Mathf::Deg2Rad);
  Vector2 direction = velocity.Magnitude() > 0 ? velocity * (1 / velocity.Magnitude()) : Vector2{0, 1};
  return {target - direction * distance, velocity};
}

}  // namespace qv::ShotGeometry
