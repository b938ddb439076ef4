/*
 * Checks what components are told when the application loses focus, is minimised or ends. Saver
 * components write each callback into the fixture's log through g_log, so a test can compare the
 * exact order of events. One test hands life events straight to DisplayLoop; the others let a
 * headless Run go to its end and read the log afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/render/DisplayLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace qv::platform {
namespace {

std::vector<std::string>* g_log = nullptr;

// Logs its callbacks as tag plus event, such as "game pause". It writes through g_log without a
// null check, so it may only live while the fixture has the pointer set.
class Saver : public Component {
 public:
  explicit Saver(std::string tag = "") : tag_(std::move(tag)) {}
  void OnApplicationPause(bool paused) override { g_log->push_back(tag_ + (paused ? " pause" : " resume")); }
  void OnApplicationFocus(bool focused) override { g_log->push_back(tag_ + (focused ? " focus" : " blur")); }
  void OnDestroy() override { g_log->push_back(tag_ + " destroy"); }

 private:
  std::string tag_;
};

class ApplicationLife : public testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    g_log = &log;
  }
  void TearDown() override {
    // The base tears down first, so that a Saver destroyed there still finds the log; only then is
    // the pointer cleared.
    HeadlessScreen::TearDown();
    g_log = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(ApplicationLife, LosingFocusOrMinimisingPausesOnceAndComingBackResumes) {
  GameObject::Create("Game")->AddComponent<Saver>("game");
  Frames(1);
  // Two reasons to pause arrive together, yet one pause is logged. Each reason has to end before
  // the resume, so Restored alone changes nothing.
  DisplayLoop::DeliverLifeEvents({LifeEvent::FocusLost, LifeEvent::Minimized});
  EXPECT_TRUE(DisplayLoop::Paused());
  DisplayLoop::DeliverLifeEvents({LifeEvent::Restored});
  EXPECT_TRUE(DisplayLoop::Paused());  // still without focus
  DisplayLoop::DeliverLifeEvents({LifeEvent::FocusGained});
  EXPECT_FALSE(DisplayLoop::Paused());
  EXPECT_EQ(log, (std::vector<std::string>{"game blur", "game pause", "game focus", "game resume"}));
}

TEST_F(ApplicationLife, TheEndOfARunPausesThenDestroysEveryScene) {
  SceneManager::RegisterScene("First", [](Scene) { GameObject::Create("A")->AddComponent<Saver>("first"); });
  SceneManager::RegisterScene("Second", [](Scene) { GameObject::Create("B")->AddComponent<Saver>("second"); });
  auto* kept = GameObject::Create("Services");
  kept->AddComponent<Saver>("kept");
  // Takes the object out of reach of the load of "First", which is not additive.
  DontDestroyOnLoad(kept);
  SceneManager::LoadSceneAsync("First");
  SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
  DisplayLoop::Options options;
  options.headless = true;
  // 0.1 seconds gives 6 frames, so a headless run steps at 60 frames a second.
  options.seconds = 0.1;
  auto result = DisplayLoop::Run(*display, options);
  EXPECT_EQ(result.frames, 6);
  // Three Savers with a pause and a destroy each; the assert also protects the indexing below.
  ASSERT_EQ(log.size(), 6u);
  // Every component is told of the pause before anything is destroyed.
  for (int i = 0; i < 3; ++i) EXPECT_NE(log[static_cast<std::size_t>(i)].find(" pause"), std::string::npos);
  // Scenes go in the order they were loaded, and the kept object goes last.
  EXPECT_EQ(std::vector<std::string>(log.begin() + 3, log.end()),
            (std::vector<std::string>{"first destroy", "second destroy", "kept destroy"}));
}

TEST_F(ApplicationLife, AScreenshotThatCannotBeWrittenFailsAfterTheScenesSaved) {
  GameObject::Create("Game")->AddComponent<Saver>("game");
  DisplayLoop::Options options;
  options.headless = true;
  options.seconds = 0.05;
  options.screenshot = "/nonexistent-folder/shot.png";
  EXPECT_THROW(DisplayLoop::Run(*display, options), std::runtime_error);
  // The exception must not cut the ending short: pause and destroy are already logged when it
  // leaves Run.
  EXPECT_EQ(log, (std::vector<std::string>{"game pause", "game destroy"}));
}

}  // namespace
}  // namespace qv::platform
