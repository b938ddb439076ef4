// The guided tutorial in the launched main scene, as a new player meets it: the hero flow from the menu button
// (the arrow) through the buy button to the closing of the menu, in both shapes, and a saved end that keeps the
// flow from beginning again (the pictures land in the test's build folder, to look at).
#include <gtest/gtest.h>

#include "battle/LaunchedMain.h"
#include "battle/stage/StageManager.h"
#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "goals/notices/StageNotices.h"
#include "goals/tutorial/TutorialManager.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"

using namespace qv;
using namespace qv::platform;
using T = TutorialType;

namespace {

class MainSceneTutorial : public qv::testing::LaunchedMain {
 protected:
  // A new player at the hero's first level with the points for the next, the tutorial saved at `saved`, at
  // `stage`.
  void EnterMain(T saved, int stage = 1) {
    GameData& data = GameDataManager::GameData();
    data.stageCount = stage;
    data.clearedStageCount = stage - 1;
    data.miboLevel = 1;
    data.point = InfiniteFloat(std::uint64_t{1000000});
    data.lastTutorialType = saved;
    LoadMain();
    ASSERT_TRUE(TutorialManager::ExistsInstance());
    tutorial = TutorialManager::Instance();
  }
  // The button the arrow on screen points at (the layout of the screen's shape).
  Button* Pointed(int layout) const {
    GameObject* arrow = tutorial->CurrentGuid(layout);
    if (!arrow || !arrow->activeInHierarchy() || !arrow->transform().parent()) return nullptr;
    return arrow->transform().parent()->gameObject().GetComponent<Button>();
  }
  // Presses the pointed button and lets the screen settle.
  void Follow(int layout) {
    Button* button = Pointed(layout);
    ASSERT_NE(button, nullptr) << "no arrow on screen at " << ToString(tutorial->Type());
    button->Press();
    Frames(30);
  }

  // From the arrow on the menu button (landscape) or the Hero tab (portrait) to the end of the hero flow.
  void FollowTheHeroFlow(int layout) {
    const std::string shape = layout == 1 ? "portrait" : "landscape";
    if (layout == 0) Screen::SetResolution(1136, 640, false);
    EnterMain(T::UpgradeMiboMenuButton);
    EXPECT_EQ(tutorial->Type(), T::UpgradeMiboMenuButton);
    display->SaveScreenshot("tutorial-menu-" + shape + ".png");
    Follow(layout);
    EXPECT_EQ(tutorial->Type(), T::UpgradeMiboUpgradeButton);
    display->SaveScreenshot("tutorial-upgrade-" + shape + ".png");
    Follow(layout);  // the hero upgraded from his first level
    EXPECT_EQ(tutorial->Type(), T::UpgradeMiboMenuCloseButton);
    Follow(layout);
    EXPECT_EQ(tutorial->Type(), T::EndUpgradeMibo);
    EXPECT_EQ(GameDataManager::GameData().lastTutorialType, T::EndUpgradeMibo);
    EXPECT_FALSE(MenuManager::Instance()->IsOpen());
    EXPECT_EQ(Pointed(0), nullptr);
    EXPECT_EQ(Pointed(1), nullptr);
  }

  TutorialManager* tutorial = nullptr;
};

TEST_F(MainSceneTutorial, ANewPlayerFollowsTheArrowThroughTheFirstHeroUpgradeInPortrait) { FollowTheHeroFlow(1); }
TEST_F(MainSceneTutorial, ANewPlayerFollowsTheArrowThroughTheFirstHeroUpgradeInLandscape) { FollowTheHeroFlow(0); }

TEST_F(MainSceneTutorial, TheSavedStepDecidesWhetherTheHeroFlowBeginsAgain) {
  for (auto [saved, begins] :
       {std::pair{T::UpgradeMiboUpgradeButton, true}, std::pair{T::UpgradeMiboMenuCloseButton, false}}) {
    SCOPED_TRACE(ToString(saved));
    EnterMain(saved);
    EXPECT_EQ(tutorial->Type(), begins ? T::UpgradeMiboMenuButton : T::None);
    if (!begins) continue;
    // A flow begun later overwrites the hero's: the present notice's costume flow.
    tutorial->BeginCostumeGacha();
    EXPECT_EQ(tutorial->Type(), T::CostumeGachaMenuButton);
    EXPECT_NE(Pointed(1), nullptr) << "the arrow at the Outfits tab";
  }
}

}  // namespace

namespace {

TEST_F(MainSceneTutorial, ThePresentNoticeOfTheStageBeginsTheOutfitFlowWhenItCloses) {
  Screen::SetResolution(1136, 640, false);
  EnterMain(T::EndUpgradeMibo, StageManager::PresentStage);
  ASSERT_TRUE(StageManager::ExistsInstance());
  StageManager::Instance()->BeginNextStage();  // the stage of the present begins
  Frames(40);
  ASSERT_TRUE(SceneManager::GetSceneByName("PresentDialog").isLoaded());
  display->SaveScreenshot("present-notice-landscape.png");
  EXPECT_EQ(tutorial->Type(), T::None) << "not before it closes";
  auto* dialog = FindObjectOfType<PresentDialogManager>();
  ASSERT_NE(dialog, nullptr);
  dialog->OnCloseButton();
  Frames(40);
  EXPECT_FALSE(SceneManager::GetSceneByName("PresentDialog").isLoaded());
  EXPECT_EQ(tutorial->Type(), T::CostumeGachaMenuButton);
  EXPECT_NE(Pointed(0), nullptr) << "the arrow on the menu button";
  display->SaveScreenshot("tutorial-outfits-landscape.png");
}

TEST_F(MainSceneTutorial, TheLastStageOpensTheStageLimitNotice) {
  Screen::SetResolution(1136, 640, false);
  EnterMain(T::EndUpgradeMibo, StageManager::StageLimitMax);
  ASSERT_TRUE(StageManager::ExistsInstance());
  StageManager::Instance()->BeginNextStage();
  Frames(40);
  ASSERT_TRUE(SceneManager::GetSceneByName("StageLimitDialog").isLoaded());
  display->SaveScreenshot("stage-limit-notice-landscape.png");
}

// The outfit flow's last arrow stands on the gacha's ticket button once the dialog is open; a draw with the ticket
// ends the flow.
TEST_F(MainSceneTutorial, TheGachaDialogsArrowPointsAtTheTicketDrawAndTheDrawEndsTheFlow) {
  GameDataManager::GameData().costumeTicketCount = 1;
  EnterMain(T::EndUpgradeMibo);
  tutorial->ShowGuid(T::CostumeGachaDialogButton, true);
  CostumeGachaDialogManager::ShowDialog();
  Frames(40);
  ASSERT_TRUE(SceneManager::GetSceneByName("CostumeGachaDialog").isLoaded());
  EXPECT_EQ(tutorial->Type(), T::CostumeGachaGachaButton);
  Button* pointed = Pointed(1);
  ASSERT_NE(pointed, nullptr) << "no arrow in the gacha dialog";
  EXPECT_EQ(pointed->gameObject().name(), "GachaCostumeTicketButton");
  display->SaveScreenshot("tutorial-costume-gacha-portrait.png");
  Follow(1);
  EXPECT_EQ(tutorial->Type(), T::EndCostumeGacha);
  EXPECT_EQ(GameDataManager::GameData().costumeTicketCount, 0);
}

}  // namespace
