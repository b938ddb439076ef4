// The relics tab and the accessory gacha on the launched game, as a player back from a reincarnation sees them:
// the owned relics as rows, the gacha button and its price, and the trade dialog after its roulette, in both
// shapes (the pictures land in the test's build folder, to look at).
#include <gtest/gtest.h>

#include "battle/LaunchedMain.h"
#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "growth/accessory/ReincarnationAccessoryManager.h"
#include "growth/accessory/ReincarnationAccessoryTradeDialogManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "rules/ReincarnationFormulas.h"

using namespace qv;
using namespace qv::platform;

namespace {

class MainSceneAccessories : public qv::testing::LaunchedMain {
 protected:
  // A player back from a reincarnation with two relics and the points for one more draw.
  void EnterMain() {
    GameData& data = GameDataManager::GameData();
    data.reincarnationCount = 1;
    data.reincarnationAccessoryLevelDictionary[1] = 3;
    data.reincarnationAccessoryLevelDictionary[2] = 2;
    data.reincarnationPoint = GameLogic::ReincarnationAccessoryGachaCost(2) + 1.0f;
    LoadMain();
  }
  static ReincarnationAccessoryTradeDialogManager* Dialog() {
    return FindObjectOfType<ReincarnationAccessoryTradeDialogManager>();
  }
};

TEST_F(MainSceneAccessories, TheRelicsTabShowsItsRowsAndTheGachaOpensTheTradeDialogInBothShapes) {
  EnterMain();
  ASSERT_TRUE(ReincarnationAccessoryManager::ExistsInstance());
  auto* relics = ReincarnationAccessoryManager::Instance();
  ASSERT_EQ(relics->UpgradeList().size(), 2u);
  EXPECT_EQ(relics->UpgradeList()[0]->Level(), 3);
  auto* menu = MenuManager::Instance();
  menu->TapPortraitTab(MenuManager::ReincarnationAccessoryTabIndex);
  Frames(40);
  display->SaveScreenshot("relics-tab-portrait.png");
  ASSERT_FALSE(relics->gachaButtonArray.empty());
  for (const auto& button : relics->gachaButtonArray) EXPECT_TRUE(button->IsInteractable());

  relics->Gacha();
  for (int i = 0; i < 60 && !Dialog(); ++i) Frames(1);
  ASSERT_TRUE(Dialog());
  EXPECT_TRUE(Dialog()->IsRouletting());
  Frames(static_cast<int>(ReincarnationAccessoryTradeDialogManager::RouletteSeconds * 60) + 20);
  EXPECT_FALSE(Dialog()->IsRouletting());
  display->SaveScreenshot("relics-trade-portrait.png");
  for (const auto& slot : Dialog()->nodeListArray)
    for (const auto& node : slot->NodeList()) EXPECT_FALSE(node->ExplanationText()->text().empty());
  Screen::SetResolution(1136, 640, false);
  Frames(30);
  display->SaveScreenshot("relics-trade-landscape.png");

  Dialog()->OnClose();
  Frames(40);
  EXPECT_FALSE(Dialog());
  menu->TapLandscapeTab(MenuManager::ReincarnationAccessoryTabIndex);
  Frames(40);
  display->SaveScreenshot("relics-tab-landscape.png");
  // Closing kept the offer for the next opening.
  EXPECT_EQ(GameDataManager::GameData().reincarnationAccessoryGachaResultIdList.size(), 2u);
}

}  // namespace
