/*
 * Checks contact events, ray and overlap queries and body motion of the 2D physics world against
 * positions worked out by hand. The tests build small scenes, advance them with Step in fixed
 * steps of 0.02 s, and read the contacts from an event list that they pass in again on the next
 * call. Shapes are told apart by the returned shape pointers or by a user pointer to a Named.
 * Expected steps and distances follow from the sizes, speeds and gravity set in the test, so these
 * numbers have to change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/Physics2DWorld.h"

using namespace qv::platform;

namespace {

using Kind = PhysicsContactEvent::Kind;

// Target of the shapes' user pointers. The raycast test casts ShapeUser back to Named*, so a shape
// it can hit must carry a pointer to this type.
struct Named {
  std::string name;
};

// First fixed step (1-based) at which a ball dropped from rest at y = 0 overlaps the band [low, high], by the
// integration Box2D does (velocity first, then position): y(n) = -g dt^2 n(n+1)/2.
int PredictedStep(float g, float dt, float radius, float low, float high, bool entering) {
  for (int n = 1; n < 1000; ++n) {
    float y = -g * dt * dt * static_cast<float>(n * (n + 1)) / 2;
    // Strict comparisons: a ball that just touches an edge of the band does not count as
    // overlapping.
    bool overlaps = y - radius < high && y + radius > low;
    if (entering == overlaps) return n;
  }
  return -1;
}

}  // namespace

TEST(Physics2DWorld, BallUnderGravityEntersTriggerOnPredictedStepThenStaysAndExitsOnce) {
  Physics2DWorld world;
  world.SetGravity({0, -10});
  const float dt = 0.02f, radius = 0.05f, boxY = -0.88f, boxH = 0.04f;
  Named ballName{"Ball"}, boxName{"Zone"};
  auto* ball = world.CreateBody(RigidbodyType2D::Dynamic, {0, 0}, 0, &ballName);
  auto* ballShape = world.AddCircle(ball, radius, {}, {.user = &ballName});
  auto* zone = world.CreateBody(RigidbodyType2D::Static, {0, boxY}, 0, &boxName);
  auto* zoneShape = world.AddBox(zone, {2, boxH}, {}, 0, {.isTrigger = true, .user = &boxName});

  // The band is [-0.90, -0.86] and y(n) = -0.002 n(n+1). The ball overlaps once y < -0.81: y(19) =
  // -0.76 is too high, y(20) = -0.84 is in, so enterStep is 20.
  int enterStep = PredictedStep(10, dt, radius, boxY - boxH / 2, boxY + boxH / 2, true);
  int exitStep = PredictedStep(10, dt, radius, boxY - boxH / 2, boxY + boxH / 2, false);
  // the first non-overlapping step after entering
  for (int n = enterStep; n < 1000; ++n) {
    float y = -10 * dt * dt * static_cast<float>(n * (n + 1)) / 2;
    if (!(y - radius < boxY + boxH / 2 && y + radius > boxY - boxH / 2)) {
      exitStep = n;
      break;
    }
  }
  // The expected list below holds exactly one stay, which is right only for a two-step crossing.
  ASSERT_EQ(exitStep - enterStep, 2) << "the band is crossed in two steps";

  std::vector<std::pair<int, Kind>> seen;
  std::vector<PhysicsContactEvent> events;
  for (int step = 1; step <= 40; ++step) {
    world.Step(dt, events);
    // The list is not cleared here, so Step must leave only the current step's contacts in it, or
    // the enter would be recorded again one step later.
    for (const auto& e : events) {
      // The order of the two shapes in an event is left open.
      EXPECT_TRUE((e.a == ballShape && e.b == zoneShape) || (e.a == zoneShape && e.b == ballShape));
      seen.emplace_back(step, e.kind);
    }
  }
  std::vector<std::pair<int, Kind>> expected = {
      {enterStep, Kind::TriggerEnter}, {enterStep + 1, Kind::TriggerStay}, {exitStep, Kind::TriggerExit}};
  // Comparing whole lists also rules out repeated or extra events during the 18 steps after the
  // exit.
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(world.IsTrigger(zoneShape));
  EXPECT_FALSE(world.IsTrigger(ballShape));
}

TEST(Physics2DWorld, RaycastAtAPointReturnsTheShapeThere) {
  Physics2DWorld world;
  Named a{"Enemy"}, b{"Wall"};
  auto* body = world.CreateBody(RigidbodyType2D::Kinematic, {2, 1}, 0, nullptr);
  world.AddBox(body, {1, 1}, {}, 0, {.isTrigger = true, .user = &a});
  auto* wall = world.CreateBody(RigidbodyType2D::Static, {6, 1}, 0, nullptr);
  world.AddCircle(wall, 0.5f, {}, {.user = &b});

  auto name = [&](const std::optional<PhysicsRaycastHit>& hit) {
    return hit ? static_cast<Named*>(world.ShapeUser(hit->shape))->name : std::string("none");
  };
  EXPECT_EQ(name(world.Raycast({2.2f, 1.3f}, {0, 0}, 0)), "Enemy") << "a zero ray tests the point";
  EXPECT_EQ(name(world.Raycast({0, 0}, {0, 0}, 0)), "none");
  // The box is 1 wide around x = 2, so the ray meets its left side at x = 1.5, which is also the
  // distance from x = 0.
  auto hit = world.Raycast({0, 1}, {1, 0}, 100);
  EXPECT_EQ(name(hit), "Enemy");
  EXPECT_NEAR(hit->distance, 1.5f, 0.02f);
  EXPECT_NEAR(hit->point.x, 1.5f, 0.02f);
  EXPECT_EQ(name(world.Raycast({0, 1}, {1, 0}, 100, ~0u, false)), "Wall") << "triggers left out on request";
  // The ray ends at x = 1, half a unit before the box.
  EXPECT_EQ(name(world.Raycast({0, 1}, {1, 0}, 1.0f)), "none") << "too short";
  EXPECT_EQ(world.RaycastAll({0, 1}, {1, 0}, INFINITY).size(), 2u);
  EXPECT_EQ(world.OverlapPointAll({6, 1.4f}).size(), 1u);
  EXPECT_EQ(world.OverlapBoxAll({4, 1}, {8, 0.2f}).size(), 2u);
  // x is the left edge, 2 - 0.5, not the centre.
  Rect r = world.Bounds(world.OverlapPointAll({2, 1}).front());
  EXPECT_NEAR(r.x, 1.5f, 1e-5f);
  EXPECT_NEAR(r.width, 1.0f, 1e-5f);
}

TEST(Physics2DWorld, ShapeDestroyedAfterAStepGetsNoExitAndCollisionsReportEnter) {
  Physics2DWorld world;
  world.SetGravity({0, 0});
  auto* mover = world.CreateBody(RigidbodyType2D::Dynamic, {0, 0}, 0, nullptr);
  auto* moverShape = world.AddCircle(mover, 0.5f, {}, {});
  auto* zone = world.CreateBody(RigidbodyType2D::Static, {0, 0}, 0, nullptr);
  auto* zoneShape = world.AddBox(zone, {1, 1}, {}, 0, {.isTrigger = true});
  auto* wall = world.CreateBody(RigidbodyType2D::Static, {3, 0}, 0, nullptr);
  world.AddBox(wall, {1, 4}, {}, 0, {});

  std::vector<PhysicsContactEvent> events;
  world.Step(0.02f, events);
  // Without gravity the mover rests inside the zone and 2 units short of the wall's near face, so
  // the trigger is the only contact.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::TriggerEnter);
  world.DestroyShape(zoneShape);
  world.Step(0.02f, events);
  EXPECT_TRUE(events.empty()) << "no exit for a destroyed shape";

  world.SetVelocity(mover, {20, 0});
  bool collided = false;
  // At 20 units/s the mover covers 0.4 per step and would travel 8 units unhindered, well past the
  // wall. Its centre is at x = 2 when the circle touches the wall's face at 2.5.
  for (int i = 0; i < 20 && !collided; ++i) {
    world.Step(0.02f, events);
    for (const auto& e : events) collided |= e.kind == Kind::CollisionEnter && (e.a == moverShape || e.b == moverShape);
  }
  EXPECT_TRUE(collided);
  EXPECT_LT(world.Position(mover).x, 2.0f) << "the wall stops the body";
}

TEST(Physics2DWorld, GravityScaleKinematicAndRejectedPolygon) {
  Physics2DWorld world;
  EXPECT_FLOAT_EQ(world.gravity().y, -9.81f);
  auto* floating = world.CreateBody(RigidbodyType2D::Dynamic, {0, 0}, 0, nullptr);
  world.AddCircle(floating, 0.1f, {}, {});
  world.SetGravityScale(floating, 0);
  auto* kinematic = world.CreateBody(RigidbodyType2D::Kinematic, {0, 0}, 0, nullptr);
  world.SetVelocity(kinematic, {1, 0});
  std::vector<PhysicsContactEvent> events;
  // 50 steps of 0.02 s make one second, so speed 1 moves the kinematic body to x = 1. Default
  // gravity is still on, so y stays 0 only through the zero gravity scale.
  for (int i = 0; i < 50; ++i) world.Step(0.02f, events);
  EXPECT_FLOAT_EQ(world.Position(floating).y, 0.0f);
  EXPECT_NEAR(world.Position(kinematic).x, 1.0f, 1e-4f);
  // Three points on one line enclose no area, so no shape is made.
  EXPECT_EQ(world.AddPolygon(floating, {{0, 0}, {1, 0}, {2, 0}}, {}), nullptr);
  EXPECT_NE(world.AddPolygon(floating, {{0, 0}, {1, 0}, {0, 1}}, {}), nullptr);
}

TEST(Physics2DWorld, KinematicTriggersMeetStaticAndKinematicColliders) {
  struct Case {
    RigidbodyType2D other;
    bool otherTrigger, moverTrigger;
    bool reported;
  };
  const Case cases[] = {
      {RigidbodyType2D::Static, false, true, true},    // a moving trigger over a static collider
      {RigidbodyType2D::Static, true, false, true},    // a kinematic body through a static trigger
      {RigidbodyType2D::Kinematic, true, true, true},  // two kinematic triggers
      {RigidbodyType2D::Static, false, false, false},  // no trigger: kinematic bodies do not collide with statics
  };
  for (const auto& c : cases) {
    Physics2DWorld world;
    auto* mover = world.CreateBody(RigidbodyType2D::Kinematic, {-1, 0}, 0, nullptr);
    world.AddBox(mover, {0.2f, 0.2f}, {}, 0, {.isTrigger = c.moverTrigger});
    world.SetVelocity(mover, {5, 0});
    auto* other = world.CreateBody(c.other, {0, 0}, 0, nullptr);
    world.AddBox(other, {0.5f, 0.5f}, {}, 0, {.isTrigger = c.otherTrigger});
    std::vector<Kind> seen;
    std::vector<PhysicsContactEvent> events;
    // The mover advances 0.1 per step from x = -1 to 3. The boxes overlap while |x| < 0.1 + 0.25,
    // which lasts several steps, so runs of the same kind are folded into one entry.
    for (int i = 0; i < 40; ++i) {
      world.Step(0.02f, events);
      for (const auto& e : events)
        if (seen.empty() || seen.back() != e.kind) seen.push_back(e.kind);
    }
    // Stays empty for the case without a trigger, which therefore must yield no event of any kind.
    std::vector<Kind> expected;
    if (c.reported) expected = {Kind::TriggerEnter, Kind::TriggerStay, Kind::TriggerExit};
    EXPECT_EQ(seen, expected) << static_cast<int>(c.other) << c.otherTrigger << c.moverTrigger;
  }
}
