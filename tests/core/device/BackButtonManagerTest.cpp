/*
 * Drives the back-key stack through real frames: a test pushes handlers with SetAction, then Press
 * injects Escape and steps the player loop so the component sees it. Handlers append to ran, which
 * therefore shows both which ones ran and in what order. PopAction, DestroyOneAction and
 * RemoveActions are called directly, to set them against the key's path.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

using namespace qv;
using namespace qv::platform;

namespace {

// The engine is a member so that it exists before SetUp creates the game object.
struct BackKey : ::testing::Test {
  Engine engine;
  BackButtonManager* back = nullptr;
  std::vector<std::string> ran;
  void SetUp() override { back = GameObject::Create("DontDestroyObject")->AddComponent<BackButtonManager>(); }
  void Press() {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::Update();  // the window's input stage
    PlayerLoop::StepFrame(1.0 / 60);
    // Moves the input on past the press, so that the next call to Press counts as a new one.
    Input::Update();
  }
};

TEST_F(BackKey, RunsTheNewestHandlerAndTellsItTheKeyCausedIt) {
  back->SetAction([this] { ran.push_back("older"); });
  // The explicit BackAction selects the form that receives the flag, while a plain lambda without
  // parameters ignores the cause.
  back->SetAction(BackButtonManager::BackAction([this](bool pressed) { ran.push_back(pressed ? "key" : "button"); }));
  Press();
  EXPECT_EQ(ran, std::vector<std::string>{"key"});
  back->PopAction();  // a close control: the same path without the key
  EXPECT_EQ(ran, (std::vector<std::string>{"key", "older"}));
  EXPECT_EQ(back->stackCount(), 0u);
}

TEST_F(BackKey, AnEmptyStackRunsTheGenericActionAndPopDoesNothing) {
  int generic = 0;
  back->SetGenericAction([&] { ++generic; });
  // Neither call falls back to the generic action on an empty stack; only the key does.
  back->PopAction();
  back->DestroyOneAction();
  EXPECT_EQ(generic, 0);
  Press();
  EXPECT_EQ(generic, 1);
}

TEST_F(BackKey, DestroyOneActionDropsTheTopWithoutRunningIt) {
  back->SetAction([this] { ran.push_back("A"); });
  back->SetAction([this] { ran.push_back("B"); });
  back->DestroyOneAction();
  Press();
  EXPECT_EQ(ran, std::vector<std::string>{"A"});
}

TEST_F(BackKey, DisabledIgnoresTheKey) {
  back->SetAction([this] { ran.push_back("A"); });
  // Disabling leaves the stack as it is, and a press made meanwhile is not saved up: after
  // SetEnable one press runs A exactly once.
  back->SetDisable();
  Press();
  EXPECT_TRUE(ran.empty());
  back->SetEnable();
  Press();
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(BackKey, AFailingHandlerIsLoggedAndGone) {
  LogCapture log;
  back->SetAction([this] { ran.push_back("below"); });
  back->SetAction([] { throw std::runtime_error("boom"); });
  Press();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "BackButtonManager: a back-key handler failed: boom"));
  // The failing handler has left the stack although it threw, so the second press reaches the one
  // below it.
  EXPECT_EQ(back->stackCount(), 1u);
  Press();
  EXPECT_EQ(ran, std::vector<std::string>{"below"});
}

}  // namespace

namespace {

// A part that is no dialog takes its entry away wherever it sits; the entries above and below keep their order.
TEST_F(BackKey, AnOwnerTakesItsEntryAwayWhereverItSits) {
  // Only the address of this variable matters, as the owner's identity; its value is never read.
  int owner = 0;
  back->SetAction([this] { ran.push_back("below"); });
  back->SetAction(BackButtonManager::BackAction([this](bool) { ran.push_back("owned"); }), &owner);
  back->SetAction([this] { ran.push_back("above"); });
  back->RemoveActions(&owner);
  back->RemoveActions(nullptr);  // entries without an owner are nobody's to take
  EXPECT_EQ(back->stackCount(), 2u);
  Press();
  Press();
  EXPECT_EQ(ran, (std::vector<std::string>{"above", "below"}));
}

}  // namespace
