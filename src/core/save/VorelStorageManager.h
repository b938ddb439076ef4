#pragma once
// The key/value store through which the game persists everything it keeps between runs.
//
// A value is addressed by one of four files and a tag. Each file is a small JSON text in the data folder, read
// whole into memory on first use and rewritten whole (atomically) on every save. String values can also be copied
// into the player preferences as a backup that survives a damaged file.
//
// A file that cannot be read is renamed to "<file>.corrupt-<UTC time>" before anything can overwrite it, and the
// error names both paths; the damaged text is never lost to the next save.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/StoreValueText.h"
#include "platform/io/SaveWriter.h"

namespace qv {

enum class VorelStorageFilename { Main_Data = 0, Settings_Data = 1, Wallet_Data = 2, Purchaser_Data = 3 };

std::string_view ToString(VorelStorageFilename file);

// A failure of the store: reading or writing a file, or a value that is missing or of another type.
// `resultCode` is the operating system's error number for I/O failures, 0 otherwise.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& message, int resultCode = 0)
      : std::runtime_error(message), resultCode_(resultCode) {}
  int ResultCode() const { return resultCode_; }

 private:
  int resultCode_;
};

// Whether an error's result code means a full disk: the low 16 bits are 112 (disk full) or 39 (handle disk
// full), or the code is Linux's ENOSPC or EDQUOT.
bool IsDiskFullCode(int resultCode);

// Shows the device's alert for a full disk (title: the error's message, body: getDiskFullMessage()), or raises
// the error again when it is anything else.
void HandleDiskFull(const StorageError& error, const std::function<std::string()>& getDiskFullMessage);

struct VorelStorageManager {
  static constexpr std::string_view FileExtension = ".vorel";

  // One entry of a file.
  struct DataSet {
    std::string tag;
    std::string data;  // the value text, {"target":[value]}

    template <class T>
    T Load() const {
      return StoreValueText::Parse<T>(data);
    }
    template <class T>
    void Save(std::string_view newTag, const T& value) {
      tag = newTag;
      data = StoreValueText::Write(value);
    }
    template <class T>
    static DataSet CreateInstance(std::string_view tag, const T& value) {
      DataSet set;
      set.Save(tag, value);
      return set;
    }
    bool operator==(const DataSet&) const = default;
  };

  static std::string ToPath(VorelStorageFilename file);
  static bool Exists(VorelStorageFilename file);
  static bool Exists(VorelStorageFilename file, std::string_view tag);

  template <class T>
  static T Load(VorelStorageFilename file, std::string_view tag) {
    const DataSet& set = LoadDataSet(file, tag);
    try {
      return set.Load<T>();
    } catch (const std::exception& e) {
      throw StorageError("the value of \"" + std::string(tag) + "\" in " + ToPath(file) +
                         " does not read as the asked type: " + e.what());
    }
  }
  template <class T>
  static T LoadOrDefault(VorelStorageFilename file, std::string_view tag, const T& defaultValue) {
    return Exists(file, tag) ? Load<T>(file, tag) : defaultValue;
  }
  // A value or tag the file text cannot hold (a string that is not UTF-8, a float that is not finite) raises
  // StorageError and leaves the file as it was.
  template <class T>
  static void Save(VorelStorageFilename file, std::string_view tag, const T& value) {
    DataSet set;
    try {
      CheckTag(tag);
      if constexpr (std::is_convertible_v<const T&, std::string_view>)
        set = DataSet::CreateInstance(tag, std::string(std::string_view(value)));
      else
        set = DataSet::CreateInstance(tag, value);
    } catch (const StorageError&) {
      throw;
    } catch (const std::exception& e) {
      throw StorageError("the value of \"" + std::string(tag.substr(0, 40)) + "\" for " + ToPath(file) +
                         " cannot be stored: " + e.what());
    }
    SaveDataSet(file, std::move(set));
  }
  static void Remove(VorelStorageFilename file, std::string_view tag);

  static void SaveBackup(VorelStorageFilename file, std::string_view tag, const std::string& value);
  static bool ExistsBackup(VorelStorageFilename file, std::string_view tag);
  static std::string LoadBackup(VorelStorageFilename file, std::string_view tag);
  // What Save and SaveBackup of a string would write, for a save written later (platform::SaveWriter): the cached
  // entries and preferences are set now, raising as Save does when the value cannot be stored or the file must
  // not be overwritten.
  static platform::SaveWriter::File SaveLater(VorelStorageFilename file, std::string_view tag,
                                              const std::string& value);
  static platform::SaveWriter::File SaveBackupLater(VorelStorageFilename file, std::string_view tag,
                                                    const std::string& value);
  // Save, then the preference backup in any case; a failure of the save is raised after the backup is written.
  static void SaveAndBackup(VorelStorageFilename file, std::string_view tag, const std::string& value);

  static std::string LoadRawString(VorelStorageFilename file);
  static void SaveRawString(VorelStorageFilename file, std::string_view text);
  static void Reset();

  static void IsDiskFull(const StorageError& error, const std::function<std::string()>& getDiskFullMessage) {
    HandleDiskFull(error, getDiskFullMessage);
  }

  // Helpers behind the operations above.
  // Raises when the tag cannot be written into a file text (it is not UTF-8).
  static void CheckTag(std::string_view tag);
  static std::vector<DataSet>& GetDataSetList(VorelStorageFilename file);
  static void SaveList(VorelStorageFilename file, const std::vector<DataSet>& list);
  static const DataSet& LoadDataSet(VorelStorageFilename file, std::string_view tag);
  static bool ExistsDataSet(VorelStorageFilename file, std::string_view tag);

 private:
  static void SaveDataSet(VorelStorageFilename file, DataSet set);
};

// The text of a whole store file and back; DeserializeDataSets throws on malformed text.
std::string SerializeDataSets(const std::vector<VorelStorageManager::DataSet>& list);
std::vector<VorelStorageManager::DataSet> DeserializeDataSets(std::string_view text);

// The whole text of a store file, or nothing when there is no such file; throws when the file can be neither
// read nor ruled out.
std::optional<std::string> ReadStoreFile(const std::filesystem::path& path);

// The player-preference key of a backup: "{0}?tag={1}".
std::string BackupKey(std::string_view fileName, std::string_view tag);

}  // namespace qv
