// The main screen's frame, loaded as the scene "Main" on a headless screen: both layouts, the menu in each, the
// switch on rotation, and a screenshot of each orientation with the menu open (kept in the build folder).
#include <gtest/gtest.h>

#include <ranges>
#include <string>

#include "app/GameSceneRegistry.h"
#include "battle/MainScene.h"
#include "battle/MainSceneScreen.h"
#include "core/StorageFixture.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiText.h"
#include "presentation/display/CanvasManager.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/menu/NextStory.h"
#include "presentation/menu/TelopManager.h"
#include "presentation/sound/SoundManager.h"

using namespace qv;
using namespace qv::platform;
using qv::platform::testing::Near;

namespace {

class MainSceneTest : public qv::testing::MainSceneScreen {
 protected:
  void SetUp() override {
    MainSceneScreen::SetUp();
    LoadMain(3);
  }
  void Turn(int width, int height) {
    Screen::SetResolution(width, height, false);
    Frames(3);
  }
  void Shot(const std::string& file) {
    frame.reset();
    display->SaveScreenshot(file);
  }
  static bool Shown(const char* canvasName) {
    for (Canvas* c : CanvasManager::Instance()->canvasArray | std::views::transform([](auto& r) { return r.Get(); }))
      if (c->gameObject().name() == canvasName) return c->gameObject().activeInHierarchy();
    return false;
  }
};

TEST_F(MainSceneTest, TheFrameHasBothLayoutsAndShowsTheOneOfTheScreensShape) {
  ASSERT_TRUE(MenuManager::ExistsInstance());
  ASSERT_TRUE(CanvasManager::ExistsInstance());
  EXPECT_EQ(CanvasManager::Instance()->ActiveCanvas(), CanvasManager::Instance()->canvasArray[1].Get());
  EXPECT_TRUE(Shown("PortraitCanvas"));
  EXPECT_FALSE(Shown("LandscapeCanvas"));
  MenuManager& menu = *MenuManager::Instance();
  EXPECT_EQ(menu.portraitTabButtonArray.size(), static_cast<std::size_t>(MainMenuTabCount));
  EXPECT_EQ(menu.landscapeTabButtonArray.size(), static_cast<std::size_t>(MainMenuTabCount));
  EXPECT_FALSE(menu.IsOpen());
  // Each tab's title is its own word.
  auto title = [](const Button* tab) {
    return tab->transform().GetChild(2)->gameObject().GetComponent<Text>()->text();
  };
  EXPECT_EQ(title(menu.portraitTabButtonArray[0].Get()), "Hero");
  EXPECT_EQ(title(menu.portraitTabButtonArray[4].Get()), "Outfits");
  EXPECT_EQ(title(menu.landscapeTabButtonArray[2].Get()), "Relics");

  Turn(1136, 640);
  EXPECT_TRUE(Shown("LandscapeCanvas"));
  EXPECT_FALSE(Shown("PortraitCanvas"));
  EXPECT_EQ(CanvasManager::Instance()->ActiveBackUIRectTransform(),
            CanvasManager::Instance()->LandscapeBackUIRectTransform());
}

TEST_F(MainSceneTest, TheMenuOpenInEachOrientation) {
  MenuManager& menu = *MenuManager::Instance();
  NextStory::Instance()->UpdateUI(25);
  FindObjectOfType<TelopManager>()->ShowTelop("Kon has joined the party!", {});
  menu.portraitTabButtonArray[0]->Press();
  Frames(30);
  Shot("main-portrait-menu.png");
  EXPECT_TRUE(menu.IsOpen());
  // The hero tab's panel stands over the tab row, its tab marked (its content shows beside the up-count choice).
  EXPECT_TRUE(Near(PixelAt(100, 576), Color(0xD3 / 255.0f, 0xD8 / 255.0f, 0xE3 / 255.0f)));
  EXPECT_TRUE(Near(PixelAt(53, 1136 - 60), Color(1, 0xD9 / 255.0f, 0x3D / 255.0f)));

  // Turned: the side panel shows at once on the same tab.
  Turn(1136, 640);
  Frames(30);
  Shot("main-landscape-menu.png");
  EXPECT_TRUE(menu.IsOpen());
  EXPECT_TRUE(menu.landscapeUpgradePanelAnimator->gameObject().activeInHierarchy());
  EXPECT_TRUE(Near(PixelAt(650, 300), Color(0xD3 / 255.0f, 0xD8 / 255.0f, 0xE3 / 255.0f)));
  // The playfield to its left is left free: the landscape shows there.
  EXPECT_FALSE(Near(PixelAt(200, 400), Color(0xD3 / 255.0f, 0xD8 / 255.0f, 0xE3 / 255.0f)));
  EXPECT_FALSE(Near(PixelAt(200, 400), Color(0x2E / 255.0f, 0x2D / 255.0f, 0x52 / 255.0f)));

  // Closed with its cross, the side panel leaves and the menu button brings it back on the last tab.
  menu.landscapeTabButtonArray[3]->Press();
  Button* close = nullptr;
  for (Button* b : FindObjectsOfType<Button>())
    if (b->gameObject().name() == "CloseButton") close = b;
  ASSERT_NE(close, nullptr);
  close->Press();
  Frames(30);
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_FALSE(menu.landscapeUpgradePanelAnimator->gameObject().activeSelf());
  menu.landscapeMenuButton->Press();
  Frames(30);
  EXPECT_EQ(menu.OpenIndex(), 3);
  EXPECT_TRUE(menu.landscapeUpgradePanelArray[3]->activeInHierarchy());

  // Back to portrait: the portrait panel of tab 3 is there at once.
  Turn(640, 1136);
  EXPECT_TRUE(menu.portraitUpgradePanelAnimatorArray[3]->gameObject().activeInHierarchy());
  EXPECT_FALSE(menu.portraitUpgradePanelAnimatorArray[0]->gameObject().activeSelf());
}

}  // namespace
