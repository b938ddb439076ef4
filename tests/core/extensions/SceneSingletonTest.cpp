/*
 * Checks how SceneSingleton settles on one instance: the first component to claim the slot keeps
 * it, a later one marks itself for destruction, and destroying the holder frees the slot. Claiming
 * happens in Awake, so an inactive object takes no part until it is activated.
 */
#include <gtest/gtest.h>

#include "core/extensions/SceneSingleton.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

using namespace qv;
using namespace qv::platform;

namespace {

// CheckInstance returns true in a duplicate, and Awake must then leave before any set-up; the flag
// shows which path ran.
struct SampleManager : SceneSingleton<SampleManager> {
  bool setUp = false;
  void Awake() override {
    if (CheckInstance()) return;
    setUp = true;
  }
};

TEST(SceneSingleton, DuplicateDestroysItselfAndSkipsSetUp) {
  Engine engine;
  auto* a = GameObject::Create("A")->AddComponent<SampleManager>();
  auto* bObject = GameObject::Create("B");
  // Held as a Ref because the component dies in the next frame; the Ref then tests false.
  Ref<SampleManager> b = bObject->AddComponent<SampleManager>();
  EXPECT_TRUE(a->setUp);
  EXPECT_FALSE(b->setUp);
  EXPECT_TRUE(b->IsDestroying());
  PlayerLoop::StepFrame(0.1);
  EXPECT_FALSE(b);
  EXPECT_TRUE(IsAlive(bObject));  // the object itself stays
  EXPECT_EQ(SampleManager::Instance(), a);
}

TEST(SceneSingleton, DuplicatesInOneSceneKeepTheFirstCreated) {
  Engine engine;
  SceneManager::RegisterScene("SingletonRoom", [](Scene) {
    auto* parent = GameObject::Create("Parent");
    parent->AddComponent<SampleManager>();
    // Created second but placed before the first in the hierarchy.
    auto* early = GameObject::Create("Early");
    // Puts creation order and hierarchy order at odds, so that only creation order can explain the
    // winner.
    early->transform().SetAsFirstSibling();
    early->AddComponent<SampleManager>();
  });
  SceneManager::LoadSceneAsync("SingletonRoom", LoadSceneMode::Additive);
  // The scene's objects are created by the asynchronous load, so a frame has to run before the
  // instance is read.
  PlayerLoop::StepFrame(0.1);
  auto* instance = SampleManager::Instance();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->gameObject().name(), "Parent");
  EXPECT_TRUE(instance->setUp);
}

TEST(SceneSingleton, MissingInstanceLogsAndDestroyClearsTheSlot) {
  Engine engine;
  {
    LogCapture log;
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SampleManager is nothing !!"));
    // Cleared so that the next check sees only ExistsInstance, which must stay silent where
    // Instance logs an error.
    log.Clear();
    EXPECT_FALSE(SampleManager::ExistsInstance());
    EXPECT_TRUE(log.Lines().empty());
  }
  auto* first = GameObject::Create("A")->AddComponent<SampleManager>();
  auto* second = GameObject::Create("B");
  second->SetActive(false);
  second->AddComponent<SampleManager>();  // inactive: not awake yet, not found
  EXPECT_EQ(SampleManager::Instance(), first);
  DestroyImmediate(first);
  EXPECT_FALSE(SampleManager::ExistsInstance());
  // Awake runs now. The slot was emptied just before, so this component claims it instead of
  // counting as a duplicate.
  second->SetActive(true);
  EXPECT_TRUE(SampleManager::ExistsInstance());
  EXPECT_EQ(&SampleManager::Instance()->gameObject(), second);
}

}  // namespace
