// The landscape in the main scene: the stored stage's background once the sprites are in, the strips running under
// the camera, and screenshots of three areas in both orientations (kept in the build folder).
#include <gtest/gtest.h>

#include "app/GameSceneRegistry.h"
#include "battle/MainSceneScreen.h"
#include "battle/background/BackgroundManager.h"
#include "battle/background/BackgroundScroller.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/stage/StageManager.h"
#include "core/StorageFixture.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/GameScenes.h"
#include "presentation/sound/SoundManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Loads the main scene at a chosen stage and steps its frames while the tests read the live
// managers. One test compares the background id with the stage's row and follows each strip's
// position; the other switches backgrounds and saves a picture per orientation. Load has to come
// first in a test, since the manager instances are taken from the loaded scene.
class MainSceneBackgroundTest : public qv::testing::MainSceneScreen {
 protected:
  void Load(int stage) {
    // Set before the scene loads, so that its start-up finds this stage in the record.
    GameDataManager::GameData().stageCount = stage;
    LoadMain(10);
  }
  void Shot(const std::string& file) {
    frame.reset();
    display->SaveScreenshot(file);
  }
};

TEST_F(MainSceneBackgroundTest, TheStoredStagesBackgroundShowsAndTheStripsRun) {
  Load(1);
  ASSERT_TRUE(BackgroundManager::ExistsInstance());
  ASSERT_TRUE(MainCameraManager::ExistsInstance());
  BackgroundManager& background = *BackgroundManager::Instance();
  EXPECT_TRUE(background.IsInitialized());
  EXPECT_EQ(background.PrevId(), StageManager::Instance()->GetStageData(1)->backgroundId);
  // Sampled once for all strips, so the bounds below count on the camera keeping its x while the
  // frames run.
  float cameraX = MainCameraManager::Instance()->Camera()->transform().position().x;
  for (BackgroundScroller* strip : FindObjectsOfType<BackgroundScroller>()) {
    SCOPED_TRACE(strip->gameObject().name());
    float before = strip->transform().localPosition().x;
    Frames(30);
    float after = strip->transform().localPosition().x;
    // Checks only for a change, not a direction: a strip that wraps within the 30 frames can end
    // further right than it began.
    EXPECT_NE(before, after);
    EXPECT_LT(after, cameraX);
    // With the camera at 0 and a Diff of 10, a strip may stand from -10 up to just below 0; the
    // small margin absorbs float rounding.
    EXPECT_GE(after, cameraX - strip->Diff() - 1e-3f);
  }
}

TEST_F(MainSceneBackgroundTest, ThreeAreasInBothOrientations) {
  Load(1);
  BackgroundManager& background = *BackgroundManager::Instance();
  for (int id : {1, 7, 14}) {
    background.UpdateBackground(id);
    Frames(80);  // past the cross-fade
    Shot("main-background-" + std::to_string(id) + "-portrait.png");
    Screen::SetResolution(1136, 640, false);
    Frames(3);
    Shot("main-background-" + std::to_string(id) + "-landscape.png");
    // Back to portrait, or the next id's portrait picture would be taken in landscape.
    Screen::SetResolution(640, 1136, false);
    Frames(3);
  }
  EXPECT_EQ(background.PrevId(), 14);
}

}  // namespace
