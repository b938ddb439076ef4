/*
 * Checks how nodes are placed, ordered and moved between parents, when a subtree's serial changes,
 * what a clone takes over, and how routines and scene loads advance. Each test builds an Engine
 * before it creates anything. Transform and clone results can be read straight after the call,
 * while loads of registered scenes and the waits of a routine need PlayerLoop to step frames
 * first. Counter and Waiter are small components that carry data from the setup to the checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

using namespace qv::platform;

namespace {

// Compares axis by axis with a tolerance, because rotations go through floating-point arithmetic
// and a 90 degree turn seldom gives exact zeros.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, WorldPlacementThroughTheHierarchy) {
  Engine engine;
  auto* parent = GameObject::Create("P");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 2});
  auto* child = GameObject::Create("C", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale is applied first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns by
  // 90 degrees about z to (0, 2, 0), and moves by the parent's (10, 0, 0) to (10, 2, 0).
  ExpectNear(child->transform().position(), {10, 2, 0});
  // The inverse undoes those steps in reverse: less the position (0, 2, 0), turned back (2, 0, 0),
  // halved (1, 0, 0).
  ExpectNear(parent->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);
  ExpectNear(GameObject::Create("F")->transform().forward(), {0, 0, 1});

  // Keeping world state, and not.
  auto* other = GameObject::Create("O");
  other->transform().SetPosition({-5, 0, 0});
  // Without a second argument the world placement is kept and the local values are worked out
  // anew. Under a parent at x = -5 the local x becomes 10 - (-5) = 15.
  child->transform().SetParent(&other->transform());
  ExpectNear(child->transform().position(), {10, 2, 0});
  ExpectNear(child->transform().lossyScale(), {2, 2, 2});
  // With false the local values stay as they are and the world placement follows the new parent,
  // hence the (15, 2, 0) left from the move before.
  child->transform().SetParent(&parent->transform(), false);
  ExpectNear(child->transform().localPosition(), {15, 2, 0});
  // A node cannot go under its own descendant.
  parent->transform().SetParent(&child->transform());
  // The request is turned down without moving anything: the node stays a root, and no cycle
  // arises.
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST(Transform, SiblingOrderAndFind) {
  Engine engine;
  auto* root = GameObject::Create("R");
  auto* a = GameObject::Create("A", &root->transform());
  auto* b = GameObject::Create("B", &root->transform());
  GameObject::Create("Deep", &b->transform());
  // Moving B to the front pushes A back by one, from index 0 to 1.
  b->transform().SetSiblingIndex(0);
  EXPECT_EQ(root->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  // Find walks a path of child names split at slashes, starting below the node itself. It does not
  // search deeper levels, so "Deep" without its parent's name gives null.
  EXPECT_EQ(root->transform().Find("B/Deep")->gameObject().name(), "Deep");
  EXPECT_EQ(root->transform().Find("Deep"), nullptr);
}

struct Counter : Component {
  int value = 0;
  Ref<GameObject> other;
};

// What is kept of a whole subtree stands on its serial: every change of the subtree's make-up moves the serial of
// the node where it happens and of each node above, and leaves the nodes beside it alone.
TEST(Transform, SubtreeSerialMovesAtTheChangeAndAboveIt) {
  Engine engine;
  auto* root = GameObject::Create("Root");
  auto* branch = GameObject::Create("Branch", &root->transform());
  auto* leaf = GameObject::Create("Leaf", &branch->transform());
  auto* beside = GameObject::Create("Beside", &root->transform());
  auto* counter = leaf->AddComponent<Counter>();
  auto* away = GameObject::Create("Away");
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The entries run in this order on the same objects and build on each other: the counter must be
  // off before it can be switched on, and away must be back at the top before it is copied.
  // DestroyImmediate(counter) leaves the pointer dangling, so nothing after that entry may use it.
  const std::vector<Change> changes = {
      {"a child is made", [&] { GameObject::Create("Bud", &leaf->transform()); }},
      {"a component is added", [&] { leaf->AddComponent<Counter>(); }},
      {"a component is switched off", [&] { counter->SetEnabled(false); }},
      {"and on", [&] { counter->SetEnabled(true); }},
      {"the leaf is hidden", [&] { leaf->SetActive(false); }},
      {"and shown", [&] { leaf->SetActive(true); }},
      {"a component is destroyed", [&] { DestroyImmediate(counter); }},
      {"a child comes from elsewhere", [&] { away->transform().SetParent(&leaf->transform()); }},
      {"and goes back", [&] { away->transform().SetParent(nullptr); }},
      {"a copy is made under the leaf", [&] { Instantiate(away, &leaf->transform()); }},
      {"a child is destroyed", [&] { DestroyImmediate(&leaf->transform().GetChild(0)->gameObject()); }},
  };
  for (const Change& change : changes) {
    // Read again before each change, so every entry is checked by itself. Only a difference is
    // asked for, not a step of a given size, as one change may move the serial more than once.
    const std::uint64_t leafBefore = leaf->transform().subtreeSerial();
    const std::uint64_t branchBefore = branch->transform().subtreeSerial();
    const std::uint64_t rootBefore = root->transform().subtreeSerial();
    const std::uint64_t besideBefore = beside->transform().subtreeSerial();
    change.make();
    EXPECT_NE(leaf->transform().subtreeSerial(), leafBefore) << change.what;
    EXPECT_NE(branch->transform().subtreeSerial(), branchBefore) << change.what;
    EXPECT_NE(root->transform().subtreeSerial(), rootBefore) << change.what;
    EXPECT_EQ(beside->transform().subtreeSerial(), besideBefore) << change.what;
  }
  // Moves alone change no make-up.
  const std::uint64_t before = root->transform().subtreeSerial();
  leaf->transform().SetLocalPosition({3, 4, 0});
  leaf->transform().SetLocalEulerAngles({0, 0, 30});
  leaf->transform().SetSiblingIndex(0);
  EXPECT_EQ(root->transform().subtreeSerial(), before);
}

TEST(Instantiate, CopiesComponentsChildrenAndNamesTheClone) {
  Engine engine;
  auto* original = GameObject::Create("Orb");
  original->SetTag("Enemy");
  original->SetLayer(5);
  original->AddComponent<Counter>()->value = 4;
  GameObject::Create("Glow", &original->transform())->AddComponent<Counter>()->value = 9;
  auto* parent = GameObject::Create("Parent");
  // Just the root of the copy gets "(Clone)" added to its name; the child below is still called
  // "Glow".
  GameObject* copy = Instantiate(original, &parent->transform());
  EXPECT_EQ(copy->name(), "Orb(Clone)");
  EXPECT_EQ(copy->tag(), "Enemy");
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->GetComponent<Counter>()->value, 4);
  ASSERT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name(), "Glow");
  // The search begins at the object itself, so it finds the root's 4 before the child's 9. The
  // list version counts both, which gives 2.
  EXPECT_EQ(copy->GetComponentInChildren<Counter>()->value, 4);
  EXPECT_EQ(copy->GetComponentsInChildren<Counter>().size(), 2u);
  // Copying a component copies the whole object that carries it and returns the matching component
  // on the copy.
  Counter* c = Instantiate(original->transform().GetChild(0)->gameObject().GetComponent<Counter>());
  EXPECT_EQ(c->value, 9);
  EXPECT_EQ(c->gameObject().name(), "Glow(Clone)");
}

// Holds the frame number of every run of the routine's body, from which the length of each wait
// can be read.
struct Waiter : Component {
  std::vector<int> frames;
};

TEST(Routines, WaitsOnScenesRoutinesAndTime) {
  Engine engine;
  SceneManager::RegisterScene("Empty", [](Scene) {});
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  // The load in step 0 is a single load, which clears away the scenes before it. Without this the
  // routine's owner would go with them and the later steps would never run.
  DontDestroyOnLoad(w);
  int step = 0;
  AsyncOperation op;
  // The body is called again from its top on each resume, so step stands in for the place where it
  // left off. It captures the test's locals by reference, and they must outlive the frames stepped
  // below.
  w->StartRoutine(Routine::FromFunction([&]() -> Yield {
    w->frames.push_back(Time::frameCount());
    switch (step++) {
      case 0:
        op = SceneManager::LoadSceneAsync("Empty");
        return Yield::Until(op);
      case 1:
        return Yield::Frames(2);
      case 2:
        return Yield::RealtimeSeconds(0.25f);
      default:
        return Yield::Done();
    }
  }));
  // The first entry, 0, comes from StartRoutine itself, before any step. After frame 3, steps of
  // 0.1 s reach 0.25 s on the third one, which gives frame 6. Eight frames leave room for an
  // unwanted fifth run to show up.
  PlayerLoop::StepFrames(8, 0.1);
  // Started at frame 0, the load completes in frame 1, two frames later 3, 0.25 s of real time later 6.
  EXPECT_EQ(w->frames, (std::vector<int>{0, 1, 3, 6}));
  EXPECT_TRUE(IsAlive(w));  // the single load kept the persistent scene
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Empty");
}

TEST(SceneManager, SingleLoadReplacesScenesAndUnknownNamesFail) {
  Engine engine;
  SceneManager::RegisterScene("One", [](Scene) { GameObject::Create("InOne"); });
  SceneManager::RegisterScene("Two", [](Scene) { GameObject::Create("InTwo"); });
  SceneManager::LoadSceneAsync("One");
  // Asked for in the same frame as the single load before it. Both finish in one step, and an
  // additive load does not take over as the active scene, so "One" stays active.
  SceneManager::LoadSceneAsync("Two", LoadSceneMode::Additive);
  PlayerLoop::StepFrame(0.1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");
  Ref<GameObject> inOne = SceneManager::GetSceneByName("One").GetRootGameObjects().at(0);
  // A single load of a name that is already loaded drops both old scenes, the earlier "Two"
  // included, and leaves one.
  SceneManager::LoadSceneAsync("Two");
  PlayerLoop::StepFrame(0.1);
  EXPECT_FALSE(inOne);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  LogCapture log;
  bool called = false;
  // An unknown name is settled at once: the operation is done but not succeeded, and the callback
  // does not run even after another frame. Code that waits on such an operation has to look at
  // succeeded(), not just isDone().
  auto op = SceneManager::LoadSceneAsync("Nope", LoadSceneMode::Additive, [&] { called = true; });
  EXPECT_TRUE(op.isDone());
  EXPECT_FALSE(op.succeeded());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nope' is not registered"));
  PlayerLoop::StepFrame(0.1);
  EXPECT_FALSE(called);
}

}  // namespace
