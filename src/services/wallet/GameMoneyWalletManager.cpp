/*
 * Keeps the gem wallet and its log cached in memory, writes each change to a store file and a
 * backup, and finds the best readable copy at load. Charge and Consume change the cached wallet,
 * append a log entry and save; loading happens lazily through UserWallet and WalletLogPool, which
 * the rest of the code goes through. The caches belong to the current engine, while the installed
 * hooks last for the whole process. Write errors are collected as exception pointers, so a failed
 * main copy does not stop the backup from being tried.
 */
#include "services/wallet/GameMoneyWalletManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "core/masterdata/TextCipher.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/Gs2RequestManager.h"

namespace qv {

namespace {

namespace Log = platform::Log;
using SaveState = GameDataManager::SaveState;
constexpr auto kFile = VorelStorageFilename::Wallet_Data;
constexpr auto kOldFile = StorageFilename::WalletData;

// What the launch read from the stores: a fresh launch (and every test) reads them again.
struct WalletState {
  // Empty means not loaded yet, which is different from a loaded wallet without gems; the same
  // goes for the log.
  std::optional<Wallet> wallet;
  std::optional<std::vector<WalletLog>> logs;
};

WalletState& State() { return platform::Engine::Current().Get<WalletState>(); }

// What the start-up (or a test) installed, for the whole process.
struct WalletHooks {
  GameMoneyWalletManager::ConsumeReporter reporter;
  GameMoneyWalletManager::SaveFailedHandler saveFailed;
  std::function<std::int64_t()> clock;
};

WalletHooks& Hooks() {
  static WalletHooks hooks;
  return hooks;
}

// An installed clock replaces the system time for log entries.
std::int64_t Now() { return Hooks().clock ? Hooks().clock() : PackedDateTime::Now(); }

// The value read from the text `read` gives, or nothing when there is none or it cannot be read.
template <class T, class Read>
std::optional<T> TryRead(Read read, T (*parse)(std::string_view)) {
  // A missing copy and an unreadable one both end as nothing, so the caller can simply go on to
  // its next source. Only the unreadable one is logged.
  try {
    std::optional<std::string> text = read();
    if (!text) return std::nullopt;
    return parse(*text);
  } catch (const std::exception& e) {
    Log::Warning("a stored copy of the wallet could not be read: {}", e.what());
    return std::nullopt;
  }
}

template <class T>
std::optional<T> LoadMain(std::string_view tag, T (*parse)(std::string_view)) {
  return TryRead<T>(
      [&]() -> std::optional<std::string> {
        if (!VorelStorageManager::Exists(kFile, tag)) return std::nullopt;
        return VorelStorageManager::Load<std::string>(kFile, tag);
      },
      parse);
}

// The backup side: the current store's preference backup, the previous generation (entry, then its backup),
// the oldest store (entry, then its backup); the first that reads.
template <class T>
std::optional<T> LoadBackupSide(std::string_view tag, T (*parse)(std::string_view)) {
  // Sources are tried from newest to oldest and the first readable one ends the search. Their save
  // counters are not compared with each other, only the winner's with the main copy in LoadWallet.
  const std::string tagText(tag);
  std::optional<T> value = TryRead<T>(
      [&]() -> std::optional<std::string> {
        if (!VorelStorageManager::ExistsBackup(kFile, tag)) return std::nullopt;
        return VorelStorageManager::LoadBackup(kFile, tag);
      },
      parse);
  if (value) return value;
  value = TryRead<T>(
      [&]() -> std::optional<std::string> {
        if (!StorageManager::Exists(kOldFile, tag)) return std::nullopt;
        return StorageManager::Load<std::string>(kOldFile, tag);
      },
      parse);
  if (value) return value;
  value = TryRead<T>(
      [&]() -> std::optional<std::string> {
        if (!StorageManager::ExistsBackup(kOldFile, tag)) return std::nullopt;
        return StorageManager::LoadBackup(kOldFile, tag);
      },
      parse);
  if (value) return value;
  value = TryRead<T>(
      [&]() -> std::optional<std::string> {
        if (!DataManager::Exists(tagText)) return std::nullopt;
        return DataManager::Load<std::string>(tagText);
      },
      parse);
  if (value) return value;
  return TryRead<T>(
      [&]() -> std::optional<std::string> {
        if (!DataManager::ExistsBackup(tagText)) return std::nullopt;
        return DataManager::LoadBackup(tagText);
      },
      parse);
}

Wallet LoadWallet() {
  // Both sides are read even when the main copy is fine, because the file may have missed a save
  // that reached the backup. With main at counter 7 and backup at 8 the backup wins; at 8 and 8
  // the main copy does. With neither, the player starts with a default wallet.
  std::optional<Wallet> main =
      LoadMain<Wallet>(GameMoneyWalletManager::WalletTag, &GameMoneyWalletManager::StringToWallet);
  std::optional<Wallet> backup =
      LoadBackupSide<Wallet>(GameMoneyWalletManager::WalletTag, &GameMoneyWalletManager::StringToWallet);
  if (main) {
    if (backup && backup->savedCounter > main->savedCounter) return *backup;
    return *main;
  }
  return backup.value_or(Wallet{});
}

std::vector<WalletLog> LoadLog() {
  // The log is stored without a save counter, so a readable main copy always wins and the backup
  // side is not even looked at.
  auto parse = &GameMoneyWalletManager::StringToLog;
  if (auto main = LoadMain<std::vector<WalletLog>>(GameMoneyWalletManager::WalletLogPoolTag, parse)) return *main;
  return LoadBackupSide<std::vector<WalletLog>>(GameMoneyWalletManager::WalletLogPoolTag, parse)
      .value_or(std::vector<WalletLog>{});
}

struct WriteErrors {
  std::exception_ptr main;
  std::exception_ptr backup;
};

WriteErrors WriteBoth(std::string_view tag, const std::string& text) {
  // Each write has its own try, so the backup is attempted whatever happened to the file. Nothing
  // is thrown to the caller, who has to look at both pointers.
  WriteErrors errors;
  try {
    VorelStorageManager::Save<std::string>(kFile, tag, text);
  } catch (...) {
    errors.main = std::current_exception();
  }
  try {
    VorelStorageManager::SaveBackup(kFile, tag, std::string(text));
  } catch (...) {
    errors.backup = std::current_exception();
  }
  return errors;
}

void WarnSaveFailure(std::string_view position, const WriteErrors& errors) {
  // The combined case comes first, otherwise a double failure would be reported as a failed main
  // copy only. Without errors nothing is sent.
  if (errors.main && errors.backup) {
    AnalyticsManager::DataSaveWarning(position, SaveState::MainAndBackupFailed);
  } else if (errors.main) {
    AnalyticsManager::DataSaveWarning(position, SaveState::MainFailed);
  } else if (errors.backup) {
    AnalyticsManager::DataSaveWarning(position, SaveState::BackupFailed);
  }
}

// Saves the log after the gems moved: a failure is reported here and goes no further.
void SaveLogAfterChange() {
  const std::string text = GameMoneyWalletManager::LogToString(GameMoneyWalletManager::WalletLogPool());
  const WriteErrors errors = WriteBoth(GameMoneyWalletManager::WalletLogPoolTag, text);
  if (!errors.main && !errors.backup) return;
  WarnSaveFailure(GameMoneyWalletManager::WalletLogSavePosition, errors);
  Log::Error("the wallet log could not be written: file: {}; backup: {}", ErrorText(errors.main),
             ErrorText(errors.backup));
}

void ReportConsume(int count, ConsumeType use) {
  // The gems are already deducted and saved when this runs, so an error is logged instead of
  // thrown; Consume can then still write its log entry. An installed reporter takes precedence
  // over the backend manager, and with neither of them nothing is reported.
  try {
    if (Hooks().reporter) {
      Hooks().reporter(count, use);
    } else if (Gs2RequestManager* backend = Gs2RequestManager::Instance()) {
      backend->ConsumeGameMoney(count, use);
    }
  } catch (const std::exception& e) {
    Log::Error("the spending of {} paid gems could not be reported to the backend: {}", count, e.what());
  }
}

// Warns about a failed write of the wallet; both copies failed go to the save-failed handler.
void ReportWalletWrite(const WriteErrors& errors) {
  WarnSaveFailure(GameMoneyWalletManager::WalletSavePosition, errors);
  // One surviving copy can still be loaded, so only a double failure reaches the handler; a single
  // one ends with the analytics warning.
  if (errors.main && errors.backup) {
    if (Hooks().saveFailed) {
      Hooks().saveFailed(errors.main, errors.backup);
    } else {
      Log::Error("the wallet could not be written: main copy: {}; backup: {}", ErrorText(errors.main),
                 ErrorText(errors.backup));
    }
  }
}

// A paid charge: wallet and log in one write of the store file, then each backup, so no run finds the gems of a
// transaction without its log entry (which would credit it again).
void SaveWalletAndLog() {
  Wallet& wallet = GameMoneyWalletManager::UserWallet();
  // Raised before the text is made, so the file and the backup carry the same new number.
  ++wallet.savedCounter;
  const std::string walletText = GameMoneyWalletManager::WalletToString(wallet);
  const std::string logText = GameMoneyWalletManager::LogToString(GameMoneyWalletManager::WalletLogPool());
  WriteErrors walletErrors;
  try {
    // Fetching the list is inside the try too, so a store that cannot be read counts as a failed
    // main write. The list is edited in place: an entry with the same tag is replaced, a missing
    // one appended, and entries under other tags are written back with it.
    auto& list = VorelStorageManager::GetDataSetList(kFile);
    for (const auto& [tag, text] : {std::pair{GameMoneyWalletManager::WalletTag, &walletText},
                                    std::pair{GameMoneyWalletManager::WalletLogPoolTag, &logText}}) {
      auto set = VorelStorageManager::DataSet::CreateInstance(tag, *text);
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.tag == set.tag; });
      if (it != list.end())
        *it = std::move(set);
      else
        list.push_back(std::move(set));
    }
    // The single write that carries both texts; saving them one by one would allow a stop in
    // between to leave new gems without their transaction.
    VorelStorageManager::SaveList(kFile, list);
  } catch (...) {
    walletErrors.main = std::current_exception();
  }
  // The file write was shared, so its error counts for the log as well. The backups are separate
  // writes and get separate errors.
  WriteErrors logErrors{walletErrors.main, nullptr};
  try {
    VorelStorageManager::SaveBackup(kFile, GameMoneyWalletManager::WalletTag, walletText);
  } catch (...) {
    walletErrors.backup = std::current_exception();
  }
  try {
    VorelStorageManager::SaveBackup(kFile, GameMoneyWalletManager::WalletLogPoolTag, logText);
  } catch (...) {
    logErrors.backup = std::current_exception();
  }
  ReportWalletWrite(walletErrors);
  if (!logErrors.main && !logErrors.backup) return;
  WarnSaveFailure(GameMoneyWalletManager::WalletLogSavePosition, logErrors);
  Log::Error("the wallet log could not be written: file: {}; backup: {}", ErrorText(logErrors.main),
             ErrorText(logErrors.backup));
}

}  // namespace

Wallet& GameMoneyWalletManager::UserWallet() {
  // Loads once per engine state. The reference points into the cache, so it must not be used after
  // Reset.
  auto& state = State();
  if (!state.wallet) state.wallet = LoadWallet();
  return *state.wallet;
}

std::vector<WalletLog>& GameMoneyWalletManager::WalletLogPool() {
  auto& state = State();
  if (!state.logs) state.logs = LoadLog();
  return *state.logs;
}

int GameMoneyWalletManager::OwnGameMoney() {
  // The sum of both parts can exceed an int, so it is clamped: 2,000,000,000 paid and as many free
  // gems give 2,147,483,647. Consume compares with the unclamped sum instead.
  const std::int64_t own = UserWallet().OwnGameMoney();
  if (own > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (own < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(own);
}

bool GameMoneyWalletManager::Charge(int count) { return Charge(count, 0, ""); }

bool GameMoneyWalletManager::Charge(int count, double price, std::string_view transactionId) {
  if (count <= 0) {
    Log::Warning("a charge of {} gems was refused", count);
    return false;
  }
  Wallet& wallet = UserWallet();
  // The price alone decides which part grows; a transaction id passed with a price of zero is not
  // logged.
  const bool paid = price > 0;
  const std::int32_t part = paid ? wallet.payd : wallet.free;
  // Subtracting from the maximum avoids overflowing in the test itself, which works because count
  // is positive here. With 2,147,483,640 held and a count of 10, the limit is 2,147,483,637 and
  // the charge is refused. Only the part being charged is tested.
  if (part > std::numeric_limits<std::int32_t>::max() - count) {
    Log::Error("a charge of {} gems was refused: the wallet cannot hold that many", count);
    return false;
  }
  WalletLog entry;
  entry.date = Now();
  entry.logType = WalletLogType::Charge;
  if (paid) {
    wallet.payd += count;
    entry.price = price;
    entry.payd = count;
    entry.transactionId = std::string(transactionId);
    // The entry has to be in the pool before the save, which turns the whole pool into text along
    // with the wallet.
    WalletLogPool().push_back(std::move(entry));
    SaveWalletAndLog();
    return true;
  }
  wallet.free += count;
  entry.free = count;
  // A free charge has no transaction that could be credited again, so wallet and log may go out as
  // two writes. A failed write is reported but the gems stay credited in memory, and the result is
  // still true.
  SaveWallet();
  WalletLogPool().push_back(std::move(entry));
  SaveLogAfterChange();
  return true;
}

bool GameMoneyWalletManager::HasTransaction(std::string_view transactionId) {
  // Charges can be logged with an empty id, so searching for one would match an unrelated entry.
  if (transactionId.empty()) return false;
  const auto& logs = WalletLogPool();
  return std::any_of(logs.begin(), logs.end(), [&](const WalletLog& log) {
    return log.logType == WalletLogType::Charge && log.transactionId == transactionId;
  });
}

bool GameMoneyWalletManager::Consume(int count, ConsumeType type) {
  if (count <= 0) {
    Log::Warning("a spending of {} gems was refused", count);
    return false;
  }
  // Checked before anything is saved or changed, so a refusal leaves no trace. It also guarantees
  // that the free part covers what the paid part does not.
  if (UserWallet().OwnGameMoney() < count) return false;
  GameDataManager::SaveGameData();

  Wallet& wallet = UserWallet();
  // With 30 paid and 50 free gems, spending 40 takes all 30 paid and 10 free; spending 20 takes
  // paid gems only and leaves the free part alone.
  const std::int32_t paid = std::min(wallet.payd, count);
  const std::int32_t rest = count - paid;
  wallet.payd -= paid;
  wallet.free -= rest;
  SaveWallet();
  // Only the paid share is passed on, 30 of the 40 in that case; a spending made up of free gems
  // alone is not reported.
  if (paid > 0) ReportConsume(paid, type);

  WalletLog entry;
  entry.date = Now();
  entry.logType = WalletLogType::Consume;
  // The log keeps the split as positive amounts; the entry's type tells that they were taken out.
  entry.payd = paid;
  entry.free = rest;
  WalletLogPool().push_back(std::move(entry));
  SaveLogAfterChange();
  return true;
}

std::string GameMoneyWalletManager::GetWalletDataString() { return WalletToString(UserWallet()); }
std::string GameMoneyWalletManager::GetWalletLogDataString() { return LogToString(WalletLogPool()); }

bool GameMoneyWalletManager::OverWriteWalletData(std::string_view text) {
  try {
    // The text is parsed before the cache is assigned, so a throw leaves the old wallet in place.
    // The new wallet brings its own savedCounter, from which the next save counts on.
    State().wallet = StringToWallet(text);
    return true;
  } catch (const std::exception& e) {
    Log::Warning("the transferred wallet could not be read: {}", e.what());
    return false;
  }
}

bool GameMoneyWalletManager::OverWriteWalletLogData(std::string_view text) {
  try {
    // Replaces the whole pool rather than merging, so entries that are only in the old log are
    // gone from memory.
    State().logs = StringToLog(text);
    return true;
  } catch (const std::exception& e) {
    Log::Warning("the transferred wallet log could not be read: {}", e.what());
    return false;
  }
}

bool GameMoneyWalletManager::SaveWallet() {
  Wallet& wallet = UserWallet();
  // The counter goes up even when a write then fails. If the file stays at 7 and the backup gets
  // 8, the next load can tell that the backup is newer.
  ++wallet.savedCounter;
  const WriteErrors errors = WriteBoth(WalletTag, WalletToString(wallet));
  ReportWalletWrite(errors);
  return !(errors.main && errors.backup);
}

void GameMoneyWalletManager::SaveWalletLog() {
  const WriteErrors errors = WriteBoth(WalletLogPoolTag, LogToString(WalletLogPool()));
  // When both writes failed, only the file's error reaches the caller. A failed backup raises as
  // well, even though the file was written.
  if (errors.main) std::rethrow_exception(errors.main);
  if (errors.backup) std::rethrow_exception(errors.backup);
}

std::string GameMoneyWalletManager::WalletToString(const Wallet& wallet) {
  // The wallet is stored as enciphered XML and the log as enciphered JSON; the readers below undo
  // the two steps in reverse order and let their exceptions through.
  return TextCipher::Encipher(DataContractXml::DataToXML(wallet));
}

Wallet GameMoneyWalletManager::StringToWallet(std::string_view text) {
  return DataContractXml::XMLToData<Wallet>(TextCipher::Decipher(text));
}

std::string GameMoneyWalletManager::LogToString(const std::vector<WalletLog>& logs) {
  return TextCipher::Encipher(WalletLogJson::ListToJson(logs));
}

std::vector<WalletLog> GameMoneyWalletManager::StringToLog(std::string_view text) {
  return WalletLogJson::ListFromJson(TextCipher::Decipher(text));
}

GameMoneyWalletManager::ConsumeReporter GameMoneyWalletManager::SetConsumeReporter(ConsumeReporter reporter) {
  // Handing back the previous hook lets a caller install its own for a while and restore the old
  // one afterwards.
  return std::exchange(Hooks().reporter, std::move(reporter));
}

GameMoneyWalletManager::SaveFailedHandler GameMoneyWalletManager::SetSaveFailedHandler(SaveFailedHandler handler) {
  return std::exchange(Hooks().saveFailed, std::move(handler));
}

std::function<std::int64_t()> GameMoneyWalletManager::SetClock(std::function<std::int64_t()> nowPacked) {
  return std::exchange(Hooks().clock, std::move(nowPacked));
}

void GameMoneyWalletManager::Reset() {
  // Nothing is saved here: changes that exist only in memory are dropped, and the next access
  // reads the stores again.
  State().wallet.reset();
  State().logs.reset();
}

}  // namespace qv
