#pragma once
// What every fuzz harness shares: a data folder of its own for the process, small sheets of our own, the game's
// formulas, a silent log, and the promise checks (FUZZ_CHECK aborts, so the fuzzer keeps the input).

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/scene/Application.h"
#include "rules/InstallGameRules.h"

#define FUZZ_CHECK(condition)                                                                     \
  do {                                                                                            \
    if (!(condition)) {                                                                           \
      std::fprintf(stderr, "fuzz promise broken at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                               \
    }                                                                                             \
  } while (false)

namespace qv::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Aborts with the message of an exception no reader promised to raise.
[[noreturn]] inline void Unexpected(const char* what) {
  std::fprintf(stderr, "fuzz promise broken: an undocumented error escaped: %s\n", what);
  std::abort();
}

// The save text of an XML input (one that starts with '<'), else the input as it is.
inline std::string AsTransferText(std::string_view input) {
  if (input.starts_with('<')) return TextCipher::Encipher(input);
  return std::string(input);
}

class FuzzWorld {
 public:
  static FuzzWorld& Get() {
    static FuzzWorld world;
    return world;
  }

  const std::filesystem::path& Folder() const { return folder_; }

  // Forgets every cache and every stored file, keeping the sheets.
  void ClearStore() {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().filename() != "Data") std::filesystem::remove_all(entry.path());
    }
    ResetCaches();
  }
  static void ResetCaches() {
    GameDataManager::Reset();
    VorelStorageManager::Reset();
    DataManager::Reset();
    platform::PlayerPrefs::Reload();
  }

 private:
  FuzzWorld() {
    platform::Log::SetConsoleEnabled(false);
    folder_ = std::filesystem::temp_directory_path() / ("qv-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Data");
    platform::Application::SetPersistentDataPath(folder_);
    WriteSheet("DownloadDate", "2024-06-01");
    WriteSheet("ReincarnationAccessoryData",
               R"([{"id":1,"powerUpCategory":7,"lvUpRate":1,"lvMagnification":1},
                   {"id":2,"powerUpCategory":8,"lvUpRate":2.5,"lvMagnification":5,"levelLimit":20},
                   {"id":3,"powerUpCategory":9,"lvUpRate":1,"lvMagnification":3}])");
    WriteSheet("CompanionData", R"([{"id":1},{"id":2}])");
    WriteSheet("CompanionEvolutionData", R"([{"id":11,"companionId":1,"level":10},
                                              {"id":12,"companionId":1,"level":50},
                                              {"id":21,"companionId":2,"level":10}])");
    sheets_ = std::make_unique<SpreadsheetDataManager>(folder_ / "Data", bundles_);
    GameDataManager::SetSheets(sheets_.get());
    InstallGameRules();
    GameDataManager::SetLoadFailedHandler([](const GameDataManager::LoadFailure&, std::function<void()>) {});
    GameDataManager::SetSaveFailedHandler([](std::exception_ptr, std::exception_ptr) {});
    std::atexit([] { std::filesystem::remove_all(Get().folder_); });
  }
  void WriteSheet(const std::string& name, const std::string& json) {
    platform::WriteFileAtomically(folder_ / "Data" / (name + ".txt"), TextCipher::Encipher(json));
  }

  std::filesystem::path folder_;
  platform::AssetBundles bundles_{""};
  std::unique_ptr<SpreadsheetDataManager> sheets_;
};

}  // namespace qv::fuzz
