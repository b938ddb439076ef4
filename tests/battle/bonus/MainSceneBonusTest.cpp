// The rewards in the scene "Main" on a headless screen: the driver reaches them, the comeback button shows
// after time away (screenshots in both orientations, kept in bonus_screenshots/ of the build folder), and the
// regular-bonus visitor walks in after its wait.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameSceneRegistry.h"
#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/MainSceneScreen.h"
#include "battle/bonus/BonusTimes.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "battle/companion/CompanionManager.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "rules/GameLogic.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {
namespace {

using namespace qv::platform;

class MainSceneBonusTest : public qv::testing::MainSceneScreen {
 protected:
  void ResetServices() override {}
  void SetUp() override {
    MainSceneScreen::SetUp();
    // A player back after two hours, who has had today's bonus.
    auto& data = GameDataManager::GameData();
    data.lastDailyBonusTime = PackedDateTime::Now();
    data.comebackBonusTime =
        PackedDateTime::FromUtcTicks(PackedDateTime::UtcTicks(PackedDateTime::Now()) - 2LL * 3600 * 10000000);
    // The scene is built; the first companion is released before the driver's first frames.
    LoadMain(1);
    ASSERT_TRUE(ComebackBonusManager::ExistsInstance() && CompanionManager::ExistsInstance());
    CompanionManager::Instance()->ReleaseCompanion(1, false);
    Frames(4);
  }
  void Shot(const std::string& file) {
    const auto folder = std::filesystem::current_path() / "bonus_screenshots";
    std::filesystem::create_directories(folder);
    frame.reset();
    display->SaveScreenshot((folder / file).string());
    EXPECT_TRUE(std::filesystem::exists(folder / file));
  }
};

TEST_F(MainSceneBonusTest, TheComebackButtonShowsAfterTimeAwayInEitherOrientation) {
  ComebackBonusManager* comeback = ComebackBonusManager::Instance();
  ASSERT_TRUE(GameManager::ExistsInstance());
  // The driver reaches the three rewards through the scene's context.
  ASSERT_TRUE(GameManager::Instance()->battle);
  const MainBattle& battle = *GameManager::Instance()->battle;
  EXPECT_EQ(battle.comeback.Get(), comeback);
  EXPECT_TRUE(battle.regularlyBonus && battle.bonusPresent);
  // The driver credited the two hours on the frame after its opening.
  EXPECT_TRUE(comeback->IsShowingButtons());
  EXPECT_NEAR(GameDataManager::GameData().comebackBonusTimeDiff, 7200, 60);
  ASSERT_EQ(comeback->comebackBonusButtonArray.size(), 2u);
  Redraw();
  Shot("comeback-portrait.png");

  Screen::SetResolution(1136, 640, false);
  Frames(3);
  Redraw();
  Shot("comeback-landscape.png");
  // The button of the shape in use starts the reward in the world's upper left.
  Button* landscape = comeback->comebackBonusButtonArray[0].Get();
  ASSERT_TRUE(landscape && landscape->gameObject().activeInHierarchy());
  const Vector3 start = comeback->RewardStartPoint(*landscape);
  EXPECT_LT(start.x, 0);
  EXPECT_GT(start.y, 0);
}

TEST_F(MainSceneBonusTest, TheRegularBonusVisitorWaitsHiddenAndWalksInOnTheGround) {
  RegularlyBonusManager* regularly = RegularlyBonusManager::Instance();
  ASSERT_NE(regularly, nullptr);
  // The driver started the wait (a new record: the whole interval, less the wall time the scene took to build
  // since the record was stamped, which a busy machine can stretch to seconds).
  EXPECT_TRUE(regularly->IsWaiting());
  const double sinceStamp =
      BonusTimes::SecondsBetween(GameDataManager::GameData().lastkBonusReceivedTime, PackedDateTime::Now());
  EXPECT_LE(regularly->CurrentDelay(), 900);
  EXPECT_GE(regularly->CurrentDelay(), 900 - sinceStamp - 1);
  EXPECT_FALSE(regularly->IsCharacterShown());
  Animator* visitor = regularly->bonusCharacterAnimator.Get();
  ASSERT_NE(visitor, nullptr);
  EXPECT_EQ(visitor->gameObject().name(), RegularlyBonusManager::CharacterName);
  EXPECT_NE(visitor->GetComponent<Collider2D>(), nullptr);
  // Shown as the end of the wait shows it: it walks in and waits.
  visitor->gameObject().SetActive(true);
  Frames(90);
  EXPECT_TRUE(visitor->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Redraw();
  Shot("visitor-portrait.png");
  Screen::SetResolution(1136, 640, false);
  Frames(3);
  Redraw();
  Shot("visitor-landscape.png");
  visitor->SetTrigger(RegularlyBonusManager::HideTrigger);
  Frames(40);
  EXPECT_FALSE(regularly->IsCharacterShown());
}

}  // namespace
}  // namespace qv
