// The reincarnation confirmation opened from the main screen's reincarnation button, as a player sees it: the
// button from stage 31 with the hero's picture, the dialog over the stage in both orientations (screenshots
// kept in the build folder), and a reincarnation written into the save record once.

#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "battle/MainSceneScreen.h"
#include "battle/enemy/EnemyParent.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "growth/reincarnation/ReincarnationConfirmDialogManager.h"
#include "growth/reincarnation/ReincarnationMibo.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManager.h"
#include "rules/InstallGameRules.h"
#include "rules/ReincarnationFormulas.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class MainSceneReincarnationTest : public qv::testing::MainSceneScreen {
 protected:
  void SetUp() override {
    MainSceneScreen::SetUp();
    InstallGameRules();  // the prestige reset's formulas, as at start-up
  }
  void TearDown() override {
    ReincarnationFormulas::Install({});
    MainSceneScreen::TearDown();
  }
  void ResetServices() override {
    GameMoneyWalletManager::Reset();
    GameDataManager::Reset();
    DialogManager::ResetAll();
  }
  // A main scene before saves its stage when it goes: it goes first.
  void LoadAt(int stage) {
    if (SceneManager::GetSceneByName(ToString(GameScenes::Main)).isLoaded()) {
      SceneManager::UnloadSceneAsync(ToString(GameScenes::Main));
      Frames(2);
    }
    GameData& data = GameDataManager::GameData();
    data.stageCount = stage;
    data.clearedStageCount = stage - 1;
    LoadMain(120);
  }
  static Button* ReincarnationButton() {
    for (const auto& parent : StageManager::Instance()->reincarnationButtonArray)
      if (parent && parent->activeInHierarchy()) return parent->GetComponentInChildren<Button>();
    return nullptr;
  }
  // The button's dialog request, and its scene as the scene service would load it.
  void OpenFromTheButton() {
    ReincarnationButton()->Press();
    SceneManager::LoadSceneAsync(ToString(GameScenes::ReincarnationConfirmDialog), LoadSceneMode::Additive);
    Frames(30);
  }
  static ReincarnationConfirmDialogManager* Dialog() { return FindObjectOfType<ReincarnationConfirmDialogManager>(); }
  static Text* Shown(const std::vector<Ref<Text>>& texts) {
    for (const auto& t : texts)
      if (t && t->gameObject().activeInHierarchy()) return t.Get();
    return nullptr;
  }
};

TEST_F(MainSceneReincarnationTest, TheButtonOpensTheConfirmationInBothOrientationsWithAndWithoutTheVideo) {
  struct Case {
    int stage;
    bool video;
    int gems;
    int width, height;
    const char* shot;
  };
  for (const Case c : {Case{40, false, 0, 640, 1136, "reincarnation-40-portrait.png"},
                       Case{40, false, 0, 1136, 640, "reincarnation-40-landscape.png"},
                       Case{60, true, 0, 640, 1136, "reincarnation-60-video-portrait.png"},
                       Case{60, true, 0, 1136, 640, "reincarnation-60-video-landscape.png"},
                       Case{300, true, 25, 640, 1136, "reincarnation-300-sale-portrait.png"},
                       Case{300, true, 25, 1136, 640, "reincarnation-300-sale-landscape.png"}}) {
    SCOPED_TRACE(c.shot);
    Screen::SetResolution(c.width, c.height, false);
    if (GameMoneyWalletManager::OwnGameMoney() < c.gems)
      GameMoneyWalletManager::Charge(c.gems - GameMoneyWalletManager::OwnGameMoney());
    LoadAt(c.stage);
    ReincarnationConfirmDialogManager::links().isLoadedRewardVideo = [&c] { return c.video; };
    ASSERT_NE(ReincarnationButton(), nullptr);
    OpenFromTheButton();
    ReincarnationConfirmDialogManager* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Shown(dialog->reincarnationPointTextArray)->text().rfind("Rebirth Points now: ", 0), 0u);
    EXPECT_NE(Shown(dialog->nextReincarnationPointTextArray), nullptr);
    EXPECT_EQ(Shown(dialog->stageSkipTextArray) != nullptr, c.video);
    EXPECT_EQ(Shown(dialog->stageSkipLevelTextArray) != nullptr, c.gems > 0);
    frame.reset();
    display->SaveScreenshot(c.shot);
    dialog->OnNo();
    Frames(30);
    SceneManager::UnloadSceneAsync(ToString(GameScenes::ReincarnationConfirmDialog));
    Frames(2);
  }
}

TEST_F(MainSceneReincarnationTest, ReincarnatingFromTheDialogWritesTheResetIntoTheRecordOnce) {
  LoadAt(40);
  ASSERT_NE(ReincarnationButton(), nullptr);
  OpenFromTheButton();
  ASSERT_NE(Dialog(), nullptr);
  Dialog()->OnReincarnation();
  Frames(30);
  ASSERT_EQ(GameManager::Instance()->reincarnation(), ReincarnationState::Default);
  // The hero's part: the picture on the shown button plays the reincarnation under its dark mask.
  auto* view = FindObjectOfType<ReincarnationMibo>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->animatorArray[1]->GetCurrentAnimatorStateInfo(0).IsName("Reincarnation"));
  EXPECT_TRUE(view->darkMaskAnimatorArray[1]->gameObject().activeInHierarchy());
  GameManager::Instance()->SaveData(false);
  GameManager::Instance()->SaveData(false);
  const GameData& data = GameDataManager::GameData();
  EXPECT_EQ(data.reincarnationCount, 1);
  EXPECT_EQ(data.stageCount, 1);
  EXPECT_EQ(data.reincarnationPoint.ToString(), GameLogic::ReincarnationPoint(40, data.dailyBonusCount).ToString());
  const InfiniteFloat* counted = data.statisticsDictionary.Find(static_cast<int>(StatisticsCategory::Reincarnation));
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(static_cast<int>(counted->ToFloat()), 1);

  // The reincarnation holds the touches until it reloads the scene; the scene that arrives after it takes them
  // again and begins its stage.
  EXPECT_EQ(EventSystem::current(), nullptr);
  LocalCacheManager::Save(Const::ReincarnationTag, true);
  LoadAt(1);
  EXPECT_NE(EventSystem::current(), nullptr);
  Frames(300);
  EXPECT_FALSE(FindObjectsOfType<EnemyParent>().empty());
}

}  // namespace
