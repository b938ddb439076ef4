#pragma once
// The owner of the player's gems: the one wallet in memory, its transaction log, their stored copies and the
// report of every spending of paid gems to the game backend.
//
// Both are loaded on first use and live for the run; every change is saved at once, the wallet first and then
// the log (a paid charge writes both in one write of the file, then the backups), each to the "Wallet_Data" store file
// and to its preference backup, enciphered. The wallet load takes the main copy unless the backup side (the preference
// backup, then the two older storage generations) holds a copy saved more often (a strictly greater savedCounter). Main
// thread only.
//
// Charge and Consume refuse counts of zero or less and charges that would overflow a part of the wallet. A log
// that cannot be saved after the gems moved is reported here (log line and analytics), never raised.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/ConsumeType.h"
#include "services/wallet/Wallet.h"
#include "services/wallet/WalletLog.h"

namespace qv {

struct GameMoneyWalletManager {
  static constexpr std::string_view WalletTag = "Wallet";
  static constexpr std::string_view WalletLogPoolTag = "WalletLogPool";
  // The position of the wallet's and the log's save warnings.
  static constexpr std::string_view WalletSavePosition = "Wallet";
  static constexpr std::string_view WalletLogSavePosition = "WalletLog";

  // The cached wallet and log; the first access loads them.
  static qv::Wallet& UserWallet();
  static std::vector<WalletLog>& WalletLogPool();

  static int OwnGameMoney();

  // A free charge (rewards, bonuses, presents).
  static bool Charge(int count);
  // Credits gems: paid when `price` > 0 (the log keeps price and transaction id), else free. False, with nothing
  // changed, for a count ≤ 0 or one that the wallet cannot hold.
  static bool Charge(int count, double price, std::string_view transactionId);
  // Whether the log holds a charge of this store transaction (a credited purchase).
  static bool HasTransaction(std::string_view transactionId);
  // Spends gems, the paid part first; false, with nothing changed, when fewer than `count` are owned or the count
  // is ≤ 0. Saves the save record first; reports the paid part to the backend.
  static bool Consume(int count, ConsumeType type);

  // The stored (enciphered) text forms.
  static std::string GetWalletDataString();
  static std::string GetWalletLogDataString();
  // Replace the cache by the one read from the text, without saving; false (cache unchanged) for a text that
  // cannot be read.
  static bool OverWriteWalletData(std::string_view text);
  static bool OverWriteWalletLogData(std::string_view text);

  // Saves the wallet (counter + 1, main copy, then backup); failures are reported, never raised. False when
  // neither copy was written.
  static bool SaveWallet();
  // Saves the log to the file and then the backup; the first error is raised after both were tried.
  static void SaveWalletLog();

  // The text forms of one wallet and one log; the readers raise for a text that cannot be read.
  static std::string WalletToString(const qv::Wallet& wallet);
  static qv::Wallet StringToWallet(std::string_view text);
  static std::string LogToString(const std::vector<WalletLog>& logs);
  static std::vector<WalletLog> StringToLog(std::string_view text);

  // Hooks. The consume reporter sends a spending of paid gems to the backend (by default through the backend
  // manager of the persistent object). The save-failed handler is the save-failed dialog's hand-off, told when
  // both copies of the wallet failed (by default the failure is logged). The clock gives the packed UTC now of
  // the log entries. Each returns what it replaced; an empty one restores the default.
  using ConsumeReporter = std::function<void(int count, ConsumeType use)>;
  using SaveFailedHandler = std::function<void(std::exception_ptr exceptionMain, std::exception_ptr exceptionBackup)>;
  static ConsumeReporter SetConsumeReporter(ConsumeReporter reporter);
  static SaveFailedHandler SetSaveFailedHandler(SaveFailedHandler handler);
  static std::function<std::int64_t()> SetClock(std::function<std::int64_t()> nowPacked);

  // Forgets both caches (tests, and a fresh start of the run); the hooks stay.
  static void Reset();
};

}  // namespace qv
