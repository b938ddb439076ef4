#pragma once
// A run of the real program, headless with the autoplay and seed 7, in a fresh data folder of its own under the
// temporary folder; the screenshot of each run's last frame goes to the test work folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/App.h"
#include "core/save/GameDataManager.h"
#include "core/save/VorelStorageManager.h"

namespace qv::testing {

class AppRunFixture : public ::testing::Test {
 protected:
  explicit AppRunFixture(std::string folderPrefix) : prefix(std::move(folderPrefix)) {}
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    options.headless = true;
    options.autoplay = true;
    options.seed = 7;
    options.dataDir = (folder / "data").string();
  }
  void TearDown() override {
    GameDataManager::Reset();
    VorelStorageManager::Reset();
    std::filesystem::remove_all(folder);
  }
  void Run(double seconds, const std::string& shot) {
    options.seconds = seconds;
    options.screenshot = (std::filesystem::path(QV_TEST_WORK_DIR) / shot).string();
    std::ostringstream out, err;
    EXPECT_EQ(app::Run(options, out, err), 0) << err.str();
  }

  std::string prefix;
  std::filesystem::path folder;
  app::Options options;
};

}  // namespace qv::testing
