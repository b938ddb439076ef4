/*
 * Checks which resolution changes LandscapeSetUp::Run asks for, given the low-power setting, the
 * rotation setting and the Android API level. A handler installed on Screen stands in for the
 * window: it records each request along with the rotation state at that moment, then reports the
 * new size back. The inputs go through real files in the fixture's storage folder, so reading the
 * settings, falling back to the older store and using defaults are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StorageFixture.h"
#include "core/device/NativeUtils.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "core/types/Settings.h"
#include "platform/io/FileIO.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "presentation/title/LandscapeSetUp.h"

using namespace qv;
using namespace qv::platform;

namespace {

// The defaulted comparison lets a whole sequence of calls be compared as a vector, so order and
// count matter as well as sizes.
struct ResolutionCall {
  int width, height;
  bool portraitAllowed;  // at the time of the call: tells whether the rotation was switched before it
  bool operator==(const ResolutionCall&) const = default;
};

class LandscapeSetUpTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    engine = std::make_unique<Engine>();
    NativeUtils::FollowWindow();
    // OnSizeChanged makes Screen's width and height follow each request, which the landscape
    // checks rely on. The rotation flag is read before that, so it shows the state at the time of
    // the request.
    Screen::SetResolutionHandler([this](int w, int h, bool fullScreen) {
      EXPECT_FALSE(fullScreen);
      calls.push_back({w, h, Screen::AutorotateToPortrait()});
      Screen::OnSizeChanged(w, h);
    });
    owner = GameObject::Create("Owner")->AddComponent<Marker>();
  }
  void TearDown() override {
    // The handler captures this fixture, and Screen is static, so it must be removed before the
    // fixture is destroyed.
    Screen::SetResolutionHandler(nullptr);
    engine.reset();
    StorageFixture::TearDown();
  }
  void ApiLevel(int level) {
    WriteFileAtomically(folder / std::string(Settings::ConfigFileName),
                        "android_api_level = " + std::to_string(level) + "\n");
  }
  // An empty component, there only to give Run an owner attached to a game object.
  struct Marker : Component {};

  std::unique_ptr<Engine> engine;
  Marker* owner = nullptr;
  std::vector<ResolutionCall> calls;
};

TEST_F(LandscapeSetUpTest, LowPowerRotationAndApiLevelDecideTheResolutionSteps) {
  struct Case {
    bool lowPower;
    ScreenRotateState rotation;
    int api;
    std::vector<ResolutionCall> expected;
  };
  // The screen starts as the default portrait window, 640 × 1136; the turn itself resizes it to 1136 × 640.
  const std::vector<ResolutionCall> turn = {{1136, 640, false}};
  // The half size comes from the turned screen: 1136 / 2 = 568 and 640 / 2 = 320. Portrait is
  // still allowed at the first call and switched off by the second.
  const std::vector<ResolutionCall> fullRotateHalf = {{640, 1136, true}, {1136, 640, false}, {568, 320, false}};
  // The three-step sequence needs low power, a rotation other than LandscapeOnly and API 27, all
  // at once. Changing any one of them, such as API 27 to 28, leaves just the turn.
  const std::vector<Case> cases = {
      {true, ScreenRotateState::Free, 27, fullRotateHalf}, {true, ScreenRotateState::PortraitOnly, 27, fullRotateHalf},
      {true, ScreenRotateState::LandscapeOnly, 27, turn},  {true, ScreenRotateState::Free, 28, turn},
      {true, ScreenRotateState::PortraitOnly, 28, turn},   {false, ScreenRotateState::Free, 27, turn},
      {false, ScreenRotateState::PortraitOnly, 27, turn},  {false, ScreenRotateState::LandscapeOnly, 28, turn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "low power " << c.lowPower << ", rotation " << static_cast<int>(c.rotation)
                                    << ", API " << c.api);
    // The previous case ended in landscape with portrait switched off, so without a reset the next
    // one would not start from the portrait window.
    Screen::Reset();
    calls.clear();
    ApiLevel(c.api);
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::LowPowerTag, c.lowPower);
    VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::ScreenRotateStateTag,
                              static_cast<int>(c.rotation));
    // No frame is stepped between Run and the checks, so every request has to be made before Run
    // returns.
    LandscapeSetUp::Run(owner);
    EXPECT_EQ(calls, c.expected);
    // Landscape in every case.
    EXPECT_FALSE(Screen::AutorotateToPortrait());
    EXPECT_TRUE(Screen::AutorotateToLandscapeLeft());
    EXPECT_GT(Screen::Width(), Screen::Height());
  }
}

TEST_F(LandscapeSetUpTest, SettingsComeFromTheOlderStoreWhenTheCurrentFileLacksThem) {
  ApiLevel(27);
  // Both values go only into the older store. Nothing is saved through VorelStorageManager here,
  // so the reads have to fall back.
  DataManager::Save(Const::LowPowerTag, true);
  DataManager::Save(Const::ScreenRotateStateTag, static_cast<int>(ScreenRotateState::PortraitOnly));
  EXPECT_TRUE(LandscapeSetUp::ReadLowPower());
  EXPECT_EQ(LandscapeSetUp::ReadScreenRotateState(), ScreenRotateState::PortraitOnly);
  LandscapeSetUp::Run(owner);
  // Three calls mean the half-size sequence, so both older values reached Run; with either one at
  // its default for low power, or with LandscapeOnly, there would be one.
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(LandscapeSetUpTest, AnUnreadableSettingsFileGivesTheDefaults) {
  // The file is written without going through the manager's Save, so Reset follows to make the
  // next read start from the file.
  WriteFileAtomically(VorelStorageManager::ToPath(VorelStorageFilename::Settings_Data), "{ not json");
  VorelStorageManager::Reset();
  EXPECT_FALSE(LandscapeSetUp::ReadLowPower());
  EXPECT_EQ(LandscapeSetUp::ReadScreenRotateState(), ScreenRotateState::Free);
  LandscapeSetUp::Run(owner);
  // No API level is set here. It makes no difference, since with low power off the table above
  // expects the single turn at both 27 and 28.
  EXPECT_EQ(calls, (std::vector<ResolutionCall>{{1136, 640, false}}));
  EXPECT_FALSE(Screen::AutorotateToPortrait());
}

}  // namespace
