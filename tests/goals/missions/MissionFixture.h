#pragma once
// A headless screen with an empty data folder, a small mission and bonus sheet of the test's own, a fresh save
// record and power-up registry, and a mission manager on a clock and generator the test sets, whose links record
// what they are asked.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/StorageFixture.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "goals/missions/MissionManager.h"
#include "goals/missions/MissionRules.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogManager.h"
#include "rules/GameLogic.h"
#include "support/SheetsOnDisk.h"

namespace qv::testing {

class MissionFixture : public platform::testing::HeadlessScreen {
 protected:
  static constexpr double kHour = 3600;
  static constexpr double kInterval = 6 * kHour;

  // The sheets' rows as JSON; a test may change them before SetUp writes them.
  virtual std::string MissionSheet() const {
    return R"([{"ratio":10,"id":1,"category":1,"normaCount":10,"bonusDataId":61,"clearStageMin":0,"clearStageMax":0},
               {"ratio":10,"id":2,"category":2,"normaCount":5,"bonusDataId":1,"clearStageMin":0,"clearStageMax":0},
               {"ratio":10,"id":3,"category":11,"normaCount":600,"bonusDataId":61,"clearStageMin":0,"clearStageMax":0},
               {"ratio":10,"id":4,"category":1,"normaCount":100,"bonusDataId":62,"clearStageMin":0,"clearStageMax":0},
               {"ratio":10,"id":5,"category":3,"normaCount":2,"bonusDataId":61,"clearStageMin":0,"clearStageMax":0}])";
  }
  virtual std::string BonusSheet() const {
    return R"([{"id":1,"category":1,"value":2},{"id":61,"category":7,"value":5},{"id":62,"category":7,"value":10}])";
  }

  void SetUp() override {
    HeadlessScreen::SetUp();
    disk.Open({{"MissionData", MissionSheet()}, {"BonusData", BonusSheet()}});
    GameDataManager::Reset();
    LocalCacheManager::Clear();
    DialogManager::ResetAll();
    GameLogic::AllReset();
    now = PackedDateTime::FromUtc(std::chrono::sys_days{std::chrono::year{2026} / 6 / 1});
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    DialogManager::ResetAll();
    LocalCacheManager::Clear();
    GameLogic::AllReset();
    GameDataManager::Reset();
    disk.Close();
  }
  void WriteSheet(const std::string& name, const std::string& json) const { disk.Write(name, json); }

  // The manager on the test's clock and a seeded generator; its first frame's catch-up has not run yet.
  MissionManager* MakeManager(std::uint64_t seed = 7) {
    auto* object = platform::GameObject::Create("MissionManager");
    auto* manager = object->AddComponent<MissionManager>();
    manager->random = std::make_unique<platform::Xoshiro256>(seed);
    manager->utcNow = [this] { return now; };
    manager->links.setMissionNotification = [this] { ++badgesRaised; };
    manager->links.resetMissionNotification = [this] { ++badgesCleared; };
    manager->links.bonusPresent = [this](int bonusDataId, MissionLinks::Action granted) {
      events.push_back("present " + std::to_string(bonusDataId));
      granted();
    };
    manager->links.saveData = [this] {
      events.push_back("save");
      saved.push_back(Ids());
    };
    return manager;
  }

  static GameData& Record() { return GameDataManager::GameData(); }
  // The save record's mission map as (id, count) pairs, placeholder included.
  static std::vector<std::pair<int, int>> Map() {
    return {Record().missionDictionary.begin(), Record().missionDictionary.end()};
  }
  // The active missions' ids in map order.
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const auto& [id, count] : Record().missionDictionary)
      if (id != MissionRules::PlaceholderId) ids.push_back(id);
    return ids;
  }
  // Makes the missions active with their counts, after the placeholder.
  static void SetActive(const std::vector<std::pair<int, int>>& missions) {
    auto& map = Record().missionDictionary;
    map.clear();
    map.Add(MissionRules::PlaceholderId, -1);
    for (const auto& [id, count] : missions) map.Add(id, count);
  }
  std::int64_t Later(double seconds) const { return MissionRules::AddSeconds(now, seconds); }
  // One frame of `seconds` of game time, with the test's clock moved on as far.
  void Pass(double seconds) {
    platform::Time::SetMaximumDeltaTime(static_cast<float>(seconds) + 1);
    now = Later(seconds);
    platform::PlayerLoop::StepFrames(1, seconds);
  }

  SheetsOnDisk disk;
  std::int64_t now = 0;
  int badgesRaised = 0;
  int badgesCleared = 0;
  std::vector<std::string> events;
  std::vector<std::vector<int>> saved;  // the active ids at each save
};

}  // namespace qv::testing
