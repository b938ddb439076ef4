#pragma once
// Small master-data sheets written enciphered into a fresh data folder and handed to the save manager, as a
// launch reads them; closing takes them away again and removes the folder.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/StorageFixture.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/GameDataManager.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/FileIO.h"

namespace qv::testing {

struct SheetsOnDisk {
  // The sheets by name with their rows as JSON.
  void Open(const std::vector<std::pair<std::string, std::string>>& named) {
    storage.SetUp();
    std::filesystem::create_directories(storage.folder / "Data");
    for (const auto& [name, json] : named) Write(name, json);
    sheets = std::make_unique<SpreadsheetDataManager>(storage.folder / "Data", bundles);
    GameDataManager::SetSheets(sheets.get());
  }
  void Close() {
    GameDataManager::SetSheets(nullptr);
    storage.TearDown();
  }
  void Write(const std::string& name, const std::string& json) const {
    platform::WriteFileAtomically(storage.folder / "Data" / (name + ".txt"), TextCipher::Encipher(json));
  }

  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::folder;
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  platform::AssetBundles bundles{""};
  std::unique_ptr<SpreadsheetDataManager> sheets;
};

}  // namespace qv::testing
