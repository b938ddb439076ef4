// The closet end to end through the real program: a player with 200 cleared stages, 3100 paid gems and two
// bodies and two headgear lets the autoplay open the closet, buy hangers 1 and 2, hang a body and a headgear and select
// closet 1. The save keeps the hangers and the lists, the wallet's log each spend once, and the next launch registers
// the hung pieces' shares again without buying anything.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppRunFixture.h"
#include "core/save/GameDataManager.h"
#include "core/save/VorelStorageManager.h"
#include "platform/scene/Application.h"
#include "rules/PowerUpRegistry.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace {

class ClosetRun : public qv::testing::AppRunFixture {
 protected:
  ClosetRun() : AppRunFixture("qv-closet-run-") {}
  void TearDown() override {
    AppRunFixture::TearDown();
    qv::GameMoneyWalletManager::Reset();
  }
  static void ResetCaches() {
    qv::GameDataManager::Reset();
    qv::VorelStorageManager::Reset();
    qv::GameMoneyWalletManager::Reset();
  }
  static std::vector<int> ConsumedPaid() {
    std::vector<int> spends;
    for (const auto& log : qv::GameMoneyWalletManager::WalletLogPool())
      if (log.logType == qv::WalletLogType::Consume) spends.push_back(log.payd);
    return spends;
  }
};

TEST_F(ClosetRun, TheAutoplayBuysTwoHangersHangsAndSelectsAndTheNextLaunchKeepsIt) {
  qv::platform::Application::SetPersistentDataPath(options.dataDir);
  ResetCaches();
  {
    qv::GameData& record = qv::GameDataManager::GameData();
    record.stageCount = 201;
    record.clearedStageCount = 200;
    for (int id : {1001, 1003, 2, 7}) record.costumeLevelDictionary.Set(id, 1);
    qv::GameDataManager::SaveGameData();
    ASSERT_TRUE(qv::GameMoneyWalletManager::Charge(3100, 31.0, "closet-run"));
  }
  ResetCaches();

  Run(120, "closet-run.png");
  const qv::GameData& saved = qv::GameDataManager::GameData();
  EXPECT_EQ(saved.purchasedClosetHangerCount, 2);
  EXPECT_EQ(saved.selectClosetNumber, 1);
  const int body = saved.GetClosetHanger(1, 1, false), headgear = saved.GetClosetHanger(1, 1, true);
  // The best pieces are worn; the others hang on hanger 1.
  EXPECT_TRUE(body == 1001 || body == 1003) << body;
  EXPECT_NE(body, saved.costumeId);
  EXPECT_TRUE(headgear == 2 || headgear == 7) << headgear;
  EXPECT_NE(headgear, saved.costumeHeadgearId);
  EXPECT_EQ(ConsumedPaid(), (std::vector<int>{100, 3000}));
  const std::vector<int> list = saved.closetList1;

  // The next launch registers the hung pieces again and buys nothing.
  ResetCaches();
  options.autoplay = false;
  Run(5, "closet-restart.png");
  const qv::GameData& again = qv::GameDataManager::GameData();
  EXPECT_EQ(again.purchasedClosetHangerCount, 2);
  EXPECT_EQ(again.closetList1, list);
  EXPECT_EQ(ConsumedPaid(), (std::vector<int>{100, 3000}));
  // Pieces 2 and 1003 raise all points: the one of them hung gives its share again.
  const int pointsPiece = body == 1003 ? 1003 : headgear == 2 ? 2 : 0;
  if (pointsPiece > 0) {
    const auto executor = pointsPiece == 2 ? qv::PowerUpExecutor::Headgear : qv::PowerUpExecutor::Costume;
    EXPECT_NE(qv::GameLogic::Stores().pointAllMagnificationDictionary.Find(
                  qv::GameLogic::ExecutorToKey(executor, pointsPiece)),
              nullptr);
  }
}

}  // namespace
