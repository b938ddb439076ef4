// The whole main scene from an existing save on a headless screen: the stored balances reach the top band and the
// run is saved after a minute of game time.
#include <gtest/gtest.h>

#include "app/GameSceneRegistry.h"
#include "battle/GameManager.h"
#include "battle/MainScene.h"
#include "battle/MainSceneScreen.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "currency/PointManager.h"
#include "currency/ReincarnationPointManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiEventSystem.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/display/ResolutionAdjustment.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/TextWithCountUpInt.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class MainSceneSaveTest : public qv::testing::MainSceneScreen {
 protected:
  void ResetServices() override {}
};

TEST_F(MainSceneSaveTest, AnExistingSaveIsShownOnTheTopBandAndSavedAgainAfterAMinute) {
  {
    GameData& stored = GameDataManager::GameData();
    stored.point = InfiniteFloat(2.5f, 3);
    stored.reincarnationPoint = InfiniteFloat(12, 0);
    stored.lastDailyBonusTime = PackedDateTime::Now();
    stored.lastPlayTime = 1;
    GameDataManager::SaveGameData();
  }
  GameDataManager::Reset();
  ASSERT_TRUE(GameDataManager::ExistsGameData());
  GameMoneyWalletManager::Charge(7);

  SceneManager::LoadSceneAsync(ToString(GameScenes::Main));
  Frames(5);
  ASSERT_TRUE(GameManager::ExistsInstance());
  EXPECT_FALSE(GameManager::Instance()->IsOpening());
  EXPECT_EQ(PointManager::Instance()->OwnPoint().ToFloat(), 2500.0f);
  EXPECT_EQ(ReincarnationPointManager::Instance()->OwnPoint().ToFloat(), 12.0f);
  auto* gems = FindObjectOfType<TextWithCountUpInt>();
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->Value(), 7);

  Frames(55 * 60);
  EXPECT_EQ(GameManager::Instance()->SavesWritten(), 0);
  Frames(6 * 60);
  EXPECT_EQ(GameManager::Instance()->SavesWritten(), 1);
  GameDataManager::Reset();
  EXPECT_GT(GameDataManager::GameData().lastPlayTime, 1);
  EXPECT_EQ(GameDataManager::GameData().point.ToFloat(), 2500.0f);
}

// Leaving the main scene (for the title, say) saves the points of the last moments: the driver's last save runs
// while the point manager is still there.
TEST_F(MainSceneSaveTest, PointsEarnedJustBeforeTheSceneIsLeftAreSaved) {
  GameDataManager::GameData().point = InfiniteFloat(100, 0);
  GameDataManager::SaveGameData();
  SceneManager::LoadSceneAsync(ToString(GameScenes::Main));
  Frames(5);
  ASSERT_TRUE(PointManager::ExistsInstance());
  PointManager::Instance()->AddPoint(InfiniteFloat(400, 0));
  SceneManager::LoadSceneAsync(ToString(GameScenes::Title));
  Frames(2);
  GameDataManager::Reset();
  EXPECT_EQ(GameDataManager::GameData().point.ToFloat(), 500.0f);
}

}  // namespace
