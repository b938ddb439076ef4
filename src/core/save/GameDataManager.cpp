/*
 * Loads the save record once per launch, brings it up to date, and writes it back as enciphered,
 * shortened XML. A load tries the main copy and then the five fallbacks in order, chooses one
 * record, rebuilds its play-side maps and lists, and runs the version converters; the result stays
 * in a cache that the rest of the game changes in place. A save writes one text to both the main
 * copy and the backup, on this thread or through the writer's worker. The two paths share a hold
 * flag: a load that found copies but could read none blocks saving until the player starts over or
 * a transferred record is accepted.
 */
#include "core/save/GameDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/masterdata/CompanionRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/masterdata/TextCipher.h"
#include "core/save/DataContractXml.h"
#include "core/save/DataWarnings.h"
#include "core/save/OlderStorage.h"
#include "core/save/ReincarnationRules.h"
#include "core/save/VorelStorageManager.h"
#include "core/text/StringExtensions.h"
#include "core/types/Const.h"
#include "core/types/StatisticsCategory.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/SaveWriter.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"

namespace qv {

namespace {

using LoadState = GameDataManager::LoadState;
using SaveState = GameDataManager::SaveState;

// ---- Text form ----

// Long and short names of the entry elements, in the order the replacements are made.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kShortNames{{
    {"KeyValueOfintint", "KVOii"},
    {"KeyValueOfintlong", "KVOil"},
    {"KeyValueOfintInfiniteFloat", "KVOiIF"},
}};

// The array-namespace prefix that older records carry on their entry elements and their Key / Value children.
constexpr std::string_view kArrayPrefix = "d2p1:";

// Both "<Key>" and "<Key/>", as well as a name followed by attributes, give the name "Key".
bool EndsName(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>'; }

// Copies `xml` with the element names of its start and end tags passed through `rename` (which gives the new
// name, or nothing to keep it). Text content, attribute values, comments, CDATA sections and declarations are
// copied unchanged, so a string field that happens to hold a short name keeps it.
template <class Rename>
std::string RewriteElementNames(std::string_view xml, Rename&& rename) {
  std::string out;
  // Expanding short names lengthens the text, so a quarter more is reserved. This only saves
  // reallocations; a longer result still fits.
  out.reserve(xml.size() + xml.size() / 4);
  std::size_t i = 0;
  // Copies from the current position up to and including the end marker and moves `i` past it.
  // When the marker is absent, the rest of the text is copied and the loop ends.
  auto copyThrough = [&](std::size_t from, std::string_view end) {
    const std::size_t found = xml.find(end, from);
    const std::size_t stop = found == std::string_view::npos ? xml.size() : found + end.size();
    out.append(xml.substr(i, stop - i));
    i = stop;
  };
  while (i < xml.size()) {
    const std::size_t open = xml.find('<', i);
    if (open == std::string_view::npos) {
      out.append(xml.substr(i));
      break;
    }
    out.append(xml.substr(i, open - i));
    i = open;
    const std::string_view rest = xml.substr(open);
    // Comments and CDATA are tested before the general "<!" case, which they also match. In that
    // case they would end at the first '>', and tags inside them would be renamed.
    if (rest.starts_with("<!--")) {
      copyThrough(open + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      copyThrough(open + 9, "]]>");
    } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
      copyThrough(open + 2, ">");
    } else {
      // For "</KVOii>" the part "</" is copied first and the name "KVOii" is then looked up, so
      // start and end tags are renamed alike.
      std::size_t nameStart = open + 1;
      if (nameStart < xml.size() && xml[nameStart] == '/') ++nameStart;
      std::size_t nameEnd = nameStart;
      while (nameEnd < xml.size() && !EndsName(xml[nameEnd])) ++nameEnd;
      out.append(xml.substr(open, nameStart - open));
      const std::string_view name = xml.substr(nameStart, nameEnd - nameStart);
      const std::optional<std::string_view> renamed = rename(name);
      out.append(renamed ? *renamed : name);
      // Only the name is consumed here. Attributes and the closing '>' are copied by the next
      // round as plain text up to the following '<'.
      i = nameEnd;
    }
  }
  return out;
}

// Names are compared whole, so a longer name that merely begins like a table entry is not touched.
// Names outside the table, such as KeyValueOfintboolean, are written in full.
std::string ShortenEntryNames(std::string_view xml) {
  return RewriteElementNames(xml, [](std::string_view name) -> std::optional<std::string_view> {
    for (const auto& [longName, shortName] : kShortNames) {
      if (name == longName) return shortName;
    }
    return std::nullopt;
  });
}

// Undoes ShortenEntryNames and also accepts the prefixed form: "d2p1:KVOii" loses its prefix and
// becomes "KeyValueOfintint", and "d2p1:Key" becomes "Key". Long names pass through, so texts of
// either form can be read.
std::string ExpandEntryNames(std::string_view xml) {
  return RewriteElementNames(xml, [](std::string_view name) -> std::optional<std::string_view> {
    bool changed = false;
    // The prefix is dropped only before a 'K' or 'V', which covers the entry elements and their
    // Key and Value children. A name such as "d2p1:int" keeps it.
    if (name.starts_with(kArrayPrefix) && name.size() > kArrayPrefix.size() &&
        (name[kArrayPrefix.size()] == 'K' || name[kArrayPrefix.size()] == 'V')) {
      name.remove_prefix(kArrayPrefix.size());
      changed = true;
    }
    for (const auto& [longName, shortName] : kShortNames) {
      if (name == shortName) return longName;
    }
    if (changed) return name;
    return std::nullopt;
  });
}

// ---- The stored copies ----

struct Copy {
  const char* name;  // names the copy in logs and set-aside files
  bool (*exists)();
  std::string (*read)();
};

const std::string& Tag() { return Const::GameDataTag; }

// Stages 2 to 6 of the chain; stage 1 is the main copy.
const std::array<Copy, 5>& FallbackCopies() {
  // The order is the order of preference, and LoadFallbacks treats the last entry specially in its
  // warnings. The array is static because LoadProgress keeps pointers to its entries.
  static const std::array<Copy, 5> copies{{
      {"Main_Data-backup", [] { return VorelStorageManager::ExistsBackup(VorelStorageFilename::Main_Data, Tag()); },
       [] { return VorelStorageManager::LoadBackup(VorelStorageFilename::Main_Data, Tag()); }},
      {"MainData", [] { return StorageManager::Exists(StorageFilename::MainData, Tag()); },
       [] { return StorageManager::Load<std::string>(StorageFilename::MainData, Tag()); }},
      {"MainData-backup", [] { return StorageManager::ExistsBackup(StorageFilename::MainData, Tag()); },
       [] { return StorageManager::LoadBackup(StorageFilename::MainData, Tag()); }},
      {"SaveData", [] { return DataManager::Exists(Tag()); }, [] { return DataManager::Load<std::string>(Tag()); }},
      {"SaveData-backup", [] { return DataManager::ExistsBackup(Tag()); },
       [] { return DataManager::LoadBackup(Tag()); }},
  }};
  return copies;
}

const Copy& MainCopy() {
  static const Copy copy{"Main_Data",
                         [] { return VorelStorageManager::Exists(VorelStorageFilename::Main_Data, Tag()); },
                         [] { return VorelStorageManager::Load<std::string>(VorelStorageFilename::Main_Data, Tag()); }};
  return copy;
}

// One attempt at a copy: its state, the record when it decoded, and the text of a copy that exists but does
// not decode (kept so it can be set aside).
struct Attempt {
  LoadState state = LoadState::NoFile;
  std::optional<GameData> record;
  std::optional<std::string> unreadableText;
};

struct LoadProgress {
  // One state per copy tried, in chain order. The main copy's state must be first, since
  // LoadFallbacks reads it with front().
  std::vector<LoadState> states;
  std::vector<std::pair<const Copy*, std::string>> unreadable;  // copies that exist and did not decode
  std::vector<std::string> errors;
};

// Reverses GameDataToString, so the text is deciphered before the element names can be expanded.
// Limits are left to the callers: ReadOwnCopy holds values at them, while StringToGameData refuses
// the record.
GameData ParseText(std::string_view str) {
  return DataContractXml::XMLToData<GameData>(ExpandEntryNames(TextCipher::Decipher(str)));
}

// A copy the game wrote itself: a level or stage past its limit is held at the limit (the rest of the record
// is the player's progress), while a version that does not parse still makes the copy unreadable.
GameData ReadOwnCopy(const Copy& copy, std::string_view text) {
  GameData data = ParseText(text);
  // Works on the stored arrays, which are filled at this point, while the play-side maps are built
  // later by OnDeserialized. A miboLevel of 1000005, for example, becomes 1000000 and gives one
  // warning.
  for (const std::string& change : data.ClampToLimits()) {
    platform::Log::Warning("save record {}: {}", copy.name, change);
  }
  // The ranges hold after the clamping, so what can still fail here is the version text.
  data.CheckLimits();
  return data;
}

// Turns every standard exception into a state and an error line, so that one bad copy does not
// stop the chain. A missing copy returns the default NoFile without an error line.
Attempt Try(const Copy& copy, LoadProgress& progress) {
  Attempt attempt;
  bool exists = false;
  try {
    exists = copy.exists();
  } catch (const std::exception& e) {
    attempt.state = LoadState::ExistsClashed;
    progress.errors.push_back(fmt::format("{}: {}", copy.name, e.what()));
    return attempt;
  }
  if (!exists) return attempt;
  // Declared outside the try block so that a text which was read but did not decode is still there
  // for the handler. If the read itself throws, it stays empty and there is nothing to set aside.
  std::optional<std::string> text;
  try {
    text = copy.read();
    attempt.record = ReadOwnCopy(copy, *text);
    attempt.state = LoadState::Succeeded;
  } catch (const std::exception& e) {
    attempt.state = LoadState::DeserializeFailed;
    attempt.unreadableText = std::move(text);
    progress.errors.push_back(fmt::format("{}: {}", copy.name, e.what()));
  }
  return attempt;
}

void Warn(const std::vector<LoadState>& states) { DataWarnings::DataLoadWarning(states); }

// The fallback chain from stage 2, given the state of the main copy. The result has no value when the chain
// ends in a new record.
std::optional<GameData> LoadFallbacks(LoadProgress& progress) {
  // The search also runs when the main copy was read, because RunLoad compares the two records. In
  // that case no warnings are given from here.
  const bool mainSucceeded = progress.states.front() == LoadState::Succeeded;
  const auto& copies = FallbackCopies();
  for (std::size_t k = 0; k < copies.size(); ++k) {
    Attempt attempt = Try(copies[k], progress);
    if (attempt.unreadableText) progress.unreadable.emplace_back(&copies[k], std::move(*attempt.unreadableText));
    const bool last = k + 1 == copies.size();
    if (attempt.record) {
      if (!mainSucceeded) {
        // Reports the states before this success: with a missing main copy and a good first
        // fallback, the warning holds just NoFile. Success on the last copy gives a second warning
        // that includes it.
        Warn(progress.states);
        if (last) {
          // A copy of the list is extended, because the real one gets its Succeeded entry below
          // and would otherwise hold it twice.
          auto withSuccess = progress.states;
          withSuccess.push_back(LoadState::Succeeded);
          Warn(withSuccess);
        }
      }
      progress.states.push_back(LoadState::Succeeded);
      return std::move(attempt.record);
    }
    // The chain has run out on a last copy that exists but cannot be used, so the warning carries
    // the whole chain. When the last copy is simply absent, nothing is warned here and RunLoad
    // judges by the recorded states.
    if (last && attempt.state != LoadState::NoFile && !mainSucceeded) {
      auto withLast = progress.states;
      withLast.push_back(attempt.state);
      Warn(withLast);
    }
    progress.states.push_back(attempt.state);
  }
  return std::nullopt;
}

// Writes the text of every unreadable copy to a file of its own in the data folder, out of reach of the saves.
std::vector<std::filesystem::path> SetAsideUnreadable(LoadProgress& progress) {
  // Each text is written and set aside on its own, so a failure adds an error line and the
  // remaining copies are still kept. The result lists only the files that were really set aside.
  std::vector<std::filesystem::path> files;
  for (const auto& [copy, text] : progress.unreadable) {
    const auto path = platform::Application::PersistentDataPath() / fmt::format("GameData.{}.txt", copy->name);
    try {
      platform::RemoveStaleTemporaryFiles(path);
      platform::WriteFileAtomically(path, text);
      files.push_back(platform::SetFileAside(path));
    } catch (const std::exception& e) {
      progress.errors.push_back(fmt::format("setting aside {}: {}", copy->name, e.what()));
    }
  }
  return files;
}

// Gives, for example, "NoFile_DeserializeFailed" for a missing main copy followed by an unreadable
// one.
std::string JoinStates(const std::vector<LoadState>& states) {
  std::string joined;
  for (LoadState state : states) {
    if (!joined.empty()) joined += '_';
    joined += ToString(state);
  }
  return joined;
}

// Stands in when no load-failed handler is installed. It ignores the start-over callback, so the
// hold on saving stays in place after it.
void LogLoadFailure(const GameDataManager::LoadFailure& failure, const std::function<void()>&) {
  std::vector<std::string> files;
  for (const auto& file : failure.setAsideFiles) files.push_back(file.string());
  platform::Log::Error(
      "no stored copy of the save record could be read ({}; {}); the unreadable copies were kept as [{}]. A new "
      "record is in use and is not saved until the player chooses to start over",
      JoinStates(failure.states), fmt::join(failure.errors, "; "), fmt::join(files, ", "));
}

void LogSaveFailure(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup) {
  platform::Log::Error("the save record could not be written: main copy: {}; backup: {}", ErrorText(exceptionMain),
                       ErrorText(exceptionBackup));
}

// The record as the running launch holds it: a new launch (and every test) reads it afresh.
struct ManagerState {
  // Empty until the first call of GameData(). The references handed out by that call point into
  // it.
  std::optional<GameData> dataCache;
  // The error of an existence test of the main copy that failed before the load ran. The store sets such a file
  // aside and reads it as empty from then on, so the load would otherwise see no copy at all.
  std::optional<std::string> mainExistsError;
  // While true, SaveGameData writes nothing, so a new record cannot replace copies that exist but
  // could not be read.
  bool saveHeld = false;
  // Keeps the held-save warning to one per load, however often the game tries to save.
  bool heldSaveLogged = false;
  // Counts save requests for which at least one of the two copies was written.
  int savesWritten = 0;
};

ManagerState& State() { return platform::Engine::Current().Get<ManagerState>(); }

// What the start-up (or a test) installed, for the whole process.
struct ManagerHooks {
  GameDataManager::LoadFailedHandler loadFailed;
  GameDataManager::SaveFailedHandler saveFailed;
  // Not owned. Null means the shared SpreadsheetDataManager instance, and an installed object must
  // outlive its use here.
  SpreadsheetDataManager* sheets = nullptr;
};

ManagerHooks& Hooks() {
  static ManagerHooks hooks;
  return hooks;
}

// `failure` is set only when some copy was found and none gave a record; `data` is then a new
// record. With no copies at all, a first start, it stays empty.
struct LoadResult {
  GameData data;
  std::optional<GameDataManager::LoadFailure> failure;
};

LoadResult RunLoad() {
  LoadProgress progress;
  Attempt main = Try(MainCopy(), progress);
  // Brings back an error that ExistsGameData met earlier. Without this the main copy would count
  // as absent, and a launch with a damaged file could pass for a first start, with saving allowed.
  if (main.state == LoadState::NoFile && State().mainExistsError) {
    main.state = LoadState::ExistsClashed;
    progress.errors.push_back(fmt::format("{}: {}", MainCopy().name, *State().mainExistsError));
  }
  if (main.unreadableText) progress.unreadable.emplace_back(&MainCopy(), std::move(*main.unreadableText));
  // Has to come before LoadFallbacks, which takes the first state as that of the main copy.
  progress.states.push_back(main.state);

  std::optional<GameData> other = LoadFallbacks(progress);
  std::optional<GameDataManager::LoadFailure> failure;

  GameData result = [&] {
    if (main.state != LoadState::Succeeded) {
      if (other) return std::move(*other);
      const bool anyCopyFound = std::any_of(progress.states.begin(), progress.states.end(),
                                            [](LoadState s) { return s != LoadState::NoFile; });
      if (anyCopyFound) {
        // Braced initialisers are evaluated from left to right, so the errors are copied after
        // SetAsideUnreadable has run and include those it adds.
        failure = GameDataManager::LoadFailure{progress.states, SetAsideUnreadable(progress), progress.errors};
      }
      return GameDataManager::CreateData();
    }
    // A fallback replaces a readable main copy only when it is behind in neither cleared stages
    // nor reincarnations and ahead in stage. With the main copy at 50, 2 and 51, a fallback at 50,
    // 2 and 53 wins, but one at 50, 1 and 60 does not.
    if (other && other->clearedStageCount >= main.record->clearedStageCount &&
        other->reincarnationCount >= main.record->reincarnationCount && other->stageCount > main.record->stageCount) {
      Warn({LoadState::Old});
      return std::move(*other);
    }
    return std::move(*main.record);
  }();

  // Must run before the version step, because the converters read and change the maps and lists
  // that this call builds from the stored arrays.
  result.OnDeserialized();
  GameDataManager::UpdateVersion(result);
  return {std::move(result), std::move(failure)};
}

template <class Row>
std::vector<std::shared_ptr<const Row>> Rows(const std::string& sheet) {
  return GameDataManager::Sheets().GetBaseDataList<Row>(sheet);
}

// What came of a save, told as the save-failed dialog and the warnings want it; `requests` saves were written.
void ReportSave(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup, int requests) {
  // Only the loss of both copies counts as a failed save and reaches the handler. If one copy was
  // written, the save is counted and just a warning is given.
  if (exceptionMain && exceptionBackup) {
    DataWarnings::DataSaveWarning(Tag(), SaveState::MainAndBackupFailed);
    if (Hooks().saveFailed) {
      Hooks().saveFailed(exceptionMain, exceptionBackup);
    } else {
      LogSaveFailure(exceptionMain, exceptionBackup);
    }
    return;
  }
  State().savesWritten += requests;
  if (exceptionMain) {
    DataWarnings::DataSaveWarning(Tag(), SaveState::MainFailed);
  } else if (exceptionBackup) {
    DataWarnings::DataSaveWarning(Tag(), SaveState::BackupFailed);
  }
}

// The save handed to the writer's worker: the stored copies' texts taken now, written and told later. The
// errors are those the writes on this thread would raise.
void SaveLater(const std::string& text) {
  std::vector<platform::SaveWriter::File> files;
  std::exception_ptr stagingMain;
  // A main copy that cannot be prepared must not stop the backup, so its error is kept for the
  // report and the backup is still queued.
  try {
    files.push_back(VorelStorageManager::SaveLater(VorelStorageFilename::Main_Data, Tag(), text));
  } catch (...) {
    stagingMain = std::current_exception();
  }
  files.push_back(VorelStorageManager::SaveBackupLater(VorelStorageFilename::Main_Data, Tag(), text));
  platform::SaveWriter::Write(
      "GameData", std::move(files), [stagingMain](const std::vector<std::exception_ptr>& errors, int requests) {
        std::exception_ptr exceptionMain = stagingMain;
        // If preparing the main copy failed, the list holds only the backup, and front() and
        // back() are the same entry. Testing stagingMain first keeps a backup error from being
        // taken for one of the main copy.
        if (!stagingMain && errors.front()) {
          try {
            // Rethrown to find out its type: a FileError becomes a StorageError with the same
            // message and error number, and anything else is passed on as it is.
            std::rethrow_exception(errors.front());
          } catch (const platform::FileError& e) {
            exceptionMain = std::make_exception_ptr(StorageError(e.what(), e.ErrorNumber()));
          } catch (...) {
            exceptionMain = std::current_exception();
          }
        }
        std::exception_ptr exceptionBackup;
        if (errors.back()) {
          platform::PlayerPrefs::SaveFailed(errors.back());
          exceptionBackup = std::make_exception_ptr(
              StorageError(fmt::format("the preference backup of \"{}\" in {} could not be written", Tag(),
                                       ToString(VorelStorageFilename::Main_Data))));
        }
        ReportSave(exceptionMain, exceptionBackup, requests);
      });
}

}  // namespace

std::string ToString(GameDataManager::LoadState state) {
  switch (state) {
    case LoadState::NoFile:
      return "NoFile";
    case LoadState::ExistsClashed:
      return "ExistsClashed";
    case LoadState::DeserializeFailed:
      return "DeserializeFailed";
    case LoadState::Old:
      return "Old";
    case LoadState::Succeeded:
      return "Succeeded";
  }
  // Reached only by a value outside the enumeration, which is shown as its number.
  return std::to_string(static_cast<int>(state));
}

std::string ToString(GameDataManager::SaveState state) {
  switch (state) {
    case SaveState::MainFailed:
      return "MainFailed";
    case SaveState::BackupFailed:
      return "BackupFailed";
    case SaveState::MainAndBackupFailed:
      return "MainAndBackupFailed";
  }
  return std::to_string(static_cast<int>(state));
}

// An exception_ptr can only be examined by rethrowing it. Null gives an empty text, and something
// not derived from std::exception gives a fixed one.
std::string ErrorText(const std::exception_ptr& error) {
  if (!error) return "";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// ---- Text form ----

std::string GameDataManager::GameDataToString(qv::GameData& data) {
  // The writer takes the stored arrays, so without this step changes made to the maps and lists in
  // play would be missing from the text. This is why the record is passed as non-const.
  data.PreSerialize();
  return TextCipher::Encipher(ShortenEntryNames(DataContractXml::DataToXML(data)));
}

// Strict reading for text from outside: a value past its limit throws here, where ReadOwnCopy
// would adjust it. The play-side maps are not built yet; ReadGameData does that next.
qv::GameData GameDataManager::StringToGameData(std::string_view str) {
  qv::GameData data = ParseText(str);
  data.CheckLimits();
  return data;
}

// ---- Loading ----

qv::GameData& GameDataManager::GameData() {
  auto& state = State();
  if (state.dataCache) return *state.dataCache;
  LoadResult loaded = RunLoad();
  // The cache is filled before the failure handler is called, so a handler that itself asks for
  // GameData() gets this record and does not start a second load.
  state.dataCache = std::move(loaded.data);
  state.mainExistsError.reset();
  state.saveHeld = loaded.failure.has_value();
  state.heldSaveLogged = false;
  if (loaded.failure) {
    // Looks the state up again when it is called, as a handler may keep it and call it later. It
    // lifts the hold but does not save.
    auto startOver = [] {
      if (State().saveHeld) platform::Log::Info("the player starts over; the new save record may now be saved");
      State().saveHeld = false;
    };
    if (Hooks().loadFailed) {
      Hooks().loadFailed(*loaded.failure, startOver);
    } else {
      LogLoadFailure(*loaded.failure, startOver);
    }
  }
  return *state.dataCache;
}

bool GameDataManager::IsLoaded() { return State().dataCache.has_value(); }

// Reads the stored copies afresh and leaves the cache and the hold alone. The failure report is
// dropped, although unreadable copies are still set aside on the way.
qv::GameData GameDataManager::LoadGameData() { return RunLoad().data; }

qv::GameData GameDataManager::CreateData() {
  qv::GameData data;
  data.point = InfiniteFloat::Zero();
  data.reincarnationPoint = InfiniteFloat::Zero();
  data.lastPlayedVersion = platform::Application::Version();
  return data;
}

// ---- Version step and converters ----

void GameDataManager::UpdateVersion(qv::GameData& data) {
  const std::string& appVersion = platform::Application::Version();
  // Copied so that every test below compares with the version the record came with. The converters
  // run from oldest to newest, and a record can pass through several.
  const std::string version = data.lastPlayedVersion;
  if (StringExtensions::CompareVersion(appVersion, version) == 0) return;
  // This step also takes in records of exactly 1.0.6, while the later steps leave out records of
  // their own version.
  if (StringExtensions::CompareVersion("1.0.6", version) >= 0) ConvertGameData010006(data);
  if (StringExtensions::CompareVersion("1.3.0", version) >= 1) ConvertGameData010300(data);
  if (StringExtensions::CompareVersion("1.6.0", version) >= 1) ConvertGameData010600(data);
  if (StringExtensions::CompareVersion("1.6.3", version) >= 1) ConvertGameData010603(data);
  // Without this stamp the next load would run the converters again and add the same points and
  // evolutions a second time. It is set for any differing version, even when no converter applied.
  data.lastPlayedVersion = appVersion;
}

// Rebuilds the points earned so far as the points in hand plus the price of every draw and every
// level bought. It needs the installed formulas and throws std::logic_error without them.
void GameDataManager::ConvertGameData010006(qv::GameData& data) {
  const ReincarnationFormulas& formulas = ReincarnationFormulas::Installed();
  InfiniteFloat total = data.reincarnationPoint;
  const int drawn = data.ReincarnationAccessoryCount();
  // The price depends on how many were drawn before, so three accessories add the prices for 0, 1
  // and 2.
  for (int i = 0; i < drawn; ++i) total = total + formulas.ReincarnationAccessoryGachaCost(i);

  const auto rows = Rows<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet);
  for (const auto& [id, level] : data.reincarnationAccessoryLevelDictionary) {
    if (id < 0) continue;
    const auto row = std::find_if(rows.begin(), rows.end(), [id = id](const auto& r) { return r->id == id; });
    // Only the level prices of such an accessory are left out; its draw was already counted above.
    if (row == rows.end()) {
      platform::Log::Warning("save record: accessory {} has no row in {}; its levels are not counted", id,
                             Const::ReincarnationAccessoryDataSheet);
      continue;
    }
    // The prices of the levels 1 to level - 1, summed by the formula in one pass (a price per level would cost
    // the square of the level).
    if (level >= 2) {
      total = total +
              formulas.ReincarnationAccessoryCost((*row)->id, (*row)->lvUpRate, (*row)->lvMagnification, 1, level - 1);
    }
  }

  constexpr int key = static_cast<int>(StatisticsCategory::ReincarnationPoint);
  if (InfiniteFloat* earned = data.statisticsDictionary.Find(key)) {
    *earned = *earned + total;
  } else {
    data.statisticsDictionary.Add(key, total);
  }
}

void GameDataManager::ConvertGameData010300(qv::GameData& data) {
  const auto companions = Rows<CompanionData>(Const::CompanionDataSheet);
  const auto evolutions = Rows<CompanionEvolutionData>(Const::CompanionEvolutionDataSheet);
  // This pass only logs companions without a row. The list is filled by the loop over the sheet's
  // companions below.
  for (const auto& [id, level] : data.companionMaxLevelDictionary) {
    if (id < 0) continue;
    if (std::none_of(companions.begin(), companions.end(), [id = id](const auto& c) { return c->id == id; })) {
      platform::Log::Warning("save record: companion {} has no row in {}; it has no evolutions to fill in", id,
                             Const::CompanionDataSheet);
    }
  }
  constexpr int kMaxLevelCounted = 400;
  for (const auto& companion : companions) {
    const int* reached = data.companionMaxLevelDictionary.Find(companion->id);
    // A companion that reached level 650 is treated as 400 and gets the evolutions up to that
    // level. One without an entry counts as level 0.
    const int maxLevel = reached ? std::min(*reached, kMaxLevelCounted) : 0;
    for (const auto& evolution : evolutions) {
      if (evolution->companionId == companion->id && evolution->level <= maxLevel) {
        data.evolutionedCompanionList.push_back(evolution->id);
      }
    }
  }
}

void GameDataManager::ConvertGameData010600(qv::GameData& data) {
  // The sum is taken in a wider type and held at the bonus count before it is narrowed, so the
  // cast cannot overflow. Ids of 0 or below and the two default pieces are left out.
  long long sum = 0;  // many levels of an int each
  for (const auto& [id, level] : data.costumeLevelDictionary) {
    if (id > 0 && id != Const::DefaultCostumeId && id != Const::DefaultCostumeHeadgearId) sum += level;
  }
  data.costumeGachaBonusCounter = static_cast<int>(std::min<long long>(sum, Const::CostumeGachaBonusCount));
}

void GameDataManager::ConvertGameData010603(qv::GameData& data) {
  constexpr int key = static_cast<int>(StatisticsCategory::ClearedStage);
  const InfiniteFloat* cleared = data.statisticsDictionary.Find(key);
  // Held at the last stage, so the repaired record stays one the load accepts.
  const long long a = std::min<long long>(cleared ? cleared->FloorToInt() : 0, Const::StageLimitMax + 1LL);
  // Only ever raises the count: a statistic of 121 lifts 100 to 120, while a count of 130 stays.
  // Without the statistic, `a` is 0 and nothing changes for a count of 0 or more.
  if (data.clearedStageCount < a - 1) data.clearedStageCount = static_cast<int>(a - 1);
}

// ---- Saving ----

void GameDataManager::SaveGameData() {
  // Called before the hold is tested, since it may run the first load, and that load decides
  // whether saving is held.
  qv::GameData& data = GameData();
  auto& state = State();
  if (state.saveHeld) {
    if (!state.heldSaveLogged) {
      platform::Log::Warning(
          "the save record is not saved: no stored copy could be read at start and the player has not chosen to "
          "start over");
      state.heldSaveLogged = true;
    }
    return;
  }
  // Must come before CheckLimits, which looks at the stored arrays. They are refreshed only by the
  // PreSerialize inside this call, so checking first would judge the levels of an earlier save.
  const std::string text = GameDataToString(data);
  // A record the next start would not take back as it is keeps the last good copies instead.
  try {
    data.CheckLimits();
  } catch (const DataContractXml::Error& e) {
    platform::Log::Error(
        "the save record is not saved, as it holds what no play can reach ({}); the stored "
        "copies are kept",
        e.what());
    return;
  }

  if (platform::SaveWriter::UsesWorker()) {
    SaveLater(text);
    return;
  }
  // Each copy has its own try block, so the backup is still written when the main copy fails, and
  // ReportSave gets both results.
  std::exception_ptr exceptionMain;
  std::exception_ptr exceptionBackup;
  try {
    VorelStorageManager::Save<std::string>(VorelStorageFilename::Main_Data, Tag(), text);
  } catch (...) {
    exceptionMain = std::current_exception();
  }
  try {
    VorelStorageManager::SaveBackup(VorelStorageFilename::Main_Data, Tag(), text);
  } catch (...) {
    exceptionBackup = std::current_exception();
  }
  ReportSave(exceptionMain, exceptionBackup, 1);
}

// Finishing the writer after the hand-over also covers saves that went to the worker. Saves made
// on this thread are already done by then.
void GameDataManager::SaveGameDataAndWait() {
  SaveGameData();
  platform::SaveWriter::Finish();
}

int GameDataManager::SavesWritten() { return State().savesWritten; }

// Loads the record if needed and refreshes its stored arrays, but writes nothing to storage.
std::string GameDataManager::GetGameDataString() { return GameDataToString(GameData()); }

qv::GameData GameDataManager::ReadGameData(std::string_view dataString) {
  qv::GameData data = StringToGameData(dataString);
  data.OnDeserialized();
  UpdateVersion(data);
  // Checked again because the version step may have changed clearedStageCount and has set the
  // version since the first check.
  data.CheckLimits();
  // Keep the stored arrays in step with the normalised lists, so a caller that rebuilds the lists from the
  // arrays gets the same record.
  data.PreSerialize();
  return data;
}

bool GameDataManager::OverWriteGameData(std::string_view dataString) {
  try {
    qv::GameData data = ReadGameData(dataString);
    // Reached only after the whole text was read and checked, so a refused transfer leaves the
    // current record and the hold as they were. Accepting one lifts the hold but does not save by
    // itself.
    auto& state = State();
    state.dataCache = std::move(data);
    state.saveHeld = false;
    return true;
  } catch (const std::exception& e) {
    platform::Log::Warning("the transferred save record could not be read: {}", e.what());
    return false;
  }
}

// ---- Existence ----

bool GameDataManager::ExistsGameData() {
  // Looked at first: a main file that cannot be read is set aside by the store while it is being tested.
  const bool mainFileOnDisk = VorelStorageManager::Exists(VorelStorageFilename::Main_Data);
  try {
    if (VorelStorageManager::Exists(VorelStorageFilename::Main_Data, Tag())) return true;
  } catch (const std::exception& e) {
    // Kept only while no record is loaded, as the first load is what uses it up.
    if (!State().dataCache) State().mainExistsError = e.what();
    if (mainFileOnDisk) return true;
  }
  // An earlier test may have failed and made the store treat the file as empty. The answer must
  // stay true so that the start does not look like a first one.
  if (State().mainExistsError) return true;
  if (VorelStorageManager::ExistsBackup(VorelStorageFilename::Main_Data, Tag())) return true;
  return ExistsOldGameData();
}

// An error in this older store is swallowed, so the search moves on to the oldest one instead of
// failing.
bool GameDataManager::ExistsOldGameData() {
  try {
    if (StorageManager::Exists(StorageFilename::MainData, Tag()) ||
        StorageManager::ExistsBackup(StorageFilename::MainData, Tag())) {
      return true;
    }
  } catch (const std::exception&) {
  }
  return ExistsVeryOldGameData();
}

bool GameDataManager::ExistsVeryOldGameData() { return DataManager::Exists(Tag()) || DataManager::ExistsBackup(Tag()); }

// ---- Hooks and state ----

bool GameDataManager::IsSaveHeld() { return State().saveHeld; }

// Returns the handler that was installed before, so a caller can put it back. An empty handler
// brings back the logged message.
GameDataManager::LoadFailedHandler GameDataManager::SetLoadFailedHandler(LoadFailedHandler handler) {
  return std::exchange(Hooks().loadFailed, std::move(handler));
}

GameDataManager::SaveFailedHandler GameDataManager::SetSaveFailedHandler(SaveFailedHandler handler) {
  return std::exchange(Hooks().saveFailed, std::move(handler));
}

void GameDataManager::SetSheets(SpreadsheetDataManager* sheets) { Hooks().sheets = sheets; }

SpreadsheetDataManager& GameDataManager::Sheets() {
  return Hooks().sheets ? *Hooks().sheets : SpreadsheetDataManager::Instance();
}

// Returns to the state before the first load without saving. References from GameData() are no
// longer valid afterwards, while the hooks and formulas stay installed.
void GameDataManager::Reset() {
  auto& state = State();
  state.dataCache.reset();
  state.mainExistsError.reset();
  state.saveHeld = false;
  state.heldSaveLogged = false;
  state.savesWritten = 0;
}

// ---- Formulas slot ----

namespace {
// Created on first use, so installing does not depend on the order in which static objects are
// initialised.
ReincarnationFormulas& InstalledFormulas() {
  static ReincarnationFormulas formulas;
  return formulas;
}
}  // namespace

void ReincarnationFormulas::Install(ReincarnationFormulas formulas) { InstalledFormulas() = std::move(formulas); }

// Every slot is checked, not just the one a caller needs. ConvertGameData010006 uses two of the
// formulas, yet it throws if any other is empty.
const ReincarnationFormulas& ReincarnationFormulas::Installed() {
  const ReincarnationFormulas& formulas = InstalledFormulas();
  if (!formulas.ReincarnationAccessoryGachaCost || !formulas.ReincarnationAccessoryCost || !formulas.StageSkipCount ||
      !formulas.StageSkipCountByUpgrade || !formulas.SkipPointAfterReincarnationCount ||
      !formulas.PointAfterReincarnationCount || !formulas.ReincarnationPoint) {
    throw std::logic_error("the reincarnation formulas have not been installed");
  }
  return formulas;
}

}  // namespace qv
