/*
 * Runs small scenes through the engine and checks what Physics2D reports and moves. Tests build
 * their objects in code, advance the player loop by fixed time steps, and read the outcome from a
 * text log, from object positions, or from queries and the world's body and shape counts. The log
 * takes one line per contact callback, marked with the step it came in, so order and timing
 * compare as plain strings. Gravity is set through a static call, so the fixture puts the old
 * value back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/Physics2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

using namespace qv::platform;

namespace {

// Turns contact callbacks into lines such as "Ball enter Zone @20". The log pointer has to be set
// before the first contact, because Note uses it without a check, and the vector has to outlive
// the callbacks.
struct ContactLog : Component {
  std::vector<std::string>* log = nullptr;
  std::function<void(ContactLog&, Collider2D&)> onEnter;
  void Note(const char* what, const std::string& other) {
    log->push_back(gameObject().name() + " " + what + " " + other + " @" + std::to_string(step));
  }
  // Runs before the contacts of the same step are delivered, so a contact found by the first step
  // is marked @1.
  void FixedUpdate() override { ++step; }
  void OnTriggerEnter2D(Collider2D& other) override {
    Note("enter", other.gameObject().name());
    // Called after the line is noted, so a handler that switches its collider off still leaves the
    // enter that triggered it in the log.
    if (onEnter) onEnter(*this, other);
  }
  void OnTriggerStay2D(Collider2D& other) override { Note("stay", other.gameObject().name()); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other.gameObject().name()); }
  void OnCollisionEnter2D(Collision2D& c) override { Note("hit", c.collider->gameObject().name()); }
  int step = 0;  // fixed steps seen, counting the one under way
};

// The engine is declared first, so it exists when the gravity is read, and it is still alive when
// the destructor's body restores that gravity.
struct PhysicsScene : ::testing::Test {
  Engine engine;
  Vector2 savedGravity = Physics2D::gravity();
  ~PhysicsScene() override { Physics2D::SetGravity(savedGravity); }

  // A solid circle on a body that is dynamic unless the test changes its type, so gravity and
  // velocity move it and walls stop it.
  GameObject* Ball(std::vector<std::string>& log, Vector2 at, float radius) {
    auto* go = GameObject::Create("Ball");
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    go->AddComponent<ContactLog>()->log = &log;
    return go;
  }
  // A trigger box without a Rigidbody2D, so it stays where it is put. Without a log it gets no
  // ContactLog, and only the other object's side of a contact is recorded.
  GameObject* Zone(const std::string& name, Vector2 at, Vector2 size, std::vector<std::string>* log = nullptr) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    if (log) go->AddComponent<ContactLog>()->log = log;
    return go;
  }
};

}  // namespace

TEST_F(PhysicsScene, BallEntersTriggerBoxOnThePredictedStepAndGetsEnterStayExitOnceEach) {
  Physics2D::SetGravity({0, -10});
  const float dt = Time::fixedDeltaTime(), radius = 0.05f, boxY = -0.88f, boxH = 0.04f;
  std::vector<std::string> log;
  Ball(log, {0, 0}, radius);
  Zone("Zone", {0, boxY}, {2, boxH});
  // Semi-implicit Euler from rest: after n steps the ball is at -g dt^2 n(n+1)/2.
  auto overlaps = [&](int n) {
    float y = -10 * dt * dt * static_cast<float>(n * (n + 1)) / 2;
    // Plain interval overlap in y: the ball's lower edge is below the top of the zone and its
    // upper edge above the bottom. The zone is 2 wide and the ball falls straight down its middle,
    // so x doesn't matter.
    return y - radius < boxY + boxH / 2 && y + radius > boxY - boxH / 2;
  };
  // With a fixed step of 0.02 s, y is -0.002 n(n+1), and the ball overlaps while y lies between
  // -0.95 and -0.81. Step 19 gives -0.76, step 20 gives -0.84, step 21 gives -0.924 and step 22
  // gives -1.012, so the enter is due at 20 and the exit at 22.
  int enter = 1;
  while (!overlaps(enter)) ++enter;
  // These two guard the setup: the ball must overlap for exactly two steps, or the expected log of
  // one enter, one stay and one exit would not fit the chosen sizes.
  ASSERT_TRUE(overlaps(enter + 1));
  ASSERT_FALSE(overlaps(enter + 2));

  // Far more steps than the fall needs, so a repeated or late callback would show up as an extra
  // line.
  PlayerLoop::StepFrames(60, dt);
  EXPECT_EQ(log, (std::vector<std::string>{"Ball enter Zone @" + std::to_string(enter),
                                           "Ball stay Zone @" + std::to_string(enter + 1),
                                           "Ball exit Zone @" + std::to_string(enter + 2)}));
}

TEST_F(PhysicsScene, RaycastAtAPointReturnsTheObjectsName) {
  auto* enemy = GameObject::Create("Enemy_3");
  enemy->transform().SetPosition({1, 2, 0});
  enemy->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* child = GameObject::Create("HeadZone", &enemy->transform());
  child->transform().SetLocalPosition({0, 1, 0});
  child->AddComponent<CircleCollider2D>()->SetRadius(0.2f);

  // A ray of zero length works as a test of one point. The box covers x 0.75 to 1.25 and y 1.75 to
  // 2.25, so this point is inside it.
  auto hit = Physics2D::Raycast({1.1f, 2.1f}, Vector2::Zero());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "Enemy_3");
  // The child sits at (1, 3) in the world, and this point is 0.1 from its centre, within the
  // radius of 0.2.
  EXPECT_EQ(Physics2D::Raycast({1.0f, 3.1f}, Vector2::Zero()).collider->gameObject().name(), "HeadZone");
  EXPECT_FALSE(Physics2D::Raycast({3, 3}, Vector2::Zero()));
  auto along = Physics2D::Raycast({-2, 2}, Vector2::Right());
  ASSERT_TRUE(along);
  EXPECT_EQ(along.transform()->gameObject().name(), "Enemy_3");
  // From x = -2 to the left side of the box at 0.75.
  EXPECT_NEAR(along.distance, 2.75f, 0.02f);

  enemy->SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast({1.1f, 2.1f}, Vector2::Zero())) << "an inactive object leaves the world";
  enemy->SetActive(true);
  enemy->SetLayer(2);  // Ignore Raycast
  child->SetLayer(2);
  enemy->GetComponent<Collider2D>()->Rebuild();
  EXPECT_FALSE(Physics2D::Raycast({1.1f, 2.1f}, Vector2::Zero()));
  // The layer only takes the box out of raycasts; it is still in the world for overlap queries.
  EXPECT_NE(Physics2D::OverlapPoint({1.1f, 2.1f}), nullptr);
}

TEST_F(PhysicsScene, ColliderDisabledDuringTheCallbacksGetsNoMoreThatStep) {
  Physics2D::SetGravity({0, 0});
  std::vector<std::string> log;
  auto* ball = Ball(log, {0, 0}, 0.3f);
  // Three zones over the ball: all three contacts begin on the first step.
  for (const char* name : {"A", "B", "C"}) Zone(name, {0, 0}, {1, 1}, &log);
  // Switches the ball's collider off inside its first enter, while the contacts with the other two
  // zones are still waiting to be delivered.
  ball->GetComponent<ContactLog>()->onEnter = [](ContactLog& self, Collider2D&) {
    self.GetComponent<CircleCollider2D>()->SetEnabled(false);
  };
  PlayerLoop::StepFrames(3, Time::fixedDeltaTime());
  int ballEnters = 0;
  // rfind with position 0 matches only at the start of the line, and the result adds 0 or 1 to the
  // count.
  for (const auto& line : log) ballEnters += line.rfind("Ball enter", 0) == 0;
  EXPECT_EQ(ballEnters, 1) << ::testing::PrintToString(log);
  EXPECT_LE(log.size(), 2u) << "at most the zone of the first pair heard of it";
  for (const auto& line : log) EXPECT_EQ(line.find("exit"), std::string::npos) << line;
}

TEST_F(PhysicsScene, BodiesMoveTheirObjectsAndObjectsMovedByCodeMoveTheirBodies) {
  Physics2D::SetGravity({0, 0});
  std::vector<std::string> log;
  auto* ball = Ball(log, {0, 0}, 0.1f);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  rb->SetVelocity({1, 0});
  PlayerLoop::StepFrames(50, Time::fixedDeltaTime());
  // Fifty steps of 0.02 s at speed 1.
  EXPECT_NEAR(ball->transform().position().x, 1.0f, 1e-3f);
  ball->transform().SetPosition({5, 5, 0});
  auto* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({6, 5, 0});
  wall->AddComponent<BoxCollider2D>()->SetSize({0.2f, 4});
  // Two seconds at speed 1 would carry the ball from x = 5 to 7. The wall's near side is at 5.9,
  // so a ball of radius 0.1 has to stop at about 5.8.
  PlayerLoop::StepFrames(100, Time::fixedDeltaTime());
  EXPECT_LT(ball->transform().position().x, 6.0f);
  EXPECT_GT(ball->transform().position().x, 5.0f);
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("Ball hit Wall", 0) == 0; }), 1)
      << "one collision enter while resting against the wall";
  EXPECT_FALSE(rb->isKinematic());
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_TRUE(rb->isKinematic());
  Rect b = wall->GetComponent<Collider2D>()->bounds();
  EXPECT_NEAR(b.height, 4.0f, 1e-4f);
  Physics2D::SetGravity({0, -3});
  EXPECT_FLOAT_EQ(Physics2D::gravity().y, -3.0f);
}

TEST_F(PhysicsScene, ObjectsTurnedByCodeTurnTheirBodiesAtEveryStepBackAndForthAndThroughTheirParent) {
  // A kinematic body and a static box (a body of its own), both under a parent: the step after each turn finds
  // the bodies turned to the objects' world angle, a turn back to an earlier angle and a turn of the parent alone
  // included. A long box shows its turn in its bounds: 2 wide and 0.2 high, or the other way round.
  auto* parent = GameObject::Create("Parent");
  auto* moving = GameObject::Create("Moving", &parent->transform());
  auto* rb = moving->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  auto* wall = GameObject::Create("Wall", &parent->transform());
  auto* box = wall->AddComponent<BoxCollider2D>();
  box->SetSize({2, 0.2f});
  // The world angle is the sum of the other two. The fifth turn changes only the parent: the
  // objects' own angle stays 90 while the world angle goes from 90 to 0, so watching the local
  // angle alone would miss it.
  struct Turn {
    float parent, own, world;
  } turns[] = {{0, 0, 0}, {0, 90, 90}, {0, 0, 0}, {0, 90, 90}, {-90, 90, 0}, {0, 90, 90}};
  for (const Turn& turn : turns) {
    SCOPED_TRACE("parent " + std::to_string(turn.parent) + ", own " + std::to_string(turn.own));
    parent->transform().SetLocalEulerAngles({0, 0, turn.parent});
    for (GameObject* object : {moving, wall}) object->transform().SetLocalEulerAngles({0, 0, turn.own});
    PlayerLoop::StepFrames(1, Time::fixedDeltaTime());
    // The remainder folds the difference into -180 to 180, so angles that are a full turn apart
    // count as equal.
    EXPECT_NEAR(std::remainder(rb->rotation() - turn.world, 360.0f), 0.0f, 1e-3f);
    const bool upright = turn.world == 90;
    EXPECT_NEAR(box->bounds().width, upright ? 0.2f : 2.0f, 1e-3f);
  }
}

TEST_F(PhysicsScene, DestroyedObjectsLeaveTheWorld) {
  std::vector<std::string> log;
  auto* zone = Zone("Z", {0, 0}, {1, 1});
  // Taken while the zone is still in the world, so the check below is relative to it.
  int before = Physics2D::World().shapeCount();
  Destroy(zone);
  // Destroy is completed by the frame, so the world is looked at only after one has run.
  PlayerLoop::StepFrame(Time::fixedDeltaTime());
  EXPECT_EQ(Physics2D::World().shapeCount(), before - 1);
  EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
}

TEST_F(PhysicsScene, CopiesGetBodiesOfTheirOwnAndChildCollidersRideTheParentsBody) {
  Physics2D::SetGravity({0, -10});
  std::vector<std::string> log;
  auto* ball = Ball(log, {0, 0}, 0.1f);
  auto* hitZone = GameObject::Create("Hit", &ball->transform());
  hitZone->transform().SetLocalPosition({1, 0, 0});
  hitZone->AddComponent<BoxCollider2D>()->SetTrigger(true);
  auto* copy = Instantiate(ball);
  // Moved after the copy is made and before any step, so the new body has to start from the
  // object's new place.
  copy->transform().SetPosition({10, 0, 0});
  PlayerLoop::StepFrames(10, Time::fixedDeltaTime());
  // Ten steps of free fall come to about 0.22.
  EXPECT_LT(ball->transform().position().y, -0.1f);
  // Both fell from the same height for the same steps, so the results match only if the copy has a
  // body that falls by itself.
  EXPECT_FLOAT_EQ(copy->transform().position().y, ball->transform().position().y);
  EXPECT_FLOAT_EQ(copy->transform().position().x, 10.0f);
  auto* zone = hitZone->GetComponent<Collider2D>();
  // The child has a collider but no Rigidbody2D, so it belongs to the nearest one above it.
  EXPECT_EQ(zone->attachedRigidbody(), ball->GetComponent<Rigidbody2D>());
  EXPECT_TRUE(zone->OverlapPoint({1, ball->transform().position().y})) << "the child's shape moved with the body";
}

namespace {
// The log without its step marks.
std::vector<std::string> Events(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  // "Ball enter A @1" becomes "Ball enter A"; a line without a mark would be kept whole.
  for (const auto& line : log) out.push_back(line.substr(0, line.find(" @")));
  return out;
}
}  // namespace

TEST_F(PhysicsScene, AnObjectPutAwayKeepsItsBodyQuietlyAndComesBackWhereItIsPlaced) {
  Physics2D::SetGravity({0, 0});
  const float dt = Time::fixedDeltaTime();
  Zone("A", {0, 0}, {1, 1});
  Zone("B", {5, 0}, {1, 1});
  // Box2D pairs a dynamic body with the zones; a kinematic one's pairs are tested by the world itself.
  for (RigidbodyType2D type : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic}) {
    SCOPED_TRACE(type == RigidbodyType2D::Dynamic ? "dynamic" : "kinematic");
    std::vector<std::string> log;
    auto* ball = Ball(log, {0, 0}, 0.1f);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    auto* circle = ball->GetComponent<CircleCollider2D>();
    PlayerLoop::StepFrames(2, dt);
    ASSERT_EQ(Events(log), (std::vector<std::string>{"Ball enter A", "Ball stay A"}));
    // Counted with the ball in the world; the same numbers must hold after its return, which shows
    // that nothing was made twice.
    const int bodies = Physics2D::World().bodyCount(), shapes = Physics2D::World().shapeCount();

    log.clear();
    ball->SetActive(false);
    EXPECT_EQ(Physics2D::World().bodyCount(), bodies) << "the body is kept for the return";
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    EXPECT_EQ(circle->bounds().width, 0.0f);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u) << "only the zone: the put-away ball is out of queries";
    PlayerLoop::StepFrames(3, dt);
    EXPECT_TRUE(log.empty()) << "no exit and no stays while away: " << ::testing::PrintToString(log);

    // Back somewhere else, with a velocity given while away.
    ball->transform().SetPosition({5, 0, 0});
    // Must be kept until the return: the first step back then moves the ball from 5 to 5.02.
    rb->SetVelocity({1, 0});
    ball->SetActive(true);
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    PlayerLoop::StepFrame(dt);
    EXPECT_EQ(Events(log), (std::vector<std::string>{"Ball enter B"}));
    EXPECT_NEAR(ball->transform().position().x, 5.0f + dt, 1e-4f);
    EXPECT_NEAR(circle->bounds().center().x, 5.0f + dt, 1e-4f);
    EXPECT_EQ(Physics2D::World().bodyCount(), bodies);
    EXPECT_EQ(Physics2D::World().shapeCount(), shapes);

    // Back in the very zone it was put away in: a new flight enters it again.
    log.clear();
    // No step runs between the two calls, so switching off must itself forget the contact with B.
    // If it survived, the next step would report a stay instead of an enter.
    ball->SetActive(false);
    ball->SetActive(true);
    PlayerLoop::StepFrame(dt);
    EXPECT_EQ(Events(log), (std::vector<std::string>{"Ball enter B"}));
    // The ball holds a pointer to this round's log, so it has to go before the log does. It also
    // leaves only the zones for the next round.
    DestroyImmediate(ball);
  }
}

TEST_F(PhysicsScene, WhatChangesWhileAnObjectIsPutAwayHoldsWhenItComesBack) {
  Physics2D::SetGravity({0, 0});
  const float dt = Time::fixedDeltaTime();
  // One change made while the ball is inactive, with the state expected after its return.
  struct Case {
    const char* what;
    std::function<void(GameObject& ball)> change;
    float radius;         // of the shape once back
    bool kinematic;       // the body's type once back
    bool inWorld = true;  // whether the ball is found at its place once back
  };
  const std::vector<Case> cases = {
      {"nothing", [](GameObject&) {}, 0.1f, false},
      {"a new radius", [](GameObject& b) { b.GetComponent<CircleCollider2D>()->SetRadius(0.3f); }, 0.3f, false},
      {"a new body type", [](GameObject& b) { b.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic); },
       0.1f, true},
      {"a new scale",
       [](GameObject& b) {
         b.transform().SetLocalScale({2, 2, 1});
       },
       0.2f, false},
      {"the collider switched off", [](GameObject& b) { b.GetComponent<CircleCollider2D>()->SetEnabled(false); }, 0.0f,
       false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    auto* ball = Ball(log, {0, 0}, 0.1f);
    // Gives the ball a step in the world first, so the change meets a body and shape that have
    // been put away rather than ones not yet made.
    PlayerLoop::StepFrame(dt);
    ball->SetActive(false);
    c.change(*ball);
    ball->SetActive(true);
    auto* circle = ball->GetComponent<CircleCollider2D>();
    // The width is the diameter: the new scale of 2 turns radius 0.1 into 0.2 and the width into
    // 0.4. A disabled collider has empty bounds, hence the radius of 0.
    EXPECT_NEAR(circle->bounds().width, 2 * c.radius, 1e-4f);
    EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->isKinematic(), c.kinematic);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}) == circle, c.inWorld);
    DestroyImmediate(ball);
  }
  // There are no zones in this test, so anything left over would come from a ball that was put
  // away and not fully released.
  EXPECT_EQ(Physics2D::World().bodyCount(), 0);
  EXPECT_EQ(Physics2D::World().shapeCount(), 0);
}

TEST_F(PhysicsScene, AnObjectDestroyedWhilePutAwayLeavesTheWorld) {
  std::vector<std::string> log;
  auto* ball = Ball(log, {0, 0}, 0.1f);
  auto* hitZone = GameObject::Create("Hit", &ball->transform());
  hitZone->AddComponent<BoxCollider2D>()->SetTrigger(true);
  PlayerLoop::StepFrame(Time::fixedDeltaTime());
  // The child's collider shares the ball's body, hence one body and two shapes.
  ASSERT_EQ(Physics2D::World().bodyCount(), 1);
  ASSERT_EQ(Physics2D::World().shapeCount(), 2);
  ball->SetActive(false);
  // An inactive object's body is kept for its return, so destroying the object in that state has
  // to release it as well.
  Destroy(ball);
  PlayerLoop::StepFrame(Time::fixedDeltaTime());
  EXPECT_EQ(Physics2D::World().bodyCount(), 0);
  EXPECT_EQ(Physics2D::World().shapeCount(), 0);
}

// Layers told not to meet never touch: neither moving triggers (Box2D's own pairs) nor kinematic ones (the pairs
// tested here), while each still meets the other layers; and a pair told to meet again touches again.
TEST_F(PhysicsScene, LayersThatDoNotMeetPassThroughEachOther) {
  constexpr int kShots = 9;
  Physics2D::SetGravity({0, 0});
  std::vector<std::string> log;
  auto shot = [&](const std::string& name, RigidbodyType2D type, float x) {
    auto* go = Zone(name, {x, 0}, {1, 1}, &log);
    go->SetLayer(kShots);
    go->AddComponent<Rigidbody2D>()->SetBodyType(type);
    return go;
  };
  // The centres lie within 0.6 of each other and the boxes are 1 wide, so every pair overlaps from
  // the start. Only the layer rule can keep them from touching.
  shot("A", RigidbodyType2D::Dynamic, 0);
  shot("B", RigidbodyType2D::Dynamic, 0.2f);
  shot("C", RigidbodyType2D::Kinematic, 0.4f);
  shot("D", RigidbodyType2D::Kinematic, 0.6f);
  // Stays on layer 0, which the shots still meet, and has no log, so only the shots' own lines
  // appear.
  Zone("Target", {0.3f, 0}, {2, 2});
  Physics2D::IgnoreLayerCollision(kShots, kShots);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kShots, kShots));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kShots, 0));
  PlayerLoop::StepFrame(0.02);
  std::vector<std::string> enters;
  for (const auto& line : log)
    if (line.find(" enter ") != std::string::npos) enters.push_back(line.substr(0, line.find(" @")));
  // Sorted because the order of the contacts is not what is tested here.
  std::sort(enters.begin(), enters.end());
  EXPECT_EQ(enters, (std::vector<std::string>{"A enter Target", "B enter Target", "C enter Target", "D enter Target"}));
  log.clear();
  Physics2D::IgnoreLayerCollision(kShots, kShots, false);
  // Nothing has moved apart in between: pairs that already overlap must enter as soon as their
  // layers meet again.
  PlayerLoop::StepFrame(0.02);
  // A and B are the dynamic pair, C and D the kinematic one. The log also holds other contacts of
  // this step, so the two lines are searched for instead of comparing the whole log.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("A enter B"); }));
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("C enter D"); }));
}
