/*
 * Checks the launch sequence: which steps run and in what order, which persistent objects are
 * created, and how stored settings, the screen shape and the Android version change the outcome.
 * The fixture replaces the hooks with ones that append to a list of steps, and uses a temporary
 * storage folder. A test stores its settings first and then calls Initialize, since that is when
 * they are read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/StorageFixture.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "core/types/Settings.h"
#include "platform/io/FileIO.h"
#include "platform/io/Resources.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/SceneManager.h"
#include "services/device/InitializeAppSettings.h"

using namespace qv;
using namespace qv::platform;

namespace {

class LaunchSettings : public StorageFixture {
 protected:
  // Optional so that it can be destroyed and rebuilt inside a test, and taken down before the
  // storage it runs on.
  std::optional<qv::platform::Engine> engine;
  void SetUp() override {
    StorageFixture::SetUp();
    engine.emplace();
    // An empty template is enough, because the tests only count the created roots by name.
    Resources::RegisterTemplate(InitializeAppSettings::DontDestroyObjectPath, [](GameObject&) {});
    auto& hooks = InitializeAppSettings::hooks();
    hooks.initializeAnalytics = [this] { steps.push_back("analytics"); };
    hooks.setGenericBackAction = [this](std::function<void()> action) {
      steps.push_back("back");
      backAction = std::move(action);
    };
    hooks.showApplicationExitConfirm = [this] { steps.push_back("exit confirm"); };
    hooks.changeVolumeVoice = [this](float volume) { steps.push_back("voice " + std::to_string(int(volume))); };
  }
  void TearDown() override {
    // The hooks are static and capture this fixture, so they are cleared before it goes away.
    InitializeAppSettings::hooks() = {};
    engine.reset();
    StorageFixture::TearDown();
  }
  // Writes the level into the config file in the test's own folder; call it before Initialize.
  void ApiLevel(int level) {
    WriteFileAtomically(folder / std::string(Settings::ConfigFileName),
                        "android_api_level = " + std::to_string(level) + "\n");
  }
  static int PersistentRoots(const std::string& name) {
    int n = 0;
    for (GameObject* root : SceneManager::PersistentScene().GetRootGameObjects())
      if (root->name().rfind(name, 0) == 0) ++n;
    return n;
  }

  std::vector<std::string> steps;
  std::function<void()> backAction;
};

}  // namespace

TEST_F(LaunchSettings, TheStepsRunInOrderAndTheBackKeyOpensTheQuitConfirmation) {
  InitializeAppSettings::Initialize();
  // Nothing is stored yet, so the voice volume is set too. The back action is only handed over at
  // launch; the exit confirmation appears when it is called below.
  EXPECT_EQ(steps, (std::vector<std::string>{"analytics", "back", "voice 0"}));
  EXPECT_EQ(PersistentRoots("DontDestroyObject"), 1);
  EXPECT_EQ(PersistentRoots("SafeBackground"), 0);  // 640 × 1136 is not a narrow screen
  ASSERT_TRUE(backAction);
  backAction();
  EXPECT_EQ(steps.back(), "exit confirm");
}

TEST_F(LaunchSettings, ANarrowScreenAlsoGetsTheSafeBackground) {
  // About 2.17 times as tall as wide, against about 1.78 for the default 640 × 1136.
  Screen::SetResolution(1125, 2436, false);
  InitializeAppSettings::Initialize();
  EXPECT_EQ(PersistentRoots("SafeBackground"), 1);
}

TEST_F(LaunchSettings, AStoredVoiceVolumeIsLeftAlone) {
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, "VolumeVoice", 0.7f);
  InitializeAppSettings::Initialize();
  EXPECT_EQ(steps, (std::vector<std::string>{"analytics", "back"}));
}

TEST_F(LaunchSettings, LowPowerSetsTheFrameRateAndHalvesTheResolutionOnlyBelowTheNinthVersion) {
  struct Case {
    bool lowPower;
    int apiLevel, fps, width, height;
  };
  // Low power brings 30 frames a second at either level, but below level 28 it also halves each
  // side: 640 × 1136 becomes 320 × 568. With low power off, the old level 27 keeps full size and
  // 60 frames.
  for (const Case& c : {Case{true, 27, 30, 320, 568}, Case{true, 28, 30, 640, 1136}, Case{false, 27, 60, 640, 1136},
                        Case{false, 33, 60, 640, 1136}}) {
    ApiLevel(c.apiLevel);
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::LowPowerTag, c.lowPower);
    InitializeAppSettings::Initialize();
    EXPECT_EQ(Screen::TargetFrameRate(), c.fps) << c.lowPower << " " << c.apiLevel;
    EXPECT_EQ(Screen::Width(), c.width) << c.lowPower << " " << c.apiLevel;
    EXPECT_EQ(Screen::Height(), c.height) << c.lowPower << " " << c.apiLevel;
    EXPECT_FALSE(Screen::FullScreen());
    // A new engine starts again at full resolution; without it the second case would begin from
    // the halved screen of the first.
    engine.emplace();
  }
}

TEST_F(LaunchSettings, WithoutAStoredSettingLowPowerIsOff) {
  InitializeAppSettings::Initialize();
  EXPECT_EQ(Screen::TargetFrameRate(), 60);
}
