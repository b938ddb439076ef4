#pragma once
// A headless screen with an empty data folder, a small bonus sheet and regular-bonus sheet of the test's own,
// a fresh power-up registry and wallet, and the point counter the rewards add to.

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
#include "platform/HeadlessScreen.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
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
    GameDataManager::Reset();
    GameMoneyWalletManager::Reset();
    LocalCacheManager::Clear();
    DialogManager::ResetAll();
    GameLogic::AllReset();
    points = platform::GameObject::Create("PointManager")->AddComponent<PointManager>();
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    DialogManager::ResetAll();
    LocalCacheManager::Clear();
    GameLogic::AllReset();
    GameDataManager::Reset();
    GameDataManager::SetSheets(nullptr);
    GameMoneyWalletManager::Reset();
    storage.TearDown();
  }
  void WriteSheet(const std::string& name, const std::string& json) {
    platform::WriteFileAtomically(storage.folder / "Data" / (name + ".txt"), TextCipher::Encipher(json));
  }
  // The main scene's driver, counting the statistics it is handed; its network and daily-bonus checks stay quiet.
  // The scene's context the managers under test are bound to; it counts the statistics it is handed.
  std::shared_ptr<MainBattle> Battle() {
    auto made = std::make_shared<MainBattle>();
    made->pending.addStatistics.Fill(
        [this](StatisticsCategory category, const InfiniteFloat&) { statistics.push_back(category); });
    return made;
  }
  std::shared_ptr<MainBattle> battle = Battle();
  GameManager* MakeDriver() {
    GameDataManager::GameData().lastDailyBonusTime = PackedDateTime::Now();
    auto* driver = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    driver->battle = battle;
    driver->links.openVersionUp = [] {};
    driver->links.openTimeValidationError = [] {};
    driver->links.timeValidation = [](std::function<void(TimeValidationResult)>) {
      return std::shared_ptr<TimeValidateCoroutine>();
    };
    return driver;
  }
  int Counted(StatisticsCategory category) const {
    return static_cast<int>(std::count(statistics.begin(), statistics.end(), category));
  }
  // Lines of that level holding the text.
  static int Logged(const platform::LogCapture& log, platform::LogLevel level, std::string_view text) {
    int count = 0;
    for (const auto& line : log.Texts(level)) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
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
  std::vector<StatisticsCategory> statistics;
};

}  // namespace qv::testing
