// The main scene with two companions released by the stages already passed: they stand in their slots and shoot,
// their rows fill the companions tab, and the five special items fill the boosts tab. Screenshots of the field and
// of both tabs are kept in the build folder ("companion_screenshots").
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSceneRegistry.h"
#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/MainSceneScreen.h"
#include "battle/companion/CompanionManager.h"
#include "battle/companion/CompanionUpgradeRow.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "currency/PointManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/sound/SoundManager.h"
#include "rules/PowerUpRegistry.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class MainSceneCompanionsTest : public qv::testing::MainSceneScreen {
 protected:
  void ResetServices() override { GameLogic::AllReset(); }
  void SetUp() override {
    MainSceneScreen::SetUp();
    GameMoneyWalletManager::SetConsumeReporter([](int, ConsumeType) {});
    GameData& data = GameDataManager::GameData();
    data.stageCount = 130;  // past the stages that release companions 1 and 2
    data.clearedStageCount = 129;
    data.companionLevelDictionary.Set(1, 120);
    GameMoneyWalletManager::Charge(100);
    LoadMain(3);
  }
  void TearDown() override {
    MainSceneScreen::TearDown();
    GameMoneyWalletManager::SetConsumeReporter({});
  }
  static std::string ShotPath(const std::string& name) {
    auto folder = std::filesystem::current_path() / "companion_screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
  }
};

TEST_F(MainSceneCompanionsTest, TheCompanionsOfPassedStagesStandInTheirSlotsAndShoot) {
  ASSERT_TRUE(CompanionManager::ExistsInstance());
  CompanionManager& manager = *CompanionManager::Instance();
  ASSERT_EQ(manager.UpgradeList().size(), 2u);
  EXPECT_EQ(manager.UpgradeList()[0]->Level(), 120);  // the saved level
  EXPECT_EQ(manager.UpgradeList()[1]->Level(), 1);
  Companion* fox = manager.CompanionOf(1);
  Companion* owl = manager.CompanionOf(2);
  ASSERT_NE(fox, nullptr);
  ASSERT_NE(owl, nullptr);
  // Each row is an Upgrade whose nodes took their placeholder's place, after the up-count bar.
  auto* row = dynamic_cast<CompanionUpgradeRow*>(manager.UpgradeList()[0].get());
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->Row()->UpgradeNodeArray()[1].Get(), nullptr);
  EXPECT_EQ(row->Row()->UpgradeNodeArray()[1]->transform().GetSiblingIndex(), 1);
  EXPECT_TRUE(manager.upCountArray[1]->activeSelf());
  // A purchase through the row: its level and the power on the field follow.
  PointManager::Instance()->ChangePoint(InfiniteFloat(1, 30));
  const InfiniteFloat before = fox->Power();
  row->Row()->Buy();
  EXPECT_EQ(row->Level(), 121);
  EXPECT_TRUE(fox->Power() > before);
  // The save copies the rows' levels, and the special items write their auto-tap time.
  GameDataManager::GameData().remainingTimeSpecialItemAutoTap = 77;
  GameManager::Instance()->SaveData(false);
  EXPECT_EQ(GameDataManager::GameData().companionLevelDictionary.at(1), 121);
  EXPECT_EQ(GameDataManager::GameData().companionLevelDictionary.at(2), 1);
  EXPECT_FLOAT_EQ(GameDataManager::GameData().remainingTimeSpecialItemAutoTap, -1);

  Frames(150);
  EXPECT_GE(fox->ShotCount(), 2);
  EXPECT_GE(owl->ShotCount(), 1);
  Redraw();
  display->SaveScreenshot(ShotPath("companions-field.png"));

  MenuManager& menu = *MenuManager::Instance();
  menu.portraitTabButtonArray[static_cast<std::size_t>(MainMenuTab::Companions)]->Press();
  Frames(30);
  Redraw();
  display->SaveScreenshot(ShotPath("companions-tab.png"));
  menu.portraitTabButtonArray[static_cast<std::size_t>(MainMenuTab::Boosts)]->Press();
  Frames(30);
  Redraw();
  display->SaveScreenshot(ShotPath("special-items-tab.png"));
  ASSERT_TRUE(SpecialItemManager::ExistsInstance());
  SpecialItemManager& items = *SpecialItemManager::Instance();
  EXPECT_EQ(items.specialItemBomb->Nodes().size(), 2u);
  EXPECT_TRUE(items.specialItemBomb->Nodes()[1]->gameObject().activeInHierarchy());

  // Turned, the side panel shows the same list in the landscape layout.
  Screen::SetResolution(1136, 640, false);
  Frames(3);
  menu.landscapeTabButtonArray[static_cast<std::size_t>(MainMenuTab::Boosts)]->Press();
  Frames(30);
  Redraw();
  display->SaveScreenshot(ShotPath("special-items-landscape.png"));
  EXPECT_TRUE(items.specialItemBomb->Nodes()[0]->gameObject().activeInHierarchy());
}

// The companions not yet released keep their "?" rows, each saying which stage's boss brings it, in both layouts.
TEST_F(MainSceneCompanionsTest, AnUnreleasedCompanionsRowSaysWhichBossBringsIt) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"CompanionPlaceholder3", "Joins after the stage 275 boss"},
      {"CompanionPlaceholder4", "Joins after the stage 475 boss"},
      {"CompanionPlaceholder5", "Joins after the stage 725 boss"},
  };
  std::map<std::string, std::vector<std::string>> hints;
  auto readHints = [&hints] {
    for (Text* text : FindObjectsOfType<Text>()) {
      Transform* parent = text->transform().parent();
      if (text->gameObject().name() == "Hint" && parent) hints[parent->gameObject().name()].push_back(text->text());
    }
  };
  MenuManager& menu = *MenuManager::Instance();
  const auto tab = static_cast<std::size_t>(MainMenuTab::Companions);
  menu.portraitTabButtonArray[tab]->Press();
  Frames(30);
  readHints();
  Screen::SetResolution(1136, 640, false);
  Frames(3);
  menu.landscapeTabButtonArray[tab]->Press();
  Frames(30);
  readHints();
  // The released ones' placeholders gave their place to the rows.
  EXPECT_EQ(hints.count("CompanionPlaceholder1"), 0u);
  EXPECT_EQ(hints.count("CompanionPlaceholder2"), 0u);
  for (const auto& [placeholder, hint] : cases)
    EXPECT_EQ(hints[placeholder], (std::vector<std::string>{hint, hint})) << placeholder;
}

}  // namespace
