/*
 * Runs the new area overlay in the launched game with its background rows and sprites supplied by
 * the test. ShowDialog looks up the stage's background id in the rows, asks for three sprites,
 * shows the area's name and later closes itself. The tests follow that path to the callback, which
 * must come exactly once however the overlay ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "presentation/dialogs/NewAreaManager.h"
#include "presentation/story/ScreenFlowFixture.h"

using namespace qv;
using namespace qv::platform;

namespace {

class NewAreaOverlay : public qv::testing::ScreenFlowFixture {
 protected:
  void SetUp() override {
    ScreenFlowFixture::SetUp();
    // Both sources are set before Launch, and the lambdas read the fixture's members at each call,
    // so a test can still add rows later.
    NewAreaManager::SetBackgroundRows([this] { return rows; });
    NewAreaManager::SetSpriteSource([this](const std::string& kind, const std::string& name) -> SpritePtr {
      asked.push_back(kind + ":" + name);
      if (name == "missing") return nullptr;
      return Sprite::Placeholder(name, 64, 64);
    });
    // Two rows share id 5 on purpose, to show that the first match wins; row 3 before them shows
    // that the id is really compared.
    rows = {Row(3, "sky_c", "far_c", "ground_c"), Row(5, "sky_first", "far_first", "ground_first"),
            Row(5, "sky_second", "far_second", "ground_second")};
    Launch();
  }
  void TearDown() override {
    // The sources are static and capture this fixture, so they must not outlive it.
    NewAreaManager::SetBackgroundRows({});
    NewAreaManager::SetSpriteSource({});
    ScreenFlowFixture::TearDown();
  }
  static std::shared_ptr<const BackgroundData> Row(int id, std::string sky, std::string far, std::string ground) {
    auto row = std::make_shared<BackgroundData>();
    row->id = id;
    row->skyName = std::move(sky);
    row->groundFarName = std::move(far);
    row->groundName = std::move(ground);
    return row;
  }
  void Show(int backgroundId) {
    AreaData area;
    area.nameId = 10002;
    StageData stage;
    stage.backgroundId = backgroundId;
    NewAreaManager::ShowDialog(area, stage, [this] { ++callbacks; });
    Frames(3);
  }
  static bool Loaded() { return SceneManager::GetSceneByName("NewArea").isLoaded(); }

  std::vector<std::shared_ptr<const BackgroundData>> rows;
  std::vector<std::string> asked;
  int callbacks = 0;
};

TEST_F(NewAreaOverlay, TheFirstMatchingRowNamesTheThreeLayersAndTheAreaItsName) {
  Show(5);
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(asked, (std::vector<std::string>{"Sky:sky_first", "GroundFar:far_first", "Ground:ground_first"}));
  auto* overlay = Find<NewAreaManager>();
  ASSERT_NE(overlay, nullptr);
  for (const auto& text : overlay->areaNameTextArray) EXPECT_EQ(text->text(), "Acorn Forest");
  for (const auto& image : overlay->groundImageArray) EXPECT_EQ(image->sprite()->name, "ground_first");
  Seconds(1);
  Screenshot("new-area-portrait.png");
  // With the second above, this adds up to ShowSeconds. The callback has run by then, while the
  // scene gets a few more frames to unload.
  Seconds(NewAreaManager::ShowSeconds - 1);
  EXPECT_EQ(callbacks, 1);
  Frames(3);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(NewAreaOverlay, AMissingRowOrSpriteIsLoggedAndTheOverlayStillClosesWithItsCallback) {
  rows.push_back(Row(7, "missing", "far_c", "ground_c"));
  // Id 99 has no row at all; id 7 has a row whose sky sprite comes back null. Either way an error
  // is logged and the overlay still opens.
  for (int id : {99, 7}) {
    SCOPED_TRACE(id);
    callbacks = 0;
    LogCapture capture;
    Show(id);
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(capture.Texts(LogLevel::Error).empty());
    Seconds(NewAreaManager::ShowSeconds + 0.2f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Loaded());
  }
}

TEST_F(NewAreaOverlay, ATurnOfTheScreenClosesItOnceEvenRightAfterItsEnd) {
  Show(3);
  Screen::SetResolution(1136, 640, false);
  Frames(1);
  auto* overlay = Find<NewAreaManager>();
  ASSERT_NE(overlay, nullptr);
  // The turn has already started the closing, so neither this end nor the further report may run
  // the callback again.
  overlay->OnClosed();  // the animation's end in the same frame
  overlay->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  Frames(3);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(Loaded());
}

}  // namespace
