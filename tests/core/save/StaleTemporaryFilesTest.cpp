// Every file the game writes atomically: what a write killed before its rename left behind goes when the file's
// owner starts, and a temporary file of a writer that still runs stays.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/SaveManagerFixture.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/Notifications.h"

using namespace qv;
namespace fs = std::filesystem;

namespace {

struct OwnerCase {
  const char* name;
  const char* file;  // in the data folder
  std::function<void()> start;
};

const OwnerCase kOwners[] = {
    {"PlayerPrefs", "playerprefs.txt",
     [] {
       platform::PlayerPrefs::Reload();
       platform::PlayerPrefs::HasKey("any");
     }},
    {"Notifications", "Notifications.json", [] { platform::Notifications::Local(); }},
    {"AssetCacheList", "AssetBundleCache/AssetBundleList.json",
     [] {
       platform::AssetBundles bundles{""};
       bundles.Lists();
     }},
    {"StoreFile", "Main_Data.vorel",
     [] {
       VorelStorageManager::Reset();
       VorelStorageManager::Exists(VorelStorageFilename::Main_Data, "any");
     }},
    {"OldestStoreFile", "SaveData.json",
     [] {
       DataManager::Reset();
       DataManager::Exists("any");
     }},
};

class StaleTemporaryFiles : public SaveManagerFixture, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(StaleTemporaryFiles, AreRemovedWhenTheFileIsFirstUsed) {
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);  // its pid now names no process

  const fs::path file = folder / GetParam().file;
  fs::create_directories(file.parent_path());
  const auto temp = [&](long pid) {
    return file.parent_path() / fmt::format(".{}.tmp-{}", file.filename().string(), pid);
  };
  const fs::path stale = temp(ended);
  const fs::path running = temp(::getppid());
  std::ofstream(stale) << "half a write";
  std::ofstream(running) << "a write under way";

  GetParam().start();
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running));
}

INSTANTIATE_TEST_SUITE_P(Owners, StaleTemporaryFiles, ::testing::ValuesIn(kOwners),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
