#pragma once
// The owner of the one save record for the whole run.
//
// On first access the record is loaded from the first readable of six stored copies (the main store file, its
// preference backup, and the two older storage generations with their backups); a fallback copy that is
// strictly further on replaces a readable main copy. The record is then normalised and brought up to date by
// the version converters. Saving writes the main copy and its backup and reports failures.
//
// A load that finds copies but can read none of them never lets the new record overwrite them: each unreadable
// copy's text is written to a set-aside file, the player is told through the load-failed notice, and saving
// stays held until the player chooses to start over (or a transferred record replaces the new one).
//
// The text form (stored copies, transfer text, mail attachment) is the data-contract XML with the entry
// element names shortened, enciphered. Main thread only.

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameData.h"

namespace qv {

class SpreadsheetDataManager;

struct GameDataManager {
  // Text ids of the full-disk and access-denied messages.
  static constexpr int DiskFullTextId = 201;
  static constexpr int UnauthorizedAccessExceptionTextId = 202;

  // How one stored copy fared.
  enum class LoadState : int { NoFile = 0, ExistsClashed = 1, DeserializeFailed = 2, Old = 3, Succeeded = 4 };
  // How a save fared.
  enum class SaveState : int { MainFailed = 0, BackupFailed = 1, MainAndBackupFailed = 2 };

  // What the load-failed notice is told: the states of the six copies, the files that now hold the texts of the
  // unreadable ones, and the errors met. `startOver` lets saving overwrite the stored copies with the new record;
  // the notice calls it once the player has chosen to begin anew.
  struct LoadFailure {
    std::vector<LoadState> states;
    std::vector<std::filesystem::path> setAsideFiles;
    std::vector<std::string> errors;
  };
  using LoadFailedHandler = std::function<void(const LoadFailure& failure, std::function<void()> startOver)>;
  // The save-failed dialog: the errors of the main write and of the backup write.
  using SaveFailedHandler = std::function<void(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup)>;

  // The cached record; the first access runs LoadGameData. An error of the normalisation or of a converter
  // reaches the caller and leaves the cache empty.
  static qv::GameData& GameData();
  static bool IsLoaded();

  static bool ExistsGameData();
  static bool ExistsOldGameData();
  static bool ExistsVeryOldGameData();

  // Saves the cached record (loading it first if needed) to the main copy and its backup. An error while
  // making the text reaches the caller; errors of the two writes are reported, never raised. A record outside
  // the limits of GameData::CheckLimits is logged and not written: the stored copies stay as they were.
  static void SaveGameData();
  // Saves as SaveGameData does and returns once the copies are written and what came of them is told (so
  // SavesWritten counts it), also when saves are written off the frame.
  static void SaveGameDataAndWait();
  // How many saves stored at least one copy since the start (or the last Reset).
  static int SavesWritten();

  // The text form of the cached record (loading it first if needed).
  static std::string GetGameDataString();

  // Replaces the cached record by the one in the text, normalised and brought up to date as a load does.
  // False (cache unchanged) when the text does not decipher or read as a record, or the record cannot be
  // normalised.
  static bool OverWriteGameData(std::string_view dataString);
  // The record in the text as OverWriteGameData would take it (normalised, brought up to date and within the
  // limits of GameData::CheckLimits), leaving the cache alone; raises for a text it would refuse.
  static qv::GameData ReadGameData(std::string_view dataString);

  // The two directions of the text form. GameDataToString copies the record's lists into its stored arrays.
  // StringToGameData raises on any failure and does not normalise; a record holding a level or stage the game
  // cannot reach, or a version text that does not parse, raises DataContractXml::Error like an unreadable text
  // (a transferred record is refused whole). The load chain reads the player's own copies more kindly: a level
  // or stage past its limit is held at the limit, with a warning.
  static std::string GameDataToString(qv::GameData& data);
  static qv::GameData StringToGameData(std::string_view str);

  // The load chain: the main copy, then the fallback stages in order.
  static qv::GameData LoadGameData();

  // A new record: the starting values, no points, the running app version.
  static qv::GameData CreateData();

  // The version converters.
  static void ConvertGameData010006(qv::GameData& data);
  static void ConvertGameData010300(qv::GameData& data);
  static void ConvertGameData010600(qv::GameData& data);
  static void ConvertGameData010603(qv::GameData& data);
  // Runs the converters that apply to the record's last played version and stamps the running version.
  static void UpdateVersion(qv::GameData& data);

  // True while the cached record was made after a failed load and the player has not yet chosen to start over:
  // SaveGameData then writes nothing.
  static bool IsSaveHeld();

  // Hooks installed by the dialogs; an empty handler restores the default, which logs. Each returns the
  // handler it replaced.
  static LoadFailedHandler SetLoadFailedHandler(LoadFailedHandler handler);
  static SaveFailedHandler SetSaveFailedHandler(SaveFailedHandler handler);

  // The master data the converters and record operations read; null restores SpreadsheetDataManager::Instance().
  static void SetSheets(SpreadsheetDataManager* sheets);
  static SpreadsheetDataManager& Sheets();

  // Forgets the cached record and the held state (tests, and a fresh start of the run).
  static void Reset();
};

std::string ToString(GameDataManager::LoadState state);
std::string ToString(GameDataManager::SaveState state);

// The message of a captured error ("" for none).
std::string ErrorText(const std::exception_ptr& error);

}  // namespace qv
