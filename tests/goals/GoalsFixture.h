#pragma once
// The main scene's goals without the rest of the scene: a loaded save record on an empty data folder, small
// achievement and bonus sheets, the statistics and achievement managers with recording links, the English words.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/StorageFixture.h"
#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "support/SheetsOnDisk.h"

namespace qv::testing {

class GoalsFixture : public platform::testing::HeadlessScreen {
 protected:
  // Three ranks of taps (10, 100, 1000), two of the highest stage (12, 13), two of the time since the first start
  // (one hour, one day); rewards of 5 and 10 gems.
  virtual std::string AchievementSheet() const {
    return R"([{"id":1,"category":3,"normaValue":1,"normaIndex":1,"bonusDataId":61},
               {"id":2,"category":3,"normaValue":1,"normaIndex":2,"bonusDataId":62},
               {"id":3,"category":3,"normaValue":1,"normaIndex":3,"bonusDataId":61},
               {"id":4,"category":10,"normaValue":12,"normaIndex":0,"bonusDataId":61},
               {"id":5,"category":10,"normaValue":13,"normaIndex":0,"bonusDataId":62},
               {"id":6,"category":51,"normaValue":3.6,"normaIndex":3,"bonusDataId":61},
               {"id":7,"category":51,"normaValue":8.64,"normaIndex":4,"bonusDataId":62}])";
  }
  std::string BonusSheet() const { return R"([{"id":61,"category":7,"value":5},{"id":62,"category":7,"value":10}])"; }

  void SetUp() override {
    HeadlessScreen::SetUp();
    disk.Open({{"AchievementData", AchievementSheet()}, {"BonusData", BonusSheet()}});
    GameDataManager::Reset();
    LocalCacheManager::Clear();
    DialogManager::ResetAll();
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    start = PackedDateTime::ToUtc(GameDataManager::GameData().beginPlayTime);
    MakeScene();
  }
  // A fresh screen of that size with the persistent services and the goals on it.
  void Reopen(int width, int height) {
    Open(width, height);
    MakeScene();
  }
  void MakeScene() {
    auto* persistent = platform::GameObject::Create("DontDestroyObject");
    persistent->AddComponent<LanguageManager>();
    persistent->AddComponent<BackButtonManager>();
    platform::DontDestroyOnLoad(persistent);
    MakeGoals();
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    PackedDateTime::SetClock({});
    LanguageManager::SetRunLanguage(std::nullopt);
    DialogManager::ResetAll();
    LocalCacheManager::Clear();
    GameDataManager::Reset();
    disk.Close();
  }
  void WriteSheet(const std::string& name, const std::string& json) const { disk.Write(name, json); }
  // The managers as the main scene makes them; `steps` records what the achievements ask of the scene.
  void MakeGoals() {
    statistics = platform::GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
    achievements = platform::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    statistics->achievementManager = achievements;
    achievements->links.setNotification = [this] { steps.push_back("badge"); };
    achievements->links.resetNotification = [this] { steps.push_back("badge off"); };
    achievements->links.bonusPresent = [this](int bonusDataId) {
      const auto& taken = GameDataManager::GameData().receivedAchievementIdList;
      steps.push_back("bonus " + std::to_string(bonusDataId) +
                      (taken.empty() ? "" : " after taking " + std::to_string(taken.back())));
    };
    achievements->links.saveData = [this] {
      steps.push_back("save");
      GameDataManager::SaveGameData();
    };
  }
  int Badges() const { return static_cast<int>(std::count(steps.begin(), steps.end(), "badge")); }
  // The clock `seconds` after the record's first start.
  void ClockAt(double seconds) {
    PackedDateTime::SetClock([at = start + std::chrono::duration_cast<PackedDateTime::Ticks>(
                                               std::chrono::duration<double>(seconds))] { return at; });
  }

  StatisticsManager* statistics = nullptr;
  AchievementManager* achievements = nullptr;
  std::vector<std::string> steps;
  PackedDateTime::UtcTime start;

  SheetsOnDisk disk;
};

}  // namespace qv::testing
