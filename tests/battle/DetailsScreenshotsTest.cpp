// The details dialogs and the boosts' stacked gauges on the launched game, as a player back from a reincarnation
// sees them: the hero's details, a relic's details, the relics' guide, and three boosts running at once. Each is
// kept in both shapes in the test's build folder ("details_screenshots"), to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "battle/LaunchedMain.h"
#include "battle/hero/PlayerDetailsDialogManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "growth/accessory/ReincarnationAccessoryDescriptionDialogManager.h"
#include "growth/accessory/ReincarnationAccessoryDetailsDialogManager.h"
#include "growth/enhancement/EnhancementManager.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "presentation/dialogs/DialogManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class DetailsScreenshots : public qv::testing::LaunchedMain {
 protected:
  void SetUp() override {
    LaunchedMain::SetUp();
    GameData& data = GameDataManager::GameData();
    data.reincarnationCount = 1;
    data.reincarnationAccessoryLevelDictionary[1] = 3;
    data.miboLevel = 120;
    LoadMain();
  }
  // Opens a dialog, waits until its scene is up, keeps it in both shapes and closes it again.
  void BothShapes(const std::string& name, GameScenes scene, const std::function<void()>& open) {
    Screen::SetResolution(640, 1136, false);
    Frames(10);
    open();
    const std::string sceneName = ToString(scene);
    for (int i = 0; i < 120 && !SceneManager::GetSceneByName(sceneName).isLoaded(); ++i) Frames(1);
    ASSERT_TRUE(SceneManager::GetSceneByName(sceneName).isLoaded()) << sceneName;
    Frames(40);
    Shot(name + "-portrait.png");
    Screen::SetResolution(1136, 640, false);
    Frames(40);
    Shot(name + "-landscape.png");
    // Closed as a player closes it, so the next one does not open over it.
    for (Button* button : FindObjectsOfType<Button>())
      if (button->gameObject().scene().name() == sceneName && button->gameObject().name() == "CloseButton" &&
          button->gameObject().activeInHierarchy()) {
        button->Press();
        break;
      }
    for (int i = 0; i < 120 && SceneManager::GetSceneByName(sceneName).isLoaded(); ++i) Frames(1);
    EXPECT_FALSE(SceneManager::GetSceneByName(sceneName).isLoaded()) << sceneName;
  }
  void Shot(const std::string& name) {
    auto folder = std::filesystem::current_path() / "details_screenshots";
    std::filesystem::create_directories(folder);
    Redraw();
    display->SaveScreenshot((folder / name).string());
  }
};

TEST_F(DetailsScreenshots, TheDetailsDialogsInBothShapes) {
  BothShapes("hero-details", GameScenes::PlayerDetailsDialog, [] { PlayerDetailsDialogManager::ShowDialog(); });
  const auto& relics =
      GameDataManager::Sheets().GetBaseDataList<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet);
  ASSERT_FALSE(relics.empty());
  const ReincarnationAccessoryData relic = *relics.front();
  BothShapes("relic-details", GameScenes::ReincarnationAccessoryDetailsDialog,
             [relic] { ReincarnationAccessoryDetailsDialogManager::ShowDialog(relic, 3); });
  BothShapes("relics-guide", GameScenes::ReincarnationAccessoryDescriptionDialog,
             [] { ReincarnationAccessoryDescriptionDialogManager::ShowDialog(); });
}

TEST_F(DetailsScreenshots, ThreeBoostsStackTheirGaugesInBothShapes) {
  ASSERT_TRUE(EnhancementManager::ExistsInstance());
  for (EnhancementCategory category :
       {EnhancementCategory::DoubleMibo, EnhancementCategory::PlayerPower, EnhancementCategory::EnemyPoint}) {
    EnhancementManager::Instance()->Enhancement(category);
    Frames(30);
  }
  Shot("gauges-portrait.png");
  Screen::SetResolution(1136, 640, false);
  Frames(30);
  Shot("gauges-landscape.png");
  EXPECT_TRUE(EnhancementManager::Instance()->CheckEnhancement(EnhancementCategory::DoubleMibo));
}

}  // namespace
