/*
 * Drives ScreenShotManager on a headless screen, from the capture request through its callbacks to
 * the texture it hands back. A request removes the previous image at once, then works over the
 * following frames until the new file is there or the time limit has passed. GetTexture afterwards
 * gives the picture, or the default texture when no readable file exists. The data path and the
 * capture writer are static state, so the fixture sets the path before it creates the component
 * and resets the writer afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "services/device/ScreenShotManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

struct Capture : platform::testing::HeadlessScreen {
  std::filesystem::path folder;
  ScreenShotManager* shots = nullptr;
  void SetUp() override {
    HeadlessScreen::SetUp();
    // The process id in the name keeps test processes running side by side out of one another's
    // folder.
    folder = std::filesystem::temp_directory_path() / ("qv_shot_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Application::SetPersistentDataPath(folder);
    RenderSystem::SetClearColor(Color(0.2f, 0.6f, 0.3f));
    shots = GameObject::Create("DontDestroyObject")->AddComponent<ScreenShotManager>();
    // Tests compare texture pointers with this one to tell the fallback from a real capture.
    shots->defaultScreenShotTexture = platform::testing::SolidTexture(4, 4, Color(1, 0, 1));
  }
  void TearDown() override {
    // The writer is static, so the one a test installs would otherwise stay in place for the next
    // test.
    ScreenShotManager::SetCaptureWriter({});
    HeadlessScreen::TearDown();
    std::filesystem::remove_all(folder);
  }
};

TEST_F(Capture, ReplacesAnOldFileAndRunsTheStepsInOrder) {
  { std::ofstream(shots->ImagePath()) << "an old capture"; }
  std::vector<std::string> steps;
  shots->CaptureScreenShot([&] { steps.push_back("before"); }, [&] { steps.push_back("after"); },
                           [&] { steps.push_back("done"); });
  EXPECT_FALSE(shots->ExistsScreenShot());  // the old file goes first
  Frames(6);
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "after", "done"}));
  auto texture = shots->GetTexture();
  ASSERT_NE(texture, shots->defaultScreenShotTexture);
  EXPECT_EQ(texture->Width(), 640);
  EXPECT_EQ(texture->Height(), 1136);
  EXPECT_TRUE(platform::testing::Near(texture->GetPixel(10, 10), Color(0.2f, 0.6f, 0.3f)));
}

TEST_F(Capture, AFileThatNeverAppearsEndsAfterTheTimeLimitWithTheDefaultTexture) {
  ScreenShotManager::SetCaptureWriter([](const std::string&) {});  // the platform never writes it
  bool done = false;
  shots->CaptureScreenShot({}, {}, [&] { done = true; });
  Frames(60);
  EXPECT_FALSE(done);
  // The limit in seconds becomes frames at 60 a second; the five extra frames leave room for the
  // last step to run.
  Frames(static_cast<int>(ScreenShotManager::kCaptureTimeLimitSeconds * 60) + 5);
  EXPECT_TRUE(done);
  EXPECT_EQ(shots->GetTexture(), shots->defaultScreenShotTexture);
}

TEST_F(Capture, AnUnreadableCaptureGivesTheDefaultTexture) {
  { std::ofstream(shots->ImagePath()) << "not a png"; }
  EXPECT_EQ(shots->GetTexture(), shots->defaultScreenShotTexture);
}

}  // namespace
