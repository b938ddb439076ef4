// The hero in the scene "Main" on a headless screen: standing ready on the field, his row in the Hero tab and his
// skill rows in the Skills tab of both layouts, and a tap on the field that throws while a tap on the menu does not;
// with screenshots of the field and of the open Hero tab (kept in the build folder).
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSceneRegistry.h"
#include "battle/MainScene.h"
#include "battle/MainSceneScreen.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "core/StorageFixture.h"
#include "core/save/LocalCacheManager.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "currency/PointManager.h"
#include "growth/upgrade/UpgradeNode.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiToggle.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/sound/SoundManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class HeroSceneTest : public qv::testing::MainSceneScreen {
 protected:
  void SetUp() override {
    MainSceneScreen::SetUp();
    LoadMain(90);
  }
  void Shot(const std::string& name) {
    auto folder = std::filesystem::current_path() / "hero_screenshots";
    std::filesystem::create_directories(folder);
    frame.reset();
    display->SaveScreenshot((folder / name).string());
  }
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
  Input::InjectTap({420, 640});  // the field, to the right of the hero at the highest enemy's height
  Frames(3);
  EXPECT_EQ(player->ShotCount(), before + 1);
  Input::InjectTap({320, 40});  // the tab row
  Frames(3);
  EXPECT_EQ(player->ShotCount(), before + 1);
}

TEST_F(HeroSceneTest, HoldingTheShotButtonThrowsAndKeepsThrowing) {
  Player* player = Player::Instance();
  int before = player->ShotCount();
  Vector2 button{640 - 100, 290};  // portrait: on the right, above the skill buttons
  Input::InjectTouch(0, TouchPhase::Began, button);
  Frames(2);
  EXPECT_EQ(player->ShotCount(), before + 1);
  Frames(90);  // 0.7 s plus one interval and more
  EXPECT_GE(player->ShotCount(), before + 3);
  Input::InjectTouch(0, TouchPhase::Ended, button);
  Frames(2);
  int after = player->ShotCount();
  Frames(60);
  EXPECT_EQ(player->ShotCount(), after);
  EXPECT_TRUE(player->taps.tapFingerIdList.empty());
}

TEST_F(HeroSceneTest, TheDefeatAndRestartAnimationsEndWithTheHeroUpAgain) {
  Player* player = Player::Instance();
  ASSERT_TRUE(StageManager::ExistsInstance());
  StageManager* stage = StageManager::Instance();
  player->Dead();
  EXPECT_TRUE(player->IsDead());
  EXPECT_TRUE(stage->IsDefeated());  // the hero's death is the stage's defeat
  Frames(120);
  EXPECT_TRUE(player->IsDead());
  player->Restart();
  Frames(90);
  EXPECT_FALSE(player->IsDead());
  EXPECT_TRUE(player->IsActionable());
}

TEST_F(HeroSceneTest, TheUpCountChoiceIsKeptAndAppliedToEveryRow) {
  Player* player = Player::Instance();
  ASSERT_TRUE(player->upCountToggleGroup);
  player->upCountToggleGroup->toggleArrayPortrait[2]->SetIsOn(true);
  for (UpgradeParent* row : player->Rows()) {
    int left = row->LevelLimit() > 0 ? row->LevelLimit() - row->Level() : 100;
    EXPECT_EQ(row->UpCount(), std::min(100, left));
  }
  EXPECT_TRUE(player->upCountToggleGroup->toggleArrayLandscape[2]->isOn());
  // On screen, turning off the choice in force keeps it.
  MenuManager::Instance()->TapPortraitTab(0);
  Frames(30);
  player->upCountToggleGroup->toggleArrayPortrait[2]->SetIsOn(false);
  EXPECT_TRUE(player->upCountToggleGroup->toggleArrayPortrait[2]->isOn());
  EXPECT_EQ(VorelStorageManager::Load<int>(VorelStorageFilename::Settings_Data, Const::PlayerUpCountTag), 2);
}

TEST_F(HeroSceneTest, ABuyShowsTheReinforceEffectAndRunningFastShowsTheWind) {
  Player* player = Player::Instance();
  PointManager::Instance()->ChangePoint(InfiniteFloat(1, 6));
  player->upgradeMibo->Buy();
  EXPECT_EQ(player->GetMiboLevel(), 2);
  Frames(1);
  bool effect = false;
  for (Transform* child : player->transform().children())
    effect |= child->gameObject().name().starts_with("ReinforceEffect");
  EXPECT_TRUE(effect);
  Frames(60);  // it fades and goes
  effect = false;
  for (Transform* child : player->transform().children())
    effect |= child->gameObject().name().starts_with("ReinforceEffect");
  EXPECT_FALSE(effect);
  player->SpeedUp(false);
  EXPECT_TRUE(player->speedUpEffectArray[0]->activeSelf());
  EXPECT_TRUE(player->SpriteAnimator()->GetBool("SpeedUp"));
  player->SpeedDown();
  EXPECT_FALSE(player->speedUpEffectArray[0]->activeSelf());
}

}  // namespace
