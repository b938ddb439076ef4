/*
 * Gives access to the data of two older storage generations: raw files and preference copies for
 * the previous one, JSON files and preference copies for the oldest. A JSON file is read on first
 * use and then served from memory; a change edits the map in memory and rewrites the whole file. A
 * JSON file that cannot be read is set aside, or blocked from writing when that fails too. File
 * errors from the platform layer reach callers of the raw and JSON writes as StorageError.
 */
#include "core/save/OlderStorage.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"

namespace qv {

namespace {

namespace PlayerPrefs = platform::PlayerPrefs;

std::filesystem::path InDataFolder(std::string_view name) {
  return platform::Application::PersistentDataPath() / std::string(name);
}

std::string Identifier(std::string_view filename, std::string_view tag) { return BackupKey(filename, tag); }

// The oldest generation's values: identifier -> value text, one JSON object file per file name.
struct OldestStore {
  // Values stay as text here, and their type is applied only when DataManager::Load parses them.
  // Map entries do not move when others are added, so references returned by File hold until
  // Reset.
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> files;
  // Files that could not be read nor moved aside: writing them would destroy what they hold.
  std::set<std::string, std::less<>> writeBlocked;

  // The ending keeps these files apart from the raw ones of StorageManager: MainData.json here,
  // MainData there.
  static std::filesystem::path PathOf(std::string_view filename) {
    return InDataFolder(std::string(filename) + ".json");
  }

  std::map<std::string, std::string, std::less<>>& File(std::string_view filename) {
    if (auto it = files.find(filename); it != files.end()) return it->second;
    // The entry is made before the disk is read, so a file that is missing or failed counts as
    // loaded and empty, and is not tried again until Reset.
    auto& values = files[std::string(filename)];
    auto path = PathOf(filename);
    platform::RemoveStaleTemporaryFiles(path);
    std::string failure;
    try {
      if (auto text = ReadStoreFile(path)) {
        auto object = nlohmann::json::parse(*text);
        // A value that is not a JSON string throws here, and the whole file is then treated as
        // unreadable.
        for (auto& [key, value] : object.items()) values[key] = value.get<std::string>();
      }
    } catch (const std::exception& e) {
      failure = e.what();
    }
    if (failure.empty()) return values;
    // Drops the pairs read before the failure, so half a file does not pass for a whole one.
    values.clear();
    try {
      // Moving the file away keeps its contents, and the next Write can start a new file under the
      // old name.
      auto aside = platform::SetFileAside(path);
      platform::Log::Error("old store file {} could not be read ({}); it was set aside as {}", path.string(), failure,
                           aside.string());
    } catch (const std::exception& moveError) {
      writeBlocked.insert(std::string(filename));
      platform::Log::Error("old store file {} could not be read ({}) nor set aside ({}); it will not be overwritten",
                           path.string(), failure, moveError.what());
    }
    return values;
  }

  void Write(std::string_view filename) {
    nlohmann::json object = nlohmann::json::object();
    for (auto& [key, value] : File(filename)) object[key] = value;
    // Tested only after the call to File above, since that call may be the one that first reads
    // the file and blocks it.
    if (writeBlocked.count(filename))
      throw StorageError(fmt::format("refusing to overwrite {}: it could not be read and still holds its old values",
                                     PathOf(filename).string()));
    try {
      platform::WriteFileAtomically(PathOf(filename), object.dump());
    } catch (const platform::FileError& e) {
      throw StorageError(e.what(), e.ErrorNumber());
    }
  }
};

// Read afresh by every launch (and every test).
OldestStore& Oldest() { return platform::Engine::Current().Get<OldestStore>(); }

}  // namespace

std::string_view ToString(StorageFilename file) {
  switch (file) {
    case StorageFilename::MainData:
      return "MainData";
    case StorageFilename::SettingsData:
      return "SettingsData";
    case StorageFilename::WalletData:
      return "WalletData";
    case StorageFilename::PurchaserData:
      return "PurchaserData";
  }
  // Reached only by a number cast to the enum that matches none of its names.
  throw std::invalid_argument(fmt::format("unknown old store file {}", static_cast<int>(file)));
}

// With every value absent, LoadOrDefault returns its default and does not reach Load, which would
// throw.
bool StorageManager::Exists(StorageFilename, std::string_view) { return false; }

void StorageManager::FailNoReader(StorageFilename file, std::string_view tag) {
  throw StorageError(
      fmt::format("\"{}\" of {} cannot be read: this build has no reader for that generation", tag, ToString(file)));
}

bool StorageManager::ExistsBackup(StorageFilename file, std::string_view tag) {
  return PlayerPrefs::HasKey(BackupKey(ToString(file), tag));
}

std::string StorageManager::LoadBackup(StorageFilename file, std::string_view tag) {
  // A missing copy reads as an empty text, just like a stored empty one; ExistsBackup tells them
  // apart.
  return PlayerPrefs::GetString(BackupKey(ToString(file), tag), "");
}

std::string StorageManager::LoadRawString(StorageFilename file) {
  try {
    return platform::ReadFile(InDataFolder(ToString(file)));
  } catch (const platform::FileError& e) {
    throw StorageError(e.what(), e.ErrorNumber());
  }
}

void StorageManager::SaveRawString(StorageFilename file, std::string_view text) {
  try {
    const auto path = InDataFolder(ToString(file));
    platform::RemoveStaleTemporaryFiles(path);
    platform::WriteFileAtomically(path, text);
  } catch (const platform::FileError& e) {
    throw StorageError(e.what(), e.ErrorNumber());
  }
}

bool DataManager::Exists(std::string_view filename, std::string_view tag) {
  return Oldest().File(filename).count(Identifier(filename, tag)) > 0;
}

std::string DataManager::LoadText(std::string_view filename, std::string_view tag) {
  // Looking up a value may read the file from disk, and set it aside, if this is its first use.
  auto& values = Oldest().File(filename);
  auto it = values.find(Identifier(filename, tag));
  if (it == values.end())
    throw StorageError(fmt::format("no value \"{}\" in the old store", Identifier(filename, tag)));
  return it->second;
}

// The text is thrown away; only the error that dump() raises for text that is not UTF-8 matters.
// Save checks the file name and tag this way before the map changes, since one bad key would make
// every later write of that file fail.
void DataManager::CheckText(std::string_view text) { (void)nlohmann::json(std::string(text)).dump(); }

void DataManager::SaveText(std::string_view filename, std::string_view tag, const std::string& valueText) {
  // The map must change first, because Write builds the file from the map and is not handed the
  // new value.
  Oldest().File(filename)[Identifier(filename, tag)] = valueText;
  Oldest().Write(filename);
  PlayerPrefs::Save();
}

void DataManager::Remove(std::string_view filename, std::string_view tag) {
  auto& values = Oldest().File(filename);
  auto it = values.find(Identifier(filename, tag));
  // An absent tag ends here without rewriting the file.
  if (it == values.end()) return;
  values.erase(it);
  Oldest().Write(filename);
  PlayerPrefs::Save();
}

void DataManager::SaveAndBackup(std::string_view filename, std::string_view tag, const std::string& value) {
  // Like the current store: the preference copy is written even when the file write fails.
  std::exception_ptr saveError;
  try {
    Oldest().File(filename)[Identifier(filename, tag)] = StoreValueText::Write(value);
    Oldest().Write(filename);
  } catch (...) {
    // The error is held until the preference copy is saved, then thrown to the caller as it was.
    saveError = std::current_exception();
  }
  // The copy is the plain text, while the file holds what StoreValueText::Write made of it, so
  // LoadBackup returns it without parsing.
  PlayerPrefs::SetString(Identifier(filename, tag), value);
  PlayerPrefs::Save();
  if (saveError) std::rethrow_exception(saveError);
}

bool DataManager::ExistsBackup(std::string_view filename, std::string_view tag) {
  return PlayerPrefs::HasKey(Identifier(filename, tag));
}

std::string DataManager::LoadBackup(std::string_view filename, std::string_view tag) {
  return PlayerPrefs::GetString(Identifier(filename, tag), "");
}

std::string DataManager::LoadBackupOrDefault(std::string_view tag, const std::string& defaultValue) {
  // Both calls use the default file name, so only copies saved under that name are found.
  return ExistsBackup(tag) ? LoadBackup(tag) : defaultValue;
}

void DataManager::Reset() {
  // Both are cleared together: the next use reads the file again and decides afresh whether it may
  // be written.
  Oldest().files.clear();
  Oldest().writeBlocked.clear();
}

}  // namespace qv
