#pragma once
// A headless screen with an empty data folder, a small bonus sheet and regular-bonus sheet of the test's own,
// a fresh power-up registry and wallet, and the point counter the rewards add to, in the scene's context.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/GameManager.h"
#include "core/StorageFixture.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "currency/PointManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Ads.h"
#include "platform/services/ServicesUpdater.h"
#include "presentation/dialogs/DialogManager.h"
#include "rules/GameLogic.h"
#include "services/time/TimeValidator.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::testing {

class BonusFixture : public platform::testing::HeadlessScreen {
 protected:
  // The sheets' rows as JSON; a test may change them before SetUp writes them.
  virtual std::string BonusSheet() const {
    return R"([{"id":1,"category":1,"value":2},{"id":21,"category":3,"value":60},{"id":61,"category":7,"value":5},
               {"id":71,"category":8,"value":2},{"id":91,"category":10,"value":1}])";
  }
  virtual std::string RegularlyBonusSheet() const {
    return R"([{"ratio":1,"id":1,"bonusDataId":61,"isAdOnly":false,"stageCount":1,"nameId":1,"explanationId":2}])";
  }

  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    std::filesystem::create_directories(storage.folder / "Data");
    WriteSheet("BonusData", BonusSheet());
    WriteSheet("RegularlyBonusData", RegularlyBonusSheet());
    sheets = std::make_unique<SpreadsheetDataManager>(storage.folder / "Data", bundles);
    GameDataManager::SetSheets(sheets.get());
    GameLogic::AllReset();
    points = platform::GameObject::Create("PointManager")->AddComponent<PointManager>();
    battle->points = points;
    // The rewarded videos play on the fallback network's stand-in, which answers on later frames.
    platform::LocalAdNetwork::SharedLocal().SetRewardedAvailable(false);
    platform::LocalFallbackAdNetwork::SharedLocal().Script().Clear();
    VideoReady(false);
    platform::GameObject::Create("Services")->AddComponent<platform::ServicesUpdater>();
  }
  void TearDown() override {
    platform::LocalFallbackAdNetwork::SharedLocal().Script().Clear();
    VideoReady(true);
    platform::LocalAdNetwork::SharedLocal().SetRewardedAvailable(true);
    HeadlessScreen::TearDown();
    GameLogic::AllReset();
    GameDataManager::SetSheets(nullptr);
    storage.TearDown();
  }
  void WriteSheet(const std::string& name, const std::string& json) {
    platform::WriteFileAtomically(storage.folder / "Data" / (name + ".txt"), TextCipher::Encipher(json));
  }
  // The scene's context the managers under test are bound to.
  std::shared_ptr<MainBattle> battle = std::make_shared<MainBattle>();
  // The main scene's driver with the scene's statistics; today's daily bonus is had, so its checks ask nothing.
  GameManager* MakeDriver() {
    GameDataManager::GameData().lastDailyBonusTime = PackedDateTime::Now();
    statisticsManager = platform::GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
    auto* driver = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    driver->battle = battle;
    battle->statistics = statisticsManager;
    return driver;
  }
  // What was added to a statistic since the driver was made (the sums wait in the statistics until a flush).
  int Counted(StatisticsCategory category) const {
    if (!statisticsManager) return 0;
    const auto& pending = statisticsManager->Pending();
    const auto found = pending.find(static_cast<int>(category));
    return found == pending.end() ? 0 : found->second.FloorToInt();
  }
  // Lines of that level holding the text.
  static int Logged(const platform::LogCapture& log, platform::LogLevel level, std::string_view text) {
    int count = 0;
    for (const auto& line : log.Texts(level)) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  // What a dialog keeps under `tag` for its scene: its arguments and answers, stored when its turn in the dialog
  // queue comes (with no scene service here the scene itself then fails to load, and the queue moves on).
  template <class T>
  static T Handed(const std::string& tag) {
    return LocalCacheManager::Load<T>(tag, T{});
  }
  // The rewarded video: whether one is loaded, the next one skipped, and the frames one plays before it answers.
  static void VideoReady(bool ready) { platform::LocalFallbackAdNetwork::SharedLocal().SetReady(ready); }
  static void SkipNextVideo() {
    platform::LocalFallbackAdNetwork::SharedLocal().Script().Push("Show", platform::ScriptedAnswer::Refusal("skipped"));
  }
  void WatchVideo() { Frames(10); }
  // Game seconds in frames of 1/60 s.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::folder;
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  platform::AssetBundles bundles{""};
  std::unique_ptr<SpreadsheetDataManager> sheets;
  PointManager* points = nullptr;
  StatisticsManager* statisticsManager = nullptr;
};

}  // namespace qv::testing
