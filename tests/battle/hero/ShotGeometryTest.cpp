// Where the hero's shots go: the ballistic throw against a table of targets, the aim of taps on the hero's side,
// the spreads, and the rolls of a shot with a seeded generator.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "battle/hero/ShotGeometry.h"

using namespace qv;
using platform::Vector2;

namespace {

constexpr float kGravity = -9.81f;

// The height of the throw where it crosses the aim's x (integrated in small steps, as physics would).
float HeightAt(Vector2 launch, Vector2 v, float x) {
  Vector2 p = launch;
  const float dt = 1e-4f;
  float lastY = p.y;
  for (int i = 0; i < 2000000 && (v.x >= 0 ? p.x < x : p.x > x); ++i) {
    lastY = p.y;
    p = p + v * dt;
    v.y += kGravity * dt;
  }
  return (p.y + lastY) / 2;
}

struct Target {
  const char* name;
  Vector2 aim;
  bool reachable;
};

TEST(ShotGeometry, TheThrowPassesThroughEveryReachableTargetOnTheFlatterArc) {
  const Vector2 launch{-2, -0.3f};
  const float speed = 9;
  const Target targets[] = {
      {"level, near", {1, -0.3f}, true},
      {"level, far", {5, -0.3f}, true},
      {"above", {2, 2}, true},
      {"below", {3, -2}, true},
      {"on the left", {-5, 0}, true},
      {"beyond the range", {7, -0.3f}, false},
      {"far too high", {0, 6}, false},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    auto v = ShotGeometry::BallisticVelocity(speed, launch, t.aim, kGravity);
    ASSERT_EQ(v.has_value(), t.reachable);
    if (!v) continue;
    EXPECT_NEAR(v->Magnitude(), speed, 1e-3);
    EXPECT_NEAR(HeightAt(launch, *v, t.aim.x), t.aim.y, 0.02);
    // The flatter arc: its angle is the smaller of the two that reach.
    float dx = std::fabs(t.aim.x - launch.x), dy = t.aim.y - launch.y;
    float a = kGravity * dx * dx / (2 * speed * speed);
    float steep = std::atan((-dx - std::sqrt(dx * dx - 4 * a * (a - dy))) / (2 * a));
    EXPECT_LT(std::atan2(v->y, std::fabs(v->x)), steep);
  }
}

TEST(ShotGeometry, ATapStraightAboveOrBelowThrowsStraightAtItOrIsShortOfPower) {
  const Vector2 launch{-2, 0};
  auto up = ShotGeometry::BallisticVelocity(9, launch, {-2, 3}, kGravity);
  ASSERT_TRUE(up);
  EXPECT_FLOAT_EQ(up->x, 0);
  EXPECT_FLOAT_EQ(up->y, 9);
  auto down = ShotGeometry::BallisticVelocity(9, launch, {-2, -1}, kGravity);
  ASSERT_TRUE(down);
  EXPECT_FLOAT_EQ(down->y, -9);
  EXPECT_FALSE(ShotGeometry::BallisticVelocity(9, launch, {-2, 5}, kGravity));  // s²/2|g| is about 4.1
  // Nothing that is not a number ever comes out.
  for (float dx : {0.0f, 1e-6f, -1e-6f, 1e-3f}) {
    auto v = ShotGeometry::BallisticVelocity(9, launch, {launch.x + dx, 1}, kGravity);
    ASSERT_TRUE(v);
    EXPECT_TRUE(std::isfinite(v->x) && std::isfinite(v->y));
  }
  EXPECT_FALSE(ShotGeometry::BallisticVelocity(9, launch, {NAN, 1}, kGravity));
}

TEST(ShotGeometry, TapsOnTheHerosSideAimAtTheEnemyOrFarAheadWithAWiderSpread) {
  auto enemy = ShotGeometry::AimOfTap({-1, 1.5f}, 2.4f);
  EXPECT_FLOAT_EQ(enemy.aim.x, 2.4f);
  EXPECT_FLOAT_EQ(enemy.aim.y, 1.5f);
  EXPECT_FLOAT_EQ(enemy.spread, 10);
  auto none = ShotGeometry::AimOfTap({-1, 1.5f}, std::nullopt);
  EXPECT_FLOAT_EQ(none.aim.x, 5.68f);
  EXPECT_FLOAT_EQ(none.spread, 10);
  auto ahead = ShotGeometry::AimOfTap({0.5f, 1}, 2.4f);
  EXPECT_FLOAT_EQ(ahead.aim.x, 0.5f);
  EXPECT_FLOAT_EQ(ahead.spread, 2);
}

TEST(ShotGeometry, SpreadsStayWithinTheirAnglesAndKeepTheSpeed) {
  platform::Xoshiro256 random(7);
  const Vector2 base{9, 0};
  float lowest = 90, highest = -90;
  for (int i = 0; i < 2000; ++i) {
    Vector2 v = ShotGeometry::RandomShotVelocity(base, 8, 22, random);
    float degrees = std::atan2(v.y, v.x) / platform::Mathf::Deg2Rad;
    lowest = std::fmin(lowest, degrees);
    highest = std::fmax(highest, degrees);
    EXPECT_NEAR(v.Magnitude(), 9, 1e-3);
  }
  EXPECT_GE(lowest, 8 - 22 - 1e-3);
  EXPECT_LE(highest, 8 + 22 + 1e-3);
  EXPECT_LT(lowest, -10);  // the whole range is used
  EXPECT_GT(highest, 26);
}

TEST(ShotGeometry, ShotRollsFollowTheirChancesWithASeededGenerator) {
  platform::Xoshiro256 random(42);
  int critical = 0, doubles = 0, left = 0, right = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    auto rolls = ShotGeometry::RollShot(0.25f, true, 0.5f, true, random);
    critical += rolls.isCritical;
    doubles += rolls.isDouble;
    (rolls.thirdShotRotate > 0 ? right : left)++;
    EXPECT_FLOAT_EQ(std::fabs(rolls.thirdShotRotate), 15);
  }
  EXPECT_NEAR(critical / static_cast<float>(n), 0.25f, 0.03f);
  EXPECT_NEAR(doubles / static_cast<float>(n), 0.5f, 0.03f);
  EXPECT_NEAR(left / static_cast<float>(n), 0.5f, 0.03f);
  // No critical with a chance of 0 or with criticals switched off; the third bullet turns 25 degrees otherwise.
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(ShotGeometry::RollShot(0, true, 0, false, random).isCritical);
    auto off = ShotGeometry::RollShot(1, false, 0, false, random);
    EXPECT_FALSE(off.isCritical);
    EXPECT_FALSE(off.isDouble);
    EXPECT_FLOAT_EQ(off.thirdShotRotate, 25);
  }
  // The same seed gives the same rolls.
  platform::Xoshiro256 a(9), b(9);
  for (int i = 0; i < 50; ++i) {
    auto x = ShotGeometry::RollShot(0.3f, true, 0.3f, true, a), y = ShotGeometry::RollShot(0.3f, true, 0.3f, true, b);
    EXPECT_EQ(x.isCritical, y.isCritical);
    EXPECT_EQ(x.thirdShotRotate, y.thirdShotRotate);
  }
}

TEST(ShotGeometry, ACutterBladeStartsBeforeItsTargetAndFliesAtIt) {
  auto launch = ShotGeometry::CutterApproach({3, 0}, 8, 0.5f, 1.0f, 12);
  EXPECT_NEAR(launch.velocity.Magnitude(), 8, 1e-3);
  Vector2 arrive = launch.position + launch.velocity * (12.0f / 8.0f);
  EXPECT_NEAR(arrive.x, 3, 1e-3);
  EXPECT_NEAR(arrive.y, 0, 1e-3);
}

}  // namespace
