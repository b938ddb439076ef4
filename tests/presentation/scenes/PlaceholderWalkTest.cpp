#include <gtest/gtest.h>

#include <string>

#include "app/GameSceneRegistry.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/AssetBundles.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "presentation/LaunchedGame.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/scenes/TransitionManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class PlaceholderWalk : public qv::testing::LaunchedGame {
 protected:
  // The download screen fetches the game's bundles into the test's data folder.
  void BeforeLaunch() override {
    auto* kept = GameObject::Create("Bundles");
    kept->AddComponent<AssetBundleUpdater>();
    DontDestroyOnLoad(kept);
  }
  // Presses the button of the newest placeholder of that scene.
  void Press(GameScenes scene) {
    Button* found = nullptr;
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().scene().name() == ToString(scene)) found = b;
    ASSERT_NE(found, nullptr) << ToString(scene);
    found->Press();
  }
  static std::string Active() { return SceneManager::GetActiveScene().name(); }
};

}  // namespace

TEST_F(PlaceholderWalk, TheFullScreensLeadAlongTheFlowWithAFadeBetweenEach) {
  ASSERT_EQ(Active(), "Story");
  // The story and the title have their own screens; the walk goes on from the download.
  TransitionManager::Instance()->LoadScene(GameScenes::AssetBundleDownload);
  for (int i = 0; i < 100 && Active() != ToString(GameScenes::AssetBundleDownload); ++i) Frames(1);
  ASSERT_EQ(Active(), "AssetBundleDownload");
  for (GameScenes next : {GameScenes::Main, GameScenes::Ending}) {
    if (Active() == ToString(GameScenes::AssetBundleDownload)) {
      // The download screen moves on by itself once the bundles and sheets are in.
      for (int i = 0; i < 600 && Active() != ToString(next); ++i) Frames(1);
      EXPECT_EQ(Active(), ToString(next));
      Frames(60);
      continue;
    }
    if (Active() == ToString(GameScenes::Main)) {
      // The main scene has its own screen: it leads to the ending when the last boss falls, so the walk goes on
      // the way that victory will.
      FadeManager::Instance()->FadeOut(FadeManager::DefaultInterval,
                                       [] { TransitionManager::Instance()->LoadScene(GameScenes::Ending); });
    } else {
      Press(*GameScenesFromName(Active()));
    }
    Frames(10);
    EXPECT_GT(FadeManager::Instance()->fadeAlpha(), 0.3f);  // fading out
    Frames(60);
    EXPECT_EQ(Active(), ToString(next));
    EXPECT_EQ(FadeManager::Instance()->fadeAlpha(), 0);  // and in again
  }
}

TEST_F(PlaceholderWalk, EveryOtherSceneOpensOnTopAndClosesAgain) {
  auto& transition = *TransitionManager::Instance();
  for (GameScenes scene : GameSceneRegistry::Placeholders()) {
    if (PlaceholderScreen::IsFullScreen(scene)) continue;
    const std::string name = ToString(scene);
    transition.LoadSceneAdditive(scene, SceneType::Default);
    Frames(3);
    ASSERT_TRUE(SceneManager::GetSceneByName(name).isLoaded()) << name;
    Press(scene);
    Frames(30);  // its closing clip, then the unload
    EXPECT_FALSE(SceneManager::GetSceneByName(name).IsValid()) << name;
  }
  EXPECT_EQ(transition.loadedSceneList().size(), 1u);
  EXPECT_EQ(Active(), "Story");
}

TEST_F(PlaceholderWalk, ADialogPlaceholderDimsTheScreenBelowInBothShapes) {
  TransitionManager::Instance()->LoadSceneAdditive(GameScenes::StatisticsDialog, SceneType::Default);
  Frames(30);                                                  // its opening clip
  display->SaveScreenshot("placeholder-dialog-portrait.png");  // in the test's build folder, to look at
  Color backdrop = PixelAt(10, 10);
  Color frameColor = PixelAt(320, 420);
  EXPECT_LT(backdrop.b, 0.2f);
  EXPECT_GT(frameColor.r, 0.85f);
  Screen::SetResolution(1136, 640, false);
  Frames(20);  // the window settles again after the turn
  frame.reset();
  display->SaveScreenshot("placeholder-dialog-landscape.png");
  EXPECT_GT(PixelAt(330, 300).r, 0.85f);  // the frame stays in the middle of the turned screen
  Color turned = PixelAt(10, 10);         // and the screen below is still dimmed, not cut out
  EXPECT_NEAR(turned.b, backdrop.b, 0.02f);
  EXPECT_EQ(turned.a, 1);
}
