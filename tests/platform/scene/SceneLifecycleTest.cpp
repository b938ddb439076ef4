// Scene loading, component callbacks in frame order, destruction and liveness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

using namespace qv::platform;

namespace {

// Null outside a test. TearDown clears it before the fixture's members are destroyed, and log,
// declared after engine, goes first, so any callback made while the engine is torn down is dropped
// by Note instead of being written to a dead vector.
std::vector<std::string>* gLog = nullptr;
void Note(const std::string& s) {
  if (gLog) gLog->push_back(s);
}

// Writes one line per lifecycle callback, prefixed with its id, so the order of calls across
// several objects can be compared as a plain list of strings.
class Recorder : public Component {
 public:
  explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
  void Awake() override { Note(id_ + ".Awake"); }
  void OnEnable() override { Note(id_ + ".OnEnable"); }
  void Start() override { Note(id_ + ".Start"); }
  void FixedUpdate() override { Note(id_ + ".FixedUpdate"); }
  void Update() override { Note(id_ + ".Update"); }
  void LateUpdate() override { Note(id_ + ".LateUpdate"); }
  void OnDisable() override { Note(id_ + ".OnDisable"); }
  void OnDestroy() override { Note(id_ + ".OnDestroy"); }

 private:
  std::string id_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  // Empties the log as it hands it over, so each expectation covers just what was logged since the
  // previous Take.
  std::vector<std::string> Take() {
    auto out = log;
    log.clear();
    return out;
  }
  Engine engine;
  std::vector<std::string> log;
};

TEST_F(EngineTest, AdditiveSceneRunsCallbacksInFrameOrderAndUnloads) {
  // The builder runs to its end before any component wakes: "built" is logged ahead of "a.Awake",
  // although both components were added before it.
  SceneManager::RegisterScene("TestRoom", [](Scene) {
    auto* root = GameObject::Create("Root");
    root->AddComponent<Recorder>("a");
    auto* child = GameObject::Create("Child", &root->transform());
    child->AddComponent<Recorder>("b");
    Note("built");
  });
  // The hooks mark where the engine's own stages fall between the component callbacks, for example
  // "physics" after every FixedUpdate and before the first Update.
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Input, [] { Note("input"); });
  PlayerLoop::SetStageHook(PlayerLoop::Stage::FixedStep, [] { Note("physics"); });
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Animators, [] { Note("animators"); });
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Render, [] { Note("render"); });

  bool completed = false;
  auto op = SceneManager::LoadSceneAsync("TestRoom", LoadSceneMode::Additive, [&] {
    completed = true;
    Note("loaded");
  });
  EXPECT_FALSE(op.isDone());
  EXPECT_TRUE(Take().empty());  // nothing before the next frame

  // 0.02 s is enough for one fixed step to come due, so FixedUpdate and "physics" appear once.
  // Awake and OnEnable run as a pair per object, parent first, while Start waits until after the
  // input stage.
  PlayerLoop::StepFrame(0.02);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "loaded", "input",
                                      "a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "physics", "a.Update",
                                      "b.Update", "a.LateUpdate", "b.LateUpdate", "animators", "render"}));

  PlayerLoop::StepFrame(0.01);  // no fixed step due
  EXPECT_EQ(Take(), (std::vector<std::string>{"input", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                              "animators", "render"}));

  Scene scene = SceneManager::GetSceneByName("TestRoom");
  ASSERT_TRUE(scene.isLoaded());
  // Taken while the scene is still loaded, so that the same reference can be seen to turn empty
  // after the unload.
  Ref<GameObject> root = scene.GetRootGameObjects().at(0);
  SceneManager::UnloadSceneAsync("TestRoom");
  // With the hooks cleared, the next frame's log can hold nothing but component callbacks.
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Input, {});
  PlayerLoop::SetStageHook(PlayerLoop::Stage::FixedStep, {});
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Animators, {});
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Render, {});
  PlayerLoop::StepFrame(0.01);
  // The whole tree is disabled before any part of it is destroyed. No "a.Update" appears, so the
  // unload takes effect ahead of that frame's updates.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
  EXPECT_FALSE(root);
  EXPECT_FALSE(SceneManager::GetSceneByName("TestRoom").IsValid());
}

TEST_F(EngineTest, ObjectsDestroyedMidFrameAreGoneAtFrameEndAndTestEmpty) {
  auto* victim = GameObject::Create("Victim");
  auto* rec = victim->AddComponent<Recorder>("v");
  auto* killer = GameObject::Create("Killer");
  // Destroys another object from inside Update, in the middle of the frame. The target is only
  // marked at that point and goes away when the frame ends.
  struct Killer : Component {
    GameObject* target = nullptr;
    void Update() override { Destroy(target); }
  };
  killer->AddComponent<Killer>()->target = victim;
  Ref<GameObject> ref = victim;
  Ref<Recorder> recRef = rec;
  // Render comes after Update in the frame, so by then the target has been marked but must still
  // be reachable.
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Render, [&] {
    // Still there during the frame.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->IsDestroying());
  });
  Take();
  PlayerLoop::StepFrame(0.01);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(ref.Get(), nullptr);
  auto log2 = Take();
  // Guards the subtraction below, which would wrap around on a log shorter than two entries. Just
  // the tail is compared, since the victim's other callbacks in this frame do not matter here.
  ASSERT_GE(log2.size(), 2u);
  EXPECT_EQ(log2[log2.size() - 2], "v.OnDisable");
  EXPECT_EQ(log2.back(), "v.OnDestroy");
}

TEST_F(EngineTest, DestroyImmediateEmptiesRefsAtOnce) {
  auto* go = GameObject::Create("X");
  auto* child = GameObject::Create("Y", &go->transform());
  Ref<GameObject> childRef = child;
  // Destroying the parent takes the child with it, and the child's reference is empty without a
  // frame in between.
  DestroyImmediate(go);
  EXPECT_FALSE(childRef);
  PlayerLoop::StepFrame(0.01);
}

TEST_F(EngineTest, DeactivationRunsDisableAndReactivationEnable) {
  auto* go = GameObject::Create("X");
  auto* child = GameObject::Create("Y", &go->transform());
  child->AddComponent<Recorder>("c");
  Take();
  go->SetActive(false);
  // An object counts as active in the hierarchy only if its ancestors are active too. Its own flag
  // is not touched when a parent is switched off, which is how it comes back by itself with the
  // parent.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  go->SetActive(true);
  // No second "c.Awake": being switched on again repeats OnEnable alone.
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(EngineTest, AwakeWaitsForFirstActivation) {
  auto* go = GameObject::Create("X");
  // The object is inactive before the component is added, so Awake and OnEnable are both held back
  // until SetActive(true).
  go->SetActive(false);
  go->AddComponent<Recorder>("c");
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

}  // namespace
