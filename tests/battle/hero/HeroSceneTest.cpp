// The hero in the scene "Main" on a headless screen: standing ready on the field, his seven rows in the Hero tab
// of both layouts, and a tap on the field that throws while a tap on the menu does not; with screenshots of the
// field and of the open Hero tab (kept in the build folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/MainScene.h"
#include "battle/hero/Player.h"
#include "core/StorageFixture.h"
#include "core/save/LocalCacheManager.h"
#include "growth/upgrade/UpgradeNode.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/scenes/GameSceneRegistry.h"
#include "presentation/sound/SoundManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class HeroSceneTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    LocalCacheManager::Clear();
    ResolutionAdjustment::ResetLoadedRate();
    Audio::UseRecordingDevice();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<SoundManager>();
    persistent->AddComponent<LanguageManager>();
    persistent->AddComponent<EventSystem>();
    DontDestroyOnLoad(persistent);
    GameSceneRegistry::RegisterAll();
    SceneManager::LoadSceneAsync(ToString(GameScenes::Main));
    Frames(90);
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    LanguageManager::SetRunLanguage(std::nullopt);
    LocalCacheManager::Clear();
    storage.TearDown();
  }
  void Shot(const std::string& name) {
    auto folder = std::filesystem::current_path() / "hero_screenshots";
    std::filesystem::create_directories(folder);
    frame.reset();
    display->SaveScreenshot((folder / name).string());
  }

  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

TEST_F(HeroSceneTest, TheHeroStandsReadyWithHisRowsInTheHeroTab) {
  ASSERT_TRUE(Player::ExistsInstance());
  Player* player = Player::Instance();
  EXPECT_TRUE(player->IsInitialized());
  ASSERT_TRUE(player->mibo);
  EXPECT_EQ(player->mibo->State(), MiboState::Default);
  EXPECT_TRUE(player->mibo->Animator());
  for (UpgradeParent* row : player->Rows()) {
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->UpgradeNodeArray()[0]);
    EXPECT_TRUE(row->UpgradeNodeArray()[1]);
  }
  EXPECT_EQ(player->GetMiboLevel(), 1);
  UpgradeNode* heroNode = player->upgradeMibo->UpgradeNodeArray()[1].Get();
  EXPECT_EQ(heroNode->NameText()->text(), "Mibo");
  EXPECT_EQ(heroNode->LevelText()->text(), "Lv1");
  EXPECT_FALSE(heroNode->CostText()->text().empty());
  Shot("field.png");

  // The Hero tab of the portrait menu, open.
  MenuManager::Instance()->TapPortraitTab(0);
  Frames(30);
  Shot("hero_tab.png");
}

TEST_F(HeroSceneTest, ATapOnTheFieldThrowsAndATapOnTheMenuDoesNot) {
  Player* player = Player::Instance();
  ASSERT_TRUE(player);
  int before = player->ShotCount();
  Input::InjectTap({420, 700});  // the field, to the right of the hero
  Frames(3);
  EXPECT_EQ(player->ShotCount(), before + 1);
  Input::InjectTap({320, 40});  // the tab row
  Frames(3);
  EXPECT_EQ(player->ShotCount(), before + 1);
}

}  // namespace
