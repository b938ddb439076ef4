#pragma once
// The two storage generations that came before the store files. Every value the game loads is looked up in the
// current store first and then here.
//
// StorageManager (previous generation) has no reader for its package's format, so its lookups read as absent;
// its player-preference copies and raw file texts still work. DataManager (oldest generation) is a small writable
// store of typed values by identifier "{file}?tag={tag}", one JSON file per file name in the data folder; it still
// holds the display rate "SavedRate".

#include <functional>
#include <string>
#include <string_view>

#include "core/save/VorelStorageManager.h"

namespace qv {

enum class StorageFilename { MainData = 0, SettingsData = 1, WalletData = 2, PurchaserData = 3 };

std::string_view ToString(StorageFilename file);

struct StorageManager {
  static bool Exists(StorageFilename file, std::string_view tag);
  // Always an error: the previous generation's values cannot be read (callers check Exists first).
  template <class T>
  static T Load(StorageFilename file, std::string_view tag) {
    FailNoReader(file, tag);
    return T{};
  }
  template <class T>
  static T LoadOrDefault(StorageFilename file, std::string_view tag, const T& defaultValue) {
    return Exists(file, tag) ? Load<T>(file, tag) : defaultValue;
  }
  static bool ExistsBackup(StorageFilename file, std::string_view tag);
  static std::string LoadBackup(StorageFilename file, std::string_view tag);
  static std::string LoadRawString(StorageFilename file);
  static void SaveRawString(StorageFilename file, std::string_view text);
  static void IsDiskFull(const StorageError& error, const std::function<std::string()>& getDiskFullMessage) {
    HandleDiskFull(error, getDiskFullMessage);
  }

 private:
  [[noreturn]] static void FailNoReader(StorageFilename file, std::string_view tag);
};

struct DataManager {
  static constexpr std::string_view defaultFilename = "SaveData";

  static bool Exists(std::string_view tag) { return Exists(defaultFilename, tag); }
  static bool Exists(std::string_view filename, std::string_view tag);

  template <class T>
  static T Load(std::string_view tag) {
    return Load<T>(defaultFilename, tag);
  }
  template <class T>
  static T Load(std::string_view filename, std::string_view tag) {
    const std::string text = LoadText(filename, tag);
    try {
      return StoreValueText::Parse<T>(text);
    } catch (const std::exception& e) {
      throw StorageError("the old store's value \"" + std::string(tag.substr(0, 40)) +
                         "\" does not read as the asked type: " + e.what());
    }
  }
  template <class T>
  static T LoadOrDefault(std::string_view tag, const T& defaultValue) {
    return LoadOrDefault<T>(defaultFilename, tag, defaultValue);
  }
  template <class T>
  static T LoadOrDefault(std::string_view filename, std::string_view tag, const T& defaultValue) {
    return Exists(filename, tag) ? Load<T>(filename, tag) : defaultValue;
  }

  template <class T>
  static void Save(std::string_view tag, const T& value) {
    Save<T>(defaultFilename, tag, value);
  }
  // A value, tag or file name the file text cannot hold (not UTF-8, a float that is not finite) raises
  // StorageError and changes nothing.
  template <class T>
  static void Save(std::string_view filename, std::string_view tag, const T& value) {
    std::string text;
    try {
      CheckText(filename);
      CheckText(tag);
      if constexpr (std::is_convertible_v<const T&, std::string_view>)
        text = StoreValueText::Write(std::string(std::string_view(value)));
      else
        text = StoreValueText::Write(value);
    } catch (const std::exception& e) {
      throw StorageError("the old store's value \"" + std::string(tag.substr(0, 40)) +
                         "\" cannot be stored: " + e.what());
    }
    SaveText(filename, tag, text);
  }

  static void Remove(std::string_view tag) { Remove(defaultFilename, tag); }
  static void Remove(std::string_view filename, std::string_view tag);

  static void SaveAndBackup(std::string_view tag, const std::string& value) {
    SaveAndBackup(defaultFilename, tag, value);
  }
  static void SaveAndBackup(std::string_view filename, std::string_view tag, const std::string& value);
  static bool ExistsBackup(std::string_view tag) { return ExistsBackup(defaultFilename, tag); }
  static bool ExistsBackup(std::string_view filename, std::string_view tag);
  static std::string LoadBackup(std::string_view tag) { return LoadBackup(defaultFilename, tag); }
  static std::string LoadBackup(std::string_view filename, std::string_view tag);
  static std::string LoadBackupOrDefault(std::string_view tag, const std::string& defaultValue);

  static void IsDiskFull(const StorageError& error, const std::function<std::string()>& getDiskFullMessage) {
    HandleDiskFull(error, getDiskFullMessage);
  }

  // Raises when the text cannot be written into a file text (it is not UTF-8).
  static void CheckText(std::string_view text);

  // Forgets what was read from disk (tests, and a fresh start of the run).
  static void Reset();

 private:
  static std::string LoadText(std::string_view filename, std::string_view tag);
  static void SaveText(std::string_view filename, std::string_view tag, const std::string& valueText);
};

}  // namespace qv

namespace qv {

// The lookup every loading component repeats: the current store, else the previous generation (an error there
// falls through), else the oldest generation with the component's default.
template <class T>
T LoadFromAnyGeneration(VorelStorageFilename file, StorageFilename oldFile, std::string_view tag,
                        const T& defaultValue) {
  if (VorelStorageManager::Exists(file, tag)) return VorelStorageManager::Load<T>(file, tag);
  try {
    if (StorageManager::Exists(oldFile, tag)) return StorageManager::Load<T>(oldFile, tag);
  } catch (const std::exception&) {
  }
  return DataManager::LoadOrDefault<T>(tag, defaultValue);
}

}  // namespace qv
