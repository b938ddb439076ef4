/*
 * Keeps each store file in memory as a list of tag and text entries and writes the whole list back
 * whenever an entry changes. Entry reads and writes go through GetDataSetList, which loads a file
 * on first use, caches the list and decides what happens when the file does not read. A save puts
 * its entry into that cached list, and ListFile then turns the list into text for an immediate
 * write or for one done later. Backups take a separate path through the player preferences, and
 * the raw string functions work on the file alone, past the cache.
 */
#include "core/save/VorelStorageManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "core/device/NativeUtils.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"

namespace qv {

namespace {

using DataSet = VorelStorageManager::DataSet;
namespace PlayerPrefs = platform::PlayerPrefs;

// Lists are keyed by the file's name. Being a map, it keeps references to its lists valid while
// lists of other files are added, which GetDataSetList relies on when it hands them out. The
// transparent comparison lets a string_view be looked up without building a string.
struct StoreCache {
  std::map<std::string, std::vector<DataSet>, std::less<>> dataSetDictionary;
  // Files that could not be read nor moved aside: writing them would destroy what they hold.
  std::set<std::string, std::less<>> writeBlocked;
};

// Read afresh by every launch (and every test).
StoreCache& Cache() { return platform::Engine::Current().Get<StoreCache>(); }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The name serves as file stem, cache key and first part of the backup key, so changing one cuts
// the game off from what was saved under it.
std::string_view ToString(VorelStorageFilename file) {
  switch (file) {
    case VorelStorageFilename::Main_Data:
      return "Main_Data";
    case VorelStorageFilename::Settings_Data:
      return "Settings_Data";
    case VorelStorageFilename::Wallet_Data:
      return "Wallet_Data";
    case VorelStorageFilename::Purchaser_Data:
      return "Purchaser_Data";
  }
  throw std::invalid_argument(fmt::format("unknown store file {}", static_cast<int>(file)));
}

// For example, tag "a" of Main_Data has the key "Main_Data?tag=a".
std::string BackupKey(std::string_view fileName, std::string_view tag) {
  return fmt::format("{}?tag={}", fileName, tag);
}

// Each value is already JSON text and goes in as a string, so it ends up escaped: tag "a" holding
// 5 gives {"target":[{"tag":"a","data":"{\"target\":[5]}"}]}. Text that is not UTF-8 makes dump
// throw.
std::string SerializeDataSets(const std::vector<DataSet>& list) {
  // Field order matters to the file text (tag before data), so an ordered JSON object rather than a row table.
  nlohmann::ordered_json target = nlohmann::ordered_json::array();
  for (const auto& set : list) {
    nlohmann::ordered_json entry;
    entry["tag"] = set.tag;
    entry["data"] = set.data;
    target.push_back(std::move(entry));
  }
  nlohmann::ordered_json wrapper;
  wrapper["target"] = std::move(target);
  return wrapper.dump();
}

// Throws when "target" is missing or a field is not a string. The value texts are not parsed here;
// that waits until a value is loaded as a definite type. Repeated tags are all kept, and lookups
// take the first.
std::vector<DataSet> DeserializeDataSets(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  auto wrapper = nlohmann::json::parse(text);
  std::vector<DataSet> list;
  const auto& target = wrapper.at("target");
  if (!target.is_array()) throw std::invalid_argument("\"target\" is not a list");
  for (const auto& entry : target) {
    DataSet set;
    // A field the entry lacks keeps its empty default, as the list wrapper reads records.
    if (entry.contains("tag")) set.tag = entry.at("tag").get<std::string>();
    if (entry.contains("data")) set.data = entry.at("data").get<std::string>();
    list.push_back(std::move(set));
  }
  return list;
}

std::optional<std::string> ReadStoreFile(const std::filesystem::path& path) {
  std::error_code statusError;
  // This overload reports a missing file as false with the error code clear, so an empty result
  // really means that there is no file, and the caller can start with an empty list.
  const bool exists = std::filesystem::exists(path, statusError);
  // Neither readable nor known to be absent: a read failure like any other.
  if (statusError) throw StorageError(fmt::format("{}: {}", path.string(), statusError.message()), statusError.value());
  if (!exists) return std::nullopt;
  return platform::ReadFile(path);
}

// Masking lets a code that carries other bits above still match: 0x80070070 has the low 16 bits
// 0x0070, which is 112.
bool IsDiskFullCode(int resultCode) {
  auto low = static_cast<std::int16_t>(resultCode & 0xFFFF);
  return low == 112 || low == 39 || resultCode == ENOSPC || resultCode == EDQUOT;
}

// The message function is called only for a full disk. The rethrow copies the error as a plain
// StorageError, result code included.
void HandleDiskFull(const StorageError& error, const std::function<std::string()>& getDiskFullMessage) {
  if (!IsDiskFullCode(error.ResultCode())) throw error;
  NativeUtils::ShowAlert(error.what(), getDiskFullMessage());
}

std::string VorelStorageManager::ToPath(VorelStorageFilename file) {
  return (platform::Application::PersistentDataPath() / (std::string(ToString(file)) + std::string(FileExtension)))
      .string();
}

// Looks at the disk, not at the cache, so an entry set by SaveLater does not count until its file
// is written.
bool VorelStorageManager::Exists(VorelStorageFilename file) { return std::filesystem::exists(ToPath(file)); }

bool VorelStorageManager::Exists(VorelStorageFilename file, std::string_view tag) { return ExistsDataSet(file, tag); }

// The reference leads into the cache, so a caller's change to the list is part of the next save of
// that file. It stays valid until Reset.
std::vector<DataSet>& VorelStorageManager::GetDataSetList(VorelStorageFilename file) {
  auto& cache = Cache();
  auto name = ToString(file);
  if (auto it = cache.dataSetDictionary.find(name); it != cache.dataSetDictionary.end()) return it->second;

  auto path = ToPath(file);
  // The first use of a file in this run: what an earlier run left of an unfinished save goes.
  platform::RemoveStaleTemporaryFiles(path);
  std::vector<DataSet> list;
  std::string failure;
  // Input errors and malformed text both end up as a failure text. A missing file is no failure
  // and leaves the list empty.
  try {
    if (auto text = ReadStoreFile(path)) list = DeserializeDataSets(*text);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // The list is cached before the failure is dealt with, so an error is raised at most once per
  // file: the next call finds the empty list and returns it.
  auto& stored = cache.dataSetDictionary[std::string(name)];
  stored = std::move(list);
  if (failure.empty()) return stored;

  // The file counts as empty from now on; keep its text where the next save cannot reach it.
  std::string message;
  try {
    auto aside = platform::SetFileAside(path);
    message =
        fmt::format("store file {} could not be read ({}); it was set aside as {}", path, failure, aside.string());
  } catch (const std::exception& moveError) {
    // The unreadable file is still at its path, so ListFile has to refuse every save to it until
    // Reset.
    cache.writeBlocked.insert(std::string(name));
    message = fmt::format("store file {} could not be read ({}) nor set aside ({}); it will not be overwritten", path,
                          failure, moveError.what());
  }
  platform::Log::Error(message);
  // Unreadable settings are only logged, so LoadOrDefault then yields the defaults. For the other
  // files the caller gets the error.
  if (file == VorelStorageFilename::Settings_Data) return stored;
  throw StorageError(message);
}

namespace {
// The file's text of the list; raises when the file must not be overwritten.
platform::SaveWriter::File ListFile(VorelStorageFilename file, const std::vector<DataSet>& list) {
  // Both SaveList and SaveLater come through here, so the block holds for each of them. The cached
  // list has already been changed when this raises.
  auto path = VorelStorageManager::ToPath(file);
  if (Cache().writeBlocked.count(ToString(file)))
    throw StorageError(
        fmt::format("refusing to overwrite {}: it could not be read and still holds its old entries", path));
  return {path, SerializeDataSets(list)};
}

// Replaces the first entry with the same tag in place and appends a new tag at the end, so entries
// keep their order in the file.
void PutDataSet(std::vector<DataSet>& list, DataSet set) {
  auto it = std::find_if(list.begin(), list.end(), [&](const DataSet& s) { return s.tag == set.tag; });
  if (it != list.end())
    *it = std::move(set);
  else
    list.push_back(std::move(set));
}
}  // namespace

void VorelStorageManager::SaveList(VorelStorageFilename file, const std::vector<DataSet>& list) {
  // The text is complete before the write starts, so an entry that cannot be serialized leaves the
  // file untouched.
  platform::SaveWriter::File text = ListFile(file, list);
  try {
    platform::SaveWriter::WriteNow(text.path, text.content);
  } catch (const platform::FileError& e) {
    // The error number is carried over because IsDiskFullCode needs it to recognise a full disk.
    throw StorageError(e.what(), e.ErrorNumber());
  }
}

platform::SaveWriter::File VorelStorageManager::SaveLater(VorelStorageFilename file, std::string_view tag,
                                                          const std::string& value) {
  // Checked before the list is touched: a bad tag left in the cache would make each later save of
  // this file fail.
  CheckTag(tag);
  auto& list = GetDataSetList(file);
  PutDataSet(list, DataSet::CreateInstance(tag, value));
  return ListFile(file, list);
}

platform::SaveWriter::File VorelStorageManager::SaveBackupLater(VorelStorageFilename file, std::string_view tag,
                                                                const std::string& value) {
  PlayerPrefs::SetString(BackupKey(ToString(file), tag), value);
  return PlayerPrefs::SaveLater();
}

// The reference points into the cached vector, so adding or removing entries can invalidate it;
// Load uses it at once.
const DataSet& VorelStorageManager::LoadDataSet(VorelStorageFilename file, std::string_view tag) {
  auto& list = GetDataSetList(file);
  auto it = std::find_if(list.begin(), list.end(), [&](const DataSet& set) { return set.tag == tag; });
  if (it == list.end()) throw StorageError(fmt::format("no entry \"{}\" in {}", tag, ToPath(file)));
  return *it;
}

bool VorelStorageManager::ExistsDataSet(VorelStorageFilename file, std::string_view tag) {
  auto& list = GetDataSetList(file);
  return std::any_of(list.begin(), list.end(), [&](const DataSet& set) { return set.tag == tag; });
}

// Only the exception counts here: dump throws when the tag is not UTF-8, and its text is
// discarded.
void VorelStorageManager::CheckTag(std::string_view tag) { (void)nlohmann::json(std::string(tag)).dump(); }

void VorelStorageManager::SaveDataSet(VorelStorageFilename file, DataSet set) {
  auto& list = GetDataSetList(file);
  // The cache changes before the write. If the write fails, the entry stays in memory and goes out
  // with the next save of this file that succeeds.
  PutDataSet(list, std::move(set));
  SaveList(file, list);
}

void VorelStorageManager::Remove(VorelStorageFilename file, std::string_view tag) {
  auto& list = GetDataSetList(file);
  auto it = std::find_if(list.begin(), list.end(), [&](const DataSet& set) { return set.tag == tag; });
  // An unknown tag costs no write. The preference backup of a removed tag is left in place.
  if (it == list.end()) return;
  list.erase(it);
  SaveList(file, list);
}

void VorelStorageManager::SaveBackup(VorelStorageFilename file, std::string_view tag, const std::string& value) {
  PlayerPrefs::SetString(BackupKey(ToString(file), tag), value);
  if (!PlayerPrefs::Save())
    throw StorageError(fmt::format("the preference backup of \"{}\" in {} could not be written", tag, ToString(file)));
}

bool VorelStorageManager::ExistsBackup(VorelStorageFilename file, std::string_view tag) {
  return PlayerPrefs::HasKey(BackupKey(ToString(file), tag));
}

// A missing backup and a backup of an empty string both give ""; ExistsBackup tells them apart.
std::string VorelStorageManager::LoadBackup(VorelStorageFilename file, std::string_view tag) {
  return PlayerPrefs::GetString(BackupKey(ToString(file), tag), "");
}

void VorelStorageManager::SaveAndBackup(VorelStorageFilename file, std::string_view tag, const std::string& value) {
  std::exception_ptr saveError;
  try {
    Save(file, tag, value);
  } catch (...) {
    // Held back so the backup is written whatever went wrong. If SaveBackup throws as well, its
    // error is the one the caller sees.
    saveError = std::current_exception();
  }
  SaveBackup(file, tag, value);
  if (saveError) std::rethrow_exception(saveError);
}

std::string VorelStorageManager::LoadRawString(VorelStorageFilename file) {
  platform::SaveWriter::Wait();  // the file as the saves asked for so far leave it
  try {
    auto text = platform::ReadFile(ToPath(file));
    if (std::string_view(text).substr(0, kByteOrderMark.size()) == kByteOrderMark) text.erase(0, kByteOrderMark.size());
    return text;
  } catch (const platform::FileError& e) {
    throw StorageError(e.what(), e.ErrorNumber());
  }
}

// Writes the text as given and leaves a cached list as it is. Entries are read from the new text
// only after Reset, and a save before that replaces it with the cached list.
void VorelStorageManager::SaveRawString(VorelStorageFilename file, std::string_view text) {
  try {
    platform::SaveWriter::WriteNow(ToPath(file), text);
  } catch (const platform::FileError& e) {
    throw StorageError(e.what(), e.ErrorNumber());
  }
}

// Lists and write blocks go together, so the next use of a file reads it again and judges it
// afresh. References obtained from GetDataSetList are invalid afterwards.
void VorelStorageManager::Reset() {
  Cache().dataSetDictionary.clear();
  Cache().writeBlocked.clear();
}

}  // namespace qv
