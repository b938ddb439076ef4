/*
 * Gives each test a private data folder, enciphered master-data sheets and recorders around the
 * static save classes. SetUp points the application at the folder, resets the stores, writes the
 * sheets, and only then installs the sheet manager, the formulas and the two failure handlers.
 * What the save code reports collects in loadFailures, saveFailures and events for a test to
 * examine. TearDown takes the hooks out again, because the classes that hold them are static and
 * outlive the fixture.
 */
#pragma once
// A fresh data folder, empty store caches, small master-data sheets, recording hooks and simple formulas for
// each test of the save manager.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/DataWarnings.h"
#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/ReincarnationRules.h"
#include "core/save/VorelStorageManager.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/scene/Application.h"

class SaveManagerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for tests within one process. A folder left by an earlier process with the same id is
    // removed before use.
    folder = std::filesystem::temp_directory_path() /
             ("qv-savemanager-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Data");
    qv::platform::Application::SetPersistentDataPath(folder);
    // Must follow the path change, so that the stores read again from the new folder and not from
    // the previous test's.
    ResetCaches();

    WriteSheet("DownloadDate", "2024-06-01");
    WriteSheet("ReincarnationAccessoryData",
               R"([{"id":1,"powerUpCategory":7,"lvUpRate":1,"lvMagnification":1},
                   {"id":2,"powerUpCategory":8,"lvUpRate":1,"lvMagnification":1}])");
    WriteSheet("CompanionData", R"([{"id":1},{"id":2}])");
    // Companion 1 has two evolution rows, at levels 10 and 50, and companion 2 has one at level
    // 10, so tests can tell rows of different companions and levels apart.
    WriteSheet("CompanionEvolutionData", R"([{"id":11,"companionId":1,"level":10},
                                              {"id":12,"companionId":1,"level":50},
                                              {"id":21,"companionId":2,"level":10}])");
    sheets = std::make_unique<qv::SpreadsheetDataManager>(folder / "Data", bundles);
    qv::GameDataManager::SetSheets(sheets.get());

    qv::ReincarnationFormulas formulas;
    formulas.ReincarnationAccessoryGachaCost = [](int count) { return qv::InfiniteFloat(float(count + 1), 0); };
    // 10 per level of each of the upCount levels from `level`.
    formulas.ReincarnationAccessoryCost = [](int, float, float, int level, int upCount) {
      // Level 3 with upCount 2 costs 10*3 + 10*4 = 70. An upCount of 0 or less is charged as one
      // level, so level 3 then costs 30.
      float sum = 0;
      for (int k = level; k < level + std::max(upCount, 1); ++k) sum += 10.0f * float(k);
      return qv::InfiniteFloat(sum, 0);
    };
    formulas.StageSkipCount = [] { return 0; };
    // Integer division: stage 57 gives 5, and stages below 10 give 0.
    formulas.StageSkipCountByUpgrade = [](int stage, int, int) { return stage / 10; };
    formulas.SkipPointAfterReincarnationCount = [](int stage) { return qv::InfiniteFloat(100.0f * float(stage), 0); };
    formulas.PointAfterReincarnationCount = [] { return qv::InfiniteFloat(5.0f, 0); };
    formulas.ReincarnationPoint = [](int stage, int) { return qv::InfiniteFloat(float(stage), 0); };
    qv::ReincarnationFormulas::Install(formulas);

    // The start-over callback is kept and not run, so a test can check the state after a failed
    // load first and then call startOver itself.
    qv::GameDataManager::SetLoadFailedHandler(
        [this](const qv::GameDataManager::LoadFailure& failure, std::function<void()> startOver) {
          loadFailures.push_back(failure);
          this->startOver = std::move(startOver);
        });
    qv::GameDataManager::SetSaveFailedHandler([this](std::exception_ptr main, std::exception_ptr backup) {
      saveFailures.push_back({qv::ErrorText(main), qv::ErrorText(backup)});
    });
  }

  // The handlers capture this fixture and the sheets pointer refers to its member, so all are
  // withdrawn before the fixture is destroyed. The caches are dropped before the folder they were
  // read from goes.
  void TearDown() override {
    qv::GameDataManager::SetLoadFailedHandler({});
    qv::GameDataManager::SetSaveFailedHandler({});
    qv::GameDataManager::SetSheets(nullptr);
    qv::ReincarnationFormulas::Install({});
    ResetCaches();
    std::filesystem::remove_all(folder);
  }

  static void ResetCaches() {
    qv::GameDataManager::Reset();
    qv::VorelStorageManager::Reset();
    qv::DataManager::Reset();
    qv::platform::PlayerPrefs::Reload();
  }

  void WriteSheet(const std::string& name, const std::string& json) {
    qv::platform::WriteFileAtomically(folder / "Data" / (name + ".txt"), qv::TextCipher::Encipher(json));
  }

  // The data-load warnings sent so far, as their state texts.
  std::vector<std::string> LoadWarnings() const {
    std::vector<std::string> states;
    for (const auto& event : events) {
      if (event.name == qv::DataWarnings::LoadWarningEvent) states.push_back(event.state);
    }
    return states;
  }
  std::vector<std::string> SaveWarnings() const {
    std::vector<std::string> states;
    for (const auto& event : events) {
      if (event.name == qv::DataWarnings::SaveWarningEvent) states.push_back(event.state);
    }
    return states;
  }

  std::filesystem::path folder;
  qv::platform::AssetBundles bundles{""};
  std::unique_ptr<qv::SpreadsheetDataManager> sheets;
  std::vector<qv::DataWarningEvent> events;
  // Declared after events, so it is destroyed first and its callback can't reach a vector that is
  // already gone. It is in place before SetUp runs.
  qv::ScopedDataWarningSender sender{[this](const qv::DataWarningEvent& e) { events.push_back(e); }};
  std::vector<qv::GameDataManager::LoadFailure> loadFailures;
  std::function<void()> startOver;
  // Each pair holds the error text of the main save first, then that of the backup.
  std::vector<std::pair<std::string, std::string>> saveFailures;
};
