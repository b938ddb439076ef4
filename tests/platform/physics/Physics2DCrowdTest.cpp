#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/physics/Physics2DWorld.h"

using namespace qv::platform;

namespace {

using Kind = PhysicsContactEvent::Kind;

constexpr int kShotLayer = 8, kZoneLayer = 9, kHeroLayer = 10, kApartLayer = 11, kOtherShotLayer = 12;
constexpr float kDt = 1.0f / 60;

void* Tag(int n) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(n)); }
int TagOf(void* user) { return static_cast<int>(reinterpret_cast<std::intptr_t>(user)); }

// One world that takes its shortcuts (shots kept apart from Box2D's tree, the kinematic pairs kept while nothing
// of theirs changes, still kinematic bodies left asleep) and one that leaves everything to Box2D and looks again
// every step, driven alike: every call goes to both, and what they report is compared step by step.
struct Twin {
  Physics2DWorld worlds[2]{Physics2DWorld(true), Physics2DWorld(false)};
  struct Body {
    PhysicsBody* in[2];
    int tag;
  };
  std::vector<Body> bodies;

  Twin() {
    for (auto& w : worlds) {
      w.SetGravity({0, -9.81f});
      w.SetLayersMeet(kShotLayer, kShotLayer, false);
      w.SetLayersMeet(kShotLayer, kHeroLayer, false);
      w.SetLayersMeet(kShotLayer, kApartLayer, false);
    }
  }

  std::size_t Make(RigidbodyType2D type, Vector2 at, int tag) {
    bodies.push_back({{worlds[0].CreateBody(type, at, 0, Tag(tag)), worlds[1].CreateBody(type, at, 0, Tag(tag))}, tag});
    return bodies.size() - 1;
  }
  template <class Add>
  void Shape(std::size_t body, Add add) {
    for (int w = 0; w < 2; ++w) add(worlds[w], bodies[body].in[w]);
  }
  void Circle(std::size_t body, float radius, bool trigger, int layer, int tag) {
    Shape(body, [&](Physics2DWorld& w, PhysicsBody* b) {
      w.AddCircle(b, radius, {}, {.isTrigger = trigger, .layerBit = 1u << layer, .user = Tag(tag)});
    });
  }
  void Box(std::size_t body, Vector2 size, bool trigger, int layer, int tag) {
    Shape(body, [&](Physics2DWorld& w, PhysicsBody* b) {
      w.AddBox(b, size, {}, 0, {.isTrigger = trigger, .layerBit = 1u << layer, .user = Tag(tag)});
    });
  }
  template <class Call>
  void On(std::size_t body, Call call) {
    for (int w = 0; w < 2; ++w) call(worlds[w], bodies[body].in[w]);
  }
};

using Event = std::tuple<Kind, int, int>;
std::vector<Event> Named(const Physics2DWorld& world, const std::vector<PhysicsContactEvent>& events) {
  std::vector<Event> out;
  for (const auto& e : events) out.emplace_back(e.kind, TagOf(world.ShapeUser(e.a)), TagOf(world.ShapeUser(e.b)));
  return out;
}

std::vector<int> Tags(const Physics2DWorld& world, const std::vector<PhysicsShape*>& shapes) {
  std::vector<int> out;
  for (const auto* s : shapes) out.push_back(TagOf(world.ShapeUser(s)));
  return out;
}

using Hit = std::tuple<int, float, float, float, float, float>;
std::vector<Hit> Hits(const Physics2DWorld& world, const std::vector<PhysicsRaycastHit>& hits) {
  std::vector<Hit> out;
  for (const auto& h : hits)
    out.emplace_back(TagOf(world.ShapeUser(h.shape)), h.point.x, h.point.y, h.normal.x, h.normal.y, h.fraction);
  return out;
}

// What the queries of a world see of it now.
struct Seen {
  std::vector<std::vector<int>> overlaps;
  std::vector<std::vector<Hit>> rays;
  bool operator==(const Seen&) const = default;
};
Seen Look(const Physics2DWorld& world) {
  Seen seen;
  for (float x = 0; x <= 9; x += 0.75f) {
    for (float y = -1.5f; y <= 1.5f; y += 0.5f) seen.overlaps.push_back(Tags(world, world.OverlapPointAll({x, y})));
    seen.overlaps.push_back(Tags(world, world.OverlapBoxAll({x, 0}, {0.7f, 3}, ~0u, x > 4)));
  }
  for (float y = -1.2f; y <= 1.2f; y += 0.3f) {
    seen.rays.push_back(Hits(world, world.RaycastAll({0, y}, {1, 0.05f}, 12)));
    seen.rays.push_back(Hits(world, world.RaycastAll({9, y}, {-1, 0}, 9, 1u << kShotLayer)));
  }
  return seen;
}

}  // namespace

// A crowd of shots crosses zones of every kind: made before, in and between zones, staying, leaving, put away and
// taken up again, destroyed whole or losing a shape mid-flight, turned kinematic and back, with a zone moved along
// and another disabled for a while. The world that tests the shots itself reports what Box2D alone reports, step by
// step, and its shots move, weigh and answer the queries alike.
TEST(Physics2DCrowd, ShotsKeptOutOfTheTreeGiveTheEventsAndQueriesOfThePlainWorld) {
  Twin twin;
  int nextTag = 1;
  const std::size_t wall = twin.Make(RigidbodyType2D::Static, {2, 0}, nextTag);
  twin.Box(wall, {1, 3}, true, kZoneLayer, nextTag++);
  const std::size_t mover = twin.Make(RigidbodyType2D::Kinematic, {4, 0.5f}, nextTag);
  twin.Circle(mover, 0.4f, true, kZoneLayer, nextTag++);
  twin.Box(mover, {0.3f, 0.3f}, true, kZoneLayer, nextTag++);
  const std::size_t blinking = twin.Make(RigidbodyType2D::Kinematic, {6, -0.5f}, nextTag);
  twin.Box(blinking, {0.8f, 1.2f}, true, kZoneLayer, nextTag++);
  const std::size_t solid = twin.Make(RigidbodyType2D::Static, {8, 0}, nextTag);
  twin.Box(solid, {0.5f, 4}, false, 0, nextTag++);
  const std::size_t apart = twin.Make(RigidbodyType2D::Static, {3, 0}, nextTag);
  twin.Box(apart, {0.5f, 4}, true, kApartLayer, nextTag++);
  const std::size_t hero = twin.Make(RigidbodyType2D::Kinematic, {5, 1}, nextTag);
  twin.Circle(hero, 0.5f, true, kHeroLayer, nextTag++);
  const std::size_t ball = twin.Make(RigidbodyType2D::Dynamic, {7, 3}, nextTag);
  twin.Circle(ball, 0.3f, false, 0, nextTag++);
  twin.On(ball, [](Physics2DWorld& w, PhysicsBody* b) { w.SetGravityScale(b, 0.2f); });

  struct Shot {
    std::size_t body;
    int born;
    bool alive = true;
  };
  std::vector<Shot> shots;
  std::vector<PhysicsContactEvent> events[2];
  std::vector<PhysicsShape*> shapes[2];
  int crowdEvents[3] = {};
  for (int step = 0; step < 420; ++step) {
    if (step % 3 == 0) {
      const int n = static_cast<int>(shots.size());
      // Every eleventh is made inside the wall; every sixth flies on a layer that meets the other shots.
      const Vector2 at = n % 11 == 5 ? Vector2{2, 0.2f} : Vector2{0, -1 + 0.5f * static_cast<float>(n % 5)};
      const std::size_t body = twin.Make(RigidbodyType2D::Dynamic, at, nextTag);
      const bool thrown = n % 3 == 1;
      twin.On(body, [&](Physics2DWorld& w, PhysicsBody* b) {
        w.SetGravityScale(b, thrown ? 1.0f : 0.0f);
        w.SetFixedRotation(b, true);
        w.SetBullet(b, true);
        w.SetVelocity(b, {5.0f + static_cast<float>(n % 4), thrown ? 3.0f : 0.3f * static_cast<float>(n % 3 - 1)});
      });
      twin.Circle(body, 0.08f + 0.02f * static_cast<float>(n % 3), true, n % 6 == 2 ? kOtherShotLayer : kShotLayer,
                  nextTag++);
      if (n % 7 == 3) twin.Box(body, {0.6f, 0.1f}, true, kShotLayer, nextTag++);  // a beam on the same body
      shots.push_back({body, step});
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
      Shot& shot = shots[i];
      if (!shot.alive) continue;
      const int age = step - shot.born;
      if (i % 5 == 4 && age == 40) {
        twin.On(shot.body, [](Physics2DWorld& w, PhysicsBody* b) { w.DestroyBody(b); });
        shot.alive = false;
      } else if (i % 4 == 1 && age == 30) {
        twin.On(shot.body, [](Physics2DWorld& w, PhysicsBody* b) { w.SetBodyEnabled(b, false); });
      } else if (i % 4 == 1 && age == 34) {
        twin.On(shot.body, [](Physics2DWorld& w, PhysicsBody* b) {
          w.SetTransform(b, {0.5f, 0}, 0);
          w.SetBodyEnabled(b, true);
        });
      } else if (i % 9 == 7 && age == 20) {
        twin.On(shot.body, [](Physics2DWorld& w, PhysicsBody* b) { w.SetBodyType(b, RigidbodyType2D::Kinematic); });
      } else if (i % 9 == 7 && age == 26) {
        twin.On(shot.body, [](Physics2DWorld& w, PhysicsBody* b) { w.SetBodyType(b, RigidbodyType2D::Dynamic); });
      } else if (i % 13 == 6 && age == 15) {
        twin.On(shot.body, [&](Physics2DWorld& w, PhysicsBody* b) {
          w.BodyShapes(b, shapes[0]);
          w.DestroyShape(shapes[0].back());
        });
      } else if (age > 150) {
        twin.On(shot.body, [](Physics2DWorld& w, PhysicsBody* b) { w.DestroyBody(b); });
        shot.alive = false;
      }
    }
    twin.On(mover, [&](Physics2DWorld& w, PhysicsBody* b) {
      w.SetTransform(b, {4, 0.9f * std::sin(static_cast<float>(step) * 0.07f)}, static_cast<float>(step));
    });
    if (step == 120 || step == 190)
      twin.On(blinking, [&](Physics2DWorld& w, PhysicsBody* b) { w.SetBodyEnabled(b, step == 190); });

    for (int w = 0; w < 2; ++w) twin.worlds[w].Step(kDt, events[w]);
    const auto apartEvents = Named(twin.worlds[0], events[0]);
    ASSERT_EQ(apartEvents, Named(twin.worlds[1], events[1])) << "step " << step;
    for (const auto& [kind, a, b] : apartEvents)
      if (kind != Kind::CollisionEnter) ++crowdEvents[static_cast<int>(kind)];

    for (const Shot& shot : shots) {
      if (!shot.alive) continue;
      PhysicsBody* const* in = twin.bodies[shot.body].in;
      ASSERT_EQ(twin.worlds[0].Position(in[0]), twin.worlds[1].Position(in[1])) << "step " << step;
      ASSERT_EQ(twin.worlds[0].Velocity(in[0]), twin.worlds[1].Velocity(in[1])) << "step " << step;
      ASSERT_EQ(twin.worlds[0].Mass(in[0]), twin.worlds[1].Mass(in[1])) << "step " << step;
      for (int w = 0; w < 2; ++w) twin.worlds[w].BodyShapes(in[w], shapes[w]);
      ASSERT_EQ(Tags(twin.worlds[0], shapes[0]), Tags(twin.worlds[1], shapes[1]));
      for (std::size_t s = 0; s < shapes[0].size(); ++s) {
        const Rect box = twin.worlds[0].Bounds(shapes[0][s]);
        EXPECT_EQ(box, twin.worlds[1].Bounds(shapes[1][s]));
        EXPECT_EQ(twin.worlds[0].IsTrigger(shapes[0][s]), twin.worlds[1].IsTrigger(shapes[1][s]));
        const Vector2 inside{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
        EXPECT_TRUE(twin.worlds[0].OverlapPoint(shapes[0][s], inside));
        EXPECT_EQ(twin.worlds[0].OverlapPoint(shapes[0][s], {box.x, box.y}),
                  twin.worlds[1].OverlapPoint(shapes[1][s], {box.x, box.y}));
      }
    }
    if (step % 7 == 0) {
      ASSERT_TRUE(Look(twin.worlds[0]) == Look(twin.worlds[1])) << "step " << step;
    }
  }
  EXPECT_EQ(twin.worlds[0].shapeCount(), twin.worlds[1].shapeCount());
  // The run crosses what it is meant to.
  EXPECT_GT(crowdEvents[static_cast<int>(Kind::TriggerEnter)], 100);
  EXPECT_GT(crowdEvents[static_cast<int>(Kind::TriggerStay)], 500);
  EXPECT_GT(crowdEvents[static_cast<int>(Kind::TriggerExit)], 100);
}

// Whoever finds the pairs (Box2D, the kinematic test or the crowd's), a step lists its enters and its exits by
// pair: the shape made first, then the other.
TEST(Physics2DCrowd, EntersAndExitsComeByPair) {
  for (bool apart : {true, false}) {
    Physics2DWorld world(apart);
    world.SetGravity({0, 0});
    world.SetLayersMeet(0, 1, false);  // the movers apart from one another
    int tag = 0;
    for (int i = 0; i < 3; ++i) {
      auto* zone = world.CreateBody(RigidbodyType2D::Static, {static_cast<float>(i), 0}, 0, nullptr);
      world.AddBox(zone, {0.5f, 0.5f}, {}, 0, {.isTrigger = true, .layerBit = 1u << 2, .user = Tag(++tag)});
    }
    // Made in the other order, so that Box2D finds them in neither.
    const RigidbodyType2D movers[] = {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic,
                                      RigidbodyType2D::Dynamic};
    for (int i = 0; i < 4; ++i) {
      auto* mover = world.CreateBody(movers[i], {static_cast<float>(2 - i % 3), 0}, 0, nullptr);
      world.AddCircle(mover, 0.1f, {}, {.isTrigger = true, .layerBit = i == 3 ? 2u : 1u, .user = Tag(++tag)});
      world.SetVelocity(mover, {0, 12});  // in the zone after one step, out of it after two
    }
    std::vector<PhysicsContactEvent> events;
    for (Kind kind : {Kind::TriggerEnter, Kind::TriggerExit}) {
      world.Step(kDt, events);
      std::vector<std::pair<int, int>> pairs;
      for (const auto& e : events) {
        EXPECT_EQ(e.kind, kind);
        pairs.emplace_back(TagOf(world.ShapeUser(e.a)), TagOf(world.ShapeUser(e.b)));
      }
      const std::vector<std::pair<int, int>> expected{{1, 6}, {2, 5}, {3, 4}, {3, 7}};
      EXPECT_EQ(pairs, expected) << apart;
    }
  }
}

// Kinematic and static zones that mostly stand still, now and then moved, sped up, turned, retyped, disabled, given
// and losing shapes (a solid one a ball lands on), their layers changed, with shots and a ball crossing them: the
// world that keeps the kinematic pairs while nothing of theirs changes and lets still bodies sleep reports, moves
// and answers as the one that looks again and solves every body on every step.
TEST(Physics2DCrowd, StillKinematicBodiesGiveTheEventsAndPlacesOfThePlainWorld) {
  Twin twin;
  for (auto& w : twin.worlds) w.SetLayersMeet(kApartLayer, kZoneLayer, false);
  int nextTag = 1;
  const std::size_t zone = twin.Make(RigidbodyType2D::Static, {2, 0}, nextTag);
  twin.Box(zone, {1, 2}, true, kZoneLayer, nextTag++);
  const std::size_t floor = twin.Make(RigidbodyType2D::Static, {5, -3}, nextTag);
  twin.Box(floor, {12, 0.5f}, false, 0, nextTag++);
  const std::size_t still = twin.Make(RigidbodyType2D::Kinematic, {2.3f, 0.4f}, nextTag);
  const int stillTag = nextTag;
  twin.Circle(still, 0.4f, true, kZoneLayer, nextTag++);
  const std::size_t solid = twin.Make(RigidbodyType2D::Kinematic, {2.6f, 0.4f}, nextTag);
  twin.Box(solid, {0.3f, 0.3f}, false, kZoneLayer, nextTag++);
  const std::size_t runner = twin.Make(RigidbodyType2D::Kinematic, {0, 0.2f}, nextTag);
  twin.Box(runner, {0.2f, 0.6f}, true, kZoneLayer, nextTag++);
  // Two balls falling side by side, and the shelf made after them (Box2D then starts its islands with the shelf).
  const std::size_t ball = twin.Make(RigidbodyType2D::Dynamic, {6, 6}, nextTag);
  twin.Circle(ball, 0.25f, false, 0, nextTag++);
  const std::size_t other = twin.Make(RigidbodyType2D::Dynamic, {6.45f, 6.1f}, nextTag);
  twin.Circle(other, 0.25f, false, 0, nextTag++);
  const std::size_t shelf = twin.Make(RigidbodyType2D::Kinematic, {6, 0}, nextTag);
  twin.Circle(shelf, 0.6f, true, kZoneLayer, nextTag++);
  int shelfTag = 0, wideTag = 0;

  // Every call goes to the shapes of that tag in both worlds.
  const auto onShape = [&](std::size_t body, int tag, auto call) {
    twin.On(body, [&](Physics2DWorld& w, PhysicsBody* b) {
      std::vector<PhysicsShape*> shapes;
      w.BodyShapes(b, shapes);
      for (PhysicsShape* s : shapes)
        if (TagOf(w.ShapeUser(s)) == tag) call(w, s);
    });
  };
  std::vector<std::size_t> all{zone, floor, still, solid, runner, shelf, ball, other};
  std::vector<PhysicsContactEvent> events[2];
  int kinds[4] = {};
  bool ballLanded = false;
  for (int step = 0; step < 330; ++step) {
    if (step % 4 == 0 && step < 280) {  // shots, some carrying a box trigger that Box2D tests
      const int n = step / 4;
      const std::size_t shot =
          twin.Make(RigidbodyType2D::Dynamic, {0, -0.9f + 0.3f * static_cast<float>(n % 7)}, nextTag);
      twin.On(shot, [&](Physics2DWorld& w, PhysicsBody* b) {
        w.SetGravityScale(b, 0);
        w.SetVelocity(b, {6.0f + static_cast<float>(n % 3), 0});
      });
      if (n % 3 == 0)
        twin.Box(shot, {0.3f, 0.1f}, true, kShotLayer, nextTag++);
      else
        twin.Circle(shot, 0.1f, true, kShotLayer, nextTag++);
      all.push_back(shot);
    }
    const auto at = [&](std::size_t body, auto call) { twin.On(body, call); };
    using W = Physics2DWorld&;
    using B = PhysicsBody*;
    switch (step) {
      case 20: at(still, [](W w, B b) { w.SetTransform(b, {4, 0.4f}, 0); }); break;
      case 40: at(still, [](W w, B b) { w.SetTransform(b, {2.3f, 0.4f}, 30); }); break;
      case 50: at(runner, [](W w, B b) { w.SetVelocity(b, {6, 0}); }); break;
      case 75: at(runner, [](W w, B b) { w.SetVelocity(b, {}); }); break;
      case 90: at(runner, [](W w, B b) { w.SetAngularVelocity(b, 200); }); break;
      case 110: at(runner, [](W w, B b) { w.SetAngularVelocity(b, 0); }); break;
      case 45:  // a solid shape on the still shelf, under the falling ball
        shelfTag = nextTag;
        twin.Box(shelf, {1.5f, 0.2f}, false, 0, nextTag++);
        break;
      case 130: onShape(shelf, shelfTag, [](W w, PhysicsShape* s) { w.DestroyShape(s); }); break;
      case 140: onShape(still, stillTag, [](W w, PhysicsShape* s) { w.SetLayerBit(s, 1u << kApartLayer); }); break;
      case 150: onShape(still, stillTag, [](W w, PhysicsShape* s) { w.SetLayerBit(s, 1u << kZoneLayer); }); break;
      case 160: onShape(still, stillTag, [](W w, PhysicsShape* s) { w.SetTrigger(s, false); }); break;
      case 170: onShape(still, stillTag, [](W w, PhysicsShape* s) { w.SetTrigger(s, true); }); break;
      case 180:
      case 200:
        for (auto& w : twin.worlds) w.SetLayersMeet(kZoneLayer, kZoneLayer, step == 200);
        break;
      case 210: at(solid, [](W w, B b) { w.SetBodyEnabled(b, false); }); break;
      case 220: at(solid, [](W w, B b) { w.SetBodyEnabled(b, true); }); break;
      case 230: at(zone, [](W w, B b) { w.SetTransform(b, {2.2f, 0.1f}, 10); }); break;
      case 240: at(still, [](W w, B b) { w.SetBodyType(b, RigidbodyType2D::Static); }); break;
      case 250: at(still, [](W w, B b) { w.SetBodyType(b, RigidbodyType2D::Kinematic); }); break;
      case 260: twin.Circle(solid, 0.2f, true, kZoneLayer, nextTag++); break;
      case 270: at(solid, [](W w, B b) { w.DestroyBody(b); }); break;
      case 255:  // a wide trigger on the runner, standing by the zone
        wideTag = nextTag;
        twin.Box(runner, {1, 1}, true, kZoneLayer, nextTag++);
        break;
      case 265: onShape(runner, wideTag, [](W w, PhysicsShape* s) { w.DestroyShape(s); }); break;
      case 280:  // dropped out of the zone as a dynamic body
        at(runner, [](W w, B b) {
          w.SetBodyType(b, RigidbodyType2D::Dynamic);
          w.SetVelocity(b, {0, -30});
        });
        break;
      case 290: at(runner, [](W w, B b) { w.SetBodyType(b, RigidbodyType2D::Kinematic); }); break;
      default: break;
    }
    if (step == 270) std::erase(all, solid);

    for (int w = 0; w < 2; ++w) twin.worlds[w].Step(kDt, events[w]);
    const auto shortcut = Named(twin.worlds[0], events[0]);
    ASSERT_EQ(shortcut, Named(twin.worlds[1], events[1])) << "step " << step;
    for (const auto& [kind, a, b] : shortcut) ++kinds[static_cast<int>(kind)];
    for (std::size_t body : all) {
      PhysicsBody* const* in = twin.bodies[body].in;
      ASSERT_EQ(twin.worlds[0].Position(in[0]), twin.worlds[1].Position(in[1])) << "step " << step;
      ASSERT_EQ(twin.worlds[0].AngleDegrees(in[0]), twin.worlds[1].AngleDegrees(in[1])) << "step " << step;
      ASSERT_EQ(twin.worlds[0].Velocity(in[0]), twin.worlds[1].Velocity(in[1])) << "step " << step;
    }
    if (step == 128) ballLanded = twin.worlds[0].Position(twin.bodies[ball].in[0]).y > 0;
    if (step % 5 == 0) {
      ASSERT_TRUE(Look(twin.worlds[0]) == Look(twin.worlds[1])) << "step " << step;
    }
  }
  // The run crosses what it is meant to: the ball rests on the shelf until its solid shape goes.
  EXPECT_TRUE(ballLanded);
  EXPECT_GT(kinds[static_cast<int>(Kind::TriggerEnter)], 50);
  EXPECT_GT(kinds[static_cast<int>(Kind::TriggerStay)], 300);
  EXPECT_GT(kinds[static_cast<int>(Kind::TriggerExit)], 50);
  EXPECT_GT(kinds[static_cast<int>(Kind::CollisionEnter)], 0);
}
