/*
 * Runs the two older save layers, DataManager and StorageManager, against real files and
 * preferences, and checks how LoadFromAnyGeneration falls back on them when VorelStorageManager
 * has no value. Most tests save, call DataManager::Reset and load again, so that the answer comes
 * from disk and not from memory. Damage, absence and refused text each have their own outcome: a
 * default, an empty string or a StorageError.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/StorageFixture.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"

using namespace qv;

class OlderStorage : public StorageFixture {};

TEST_F(OlderStorage, SettingsComeFromTheNewestGenerationThatHoldsThem) {
  // Only the oldest generation knows this device's settings.
  DataManager::Save("LowPower", true);
  DataManager::Save("VolumeBGM", 0.25f);
  // The fallback is false, so a true result can only be the stored value. It is a lambda because
  // the same question is asked again after the current store has its own entry.
  auto lowPower = [] {
    return LoadFromAnyGeneration(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData, "LowPower", false);
  };
  EXPECT_TRUE(lowPower());
  EXPECT_EQ(
      LoadFromAnyGeneration(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData, "VolumeBGM", 1.0f),
      0.25f);
  // No generation holds this tag, so the search ends at the caller's default.
  EXPECT_EQ(LoadFromAnyGeneration(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData,
                                  "LocalNotification", true),
            true);
  EXPECT_FALSE(VorelStorageManager::Exists(VorelStorageFilename::Settings_Data));  // nothing copied on read

  // Once the current store holds a value it wins.
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, "LowPower", false);
  EXPECT_FALSE(lowPower());
}

TEST_F(OlderStorage, OldestGenerationIsAWritableStoreThatSurvivesARestart) {
  EXPECT_EQ(DataManager::LoadOrDefault("SavedRate", 1.0f), 1.0f);
  DataManager::Save("SavedRate", 0.8f);
  // With three arguments the first names the file, so this tag goes to a file of its own and not
  // to the default one that holds SavedRate.
  DataManager::Save("PurchasedData", "PurchasedNonConsumableItemIdList", "a,b");
  DataManager::Reset();
  EXPECT_EQ(DataManager::Load<float>("SavedRate"), 0.8f);
  EXPECT_EQ(DataManager::Load<std::string>("PurchasedData", "PurchasedNonConsumableItemIdList"), "a,b");
  EXPECT_FALSE(DataManager::Exists("PurchasedNonConsumableItemIdList"));  // another file name

  DataManager::Remove("absent");  // nothing happens
  DataManager::Remove("SavedRate");
  // Without this reset the next check would only show that the tag left the list in memory, not
  // that the file was rewritten.
  DataManager::Reset();
  EXPECT_FALSE(DataManager::Exists("SavedRate"));
}

TEST_F(OlderStorage, DamagedOldestFilesAreNeverOverwritten) {
  // A name so long that the set-aside name cannot be formed: the file must then stay untouched.
  const std::string unmovable(240, 'x');
  for (const std::string& name : {std::string(DataManager::defaultFilename), unmovable}) {
    // The long name makes 245 characters with its extension, which fits the usual limit of 255,
    // but leaves too little room for the set-aside mark and what follows it.
    const auto path = folder / (name + ".json");
    { std::ofstream(path) << "{\"SaveData?tag=GameData\": \"old rec"; }
    platform::LogCapture capture;
    // Damage in this generation does not raise on reading: the tag counts as absent and one error
    // is logged.
    EXPECT_FALSE(DataManager::Exists(name, "GameData")) << name;
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error).size(), 1u) << name;
    if (name == unmovable) {
      // Saving would replace the only copy of the damaged text, so it is refused while that text
      // cannot be moved away.
      EXPECT_THROW(DataManager::Save(name, "SavedRate", 0.8f), StorageError);
      EXPECT_EQ(platform::ReadFile(path), "{\"SaveData?tag=GameData\": \"old rec");
    } else {
      DataManager::Save(name, "SavedRate", 0.8f);
      DataManager::Reset();
      EXPECT_EQ(DataManager::Load<float>(name, "SavedRate"), 0.8f);
    }
  }
  int setAside = 0;
  for (auto& entry : std::filesystem::directory_iterator(folder))
    setAside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
  // Only the file with the default name could be moved, so one copy is expected from two damaged
  // files.
  EXPECT_EQ(setAside, 1);
}

TEST_F(OlderStorage, BackupsUseTheirGenerationsKeysAndAbsentOnesAreEmpty) {
  EXPECT_EQ(DataManager::LoadBackup("GameData"), "");
  EXPECT_EQ(StorageManager::LoadBackup(StorageFilename::MainData, "GameData"), "");
  EXPECT_EQ(DataManager::LoadBackupOrDefault("GameData", "none"), "none");

  DataManager::SaveAndBackup("GameData", "old record");
  // The backup key joins file name and tag, and the name differs by generation: SaveData here,
  // MainData for StorageManager below.
  EXPECT_EQ(platform::PlayerPrefs::GetString("SaveData?tag=GameData", ""), "old record");
  EXPECT_EQ(DataManager::Load<std::string>("GameData"), "old record");
  platform::PlayerPrefs::SetString("MainData?tag=GameData", "previous record");
  EXPECT_TRUE(StorageManager::ExistsBackup(StorageFilename::MainData, "GameData"));
  EXPECT_EQ(StorageManager::LoadBackup(StorageFilename::MainData, "GameData"), "previous record");

  // The previous generation's own files have no reader here: they read as absent.
  EXPECT_FALSE(StorageManager::Exists(StorageFilename::MainData, "GameData"));
  EXPECT_EQ(StorageManager::LoadOrDefault(StorageFilename::SettingsData, "LowPower", true), true);
  // An absent tag raises here because Load has no default to give back, unlike LoadOrDefault
  // above.
  EXPECT_THROW(StorageManager::Load<std::string>(StorageFilename::MainData, "GameData"), StorageError);
  EXPECT_THROW(StorageManager::LoadRawString(StorageFilename::WalletData), StorageError);
  StorageManager::SaveRawString(StorageFilename::WalletData, "raw");
  EXPECT_EQ(StorageManager::LoadRawString(StorageFilename::WalletData), "raw");
}

TEST_F(OlderStorage, AnOldestValueOrTagThatIsNotUtf8RaisesAStoreErrorAndChangesNothing) {
  DataManager::Save<std::string>("GameData", "kept");
  // A lone \xb7 is a continuation byte with no lead byte before it. The space ends the hex escape,
  // which would otherwise take in the b of "broken".
  EXPECT_THROW(DataManager::Save<std::string>("GameData", "\xb7 broken"), StorageError);
  // \xc3 opens a two-byte character that the end of the string cuts off.
  EXPECT_THROW(DataManager::Save(std::string("tag \xc3"), 1), StorageError);
  EXPECT_THROW(DataManager::Save(std::string("file \xc3"), "Tag", 1), StorageError);
  EXPECT_THROW(DataManager::Load<int>("GameData"), StorageError);  // a string read as another type
  DataManager::Save("Other", 2);                                   // the store goes on working
  // Saving "Other" wrote the list out again, so a refused value that had slipped into memory would
  // show up in the file now.
  DataManager::Reset();
  EXPECT_EQ(DataManager::Load<std::string>("GameData"), "kept");
  EXPECT_EQ(DataManager::Load<int>("Other"), 2);
}
