// The store files as they lie on the disk: a damaged main file raises only StorageError (and is set aside), a
// damaged settings file reads as empty, and a file that reads is written back to the same entries. The same
// bytes as the oldest generation's file and as the player preferences: read without an error, still writable.

#include "FuzzWorld.h"

using namespace qv;

namespace {

void Check(VorelStorageFilename file) {
  std::vector<VorelStorageManager::DataSet> list;
  try {
    list = VorelStorageManager::GetDataSetList(file);
    for (const auto& set : list) {
      // Each value reads as some type or raises the store's error.
      try {
        (void)VorelStorageManager::Load<std::string>(file, set.tag);
      } catch (const StorageError&) {
      }
      try {
        (void)VorelStorageManager::Load<int>(file, set.tag);
      } catch (const StorageError&) {
      }
    }
  } catch (const StorageError&) {
    FUZZ_CHECK(file != VorelStorageFilename::Settings_Data);  // damaged settings read as defaults
    return;
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  try {
    VorelStorageManager::SaveList(file, list);
  } catch (const StorageError&) {
    return;  // an entry the file text cannot hold again (not UTF-8): refused, the file is unchanged
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  VorelStorageManager::Reset();
  try {
    FUZZ_CHECK(VorelStorageManager::GetDataSetList(file) == list);
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& world = fuzz::FuzzWorld::Get();
  for (auto file : {VorelStorageFilename::Main_Data, VorelStorageFilename::Settings_Data}) {
    world.ClearStore();
    platform::WriteFileAtomically(VorelStorageManager::ToPath(file), fuzz::Text(data, size));
    Check(file);
  }
  // The oldest generation's file: damaged, it reads as empty and is set aside; either way it takes a new value.
  world.ClearStore();
  platform::WriteFileAtomically(world.Folder() / "SaveData.json", fuzz::Text(data, size));
  try {
    (void)DataManager::Exists("GameData");
    DataManager::Save("Fuzz", 7);
    DataManager::Reset();
    FUZZ_CHECK(DataManager::Load<int>("Fuzz") == 7);
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  // The player preferences: malformed lines are skipped, the rest is kept through a save.
  world.ClearStore();
  platform::WriteFileAtomically(world.Folder() / "playerprefs.txt", fuzz::Text(data, size));
  try {
    platform::PlayerPrefs::Reload();
    const std::string before = platform::PlayerPrefs::GetString("Main_Data?tag=GameData");
    platform::PlayerPrefs::SetString("Fuzz", "tab\there");
    FUZZ_CHECK(platform::PlayerPrefs::Save());
    platform::PlayerPrefs::Reload();
    FUZZ_CHECK(platform::PlayerPrefs::GetString("Fuzz") == "tab\there");
    FUZZ_CHECK(platform::PlayerPrefs::GetString("Main_Data?tag=GameData") == before);
  } catch (const std::exception& e) {
    fuzz::Unexpected(e.what());
  }
  return 0;
}
