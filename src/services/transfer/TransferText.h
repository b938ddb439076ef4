#pragma once
// The transfer text: the player's data as one text for the cloud store, and its way back onto a device.
//
// Fields joined by ",": the save record's, the wallet's and the wallet log's text forms, and, when the backend
// account has an id and a password, both enciphered like the others (3 or 5 fields; none holds ","). Reading
// takes every field into copies and checks them (the record through the version converters and its limits,
// the wallet's counts not negative, the account's two fields present) before anything in memory or storage
// changes; an earlier version's plain account fields are taken as they stand.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/GameData.h"
#include "services/wallet/Wallet.h"
#include "services/wallet/WalletLog.h"

namespace qv {

struct TransferContent {
  qv::GameData record;
  qv::Wallet wallet;
  std::vector<WalletLog> log;
  std::string recordText, walletText, logText;                 // the checked fields as they came
  std::optional<std::pair<std::string, std::string>> account;  // id and password
};

namespace TransferText {

// The text of the player's data now; the account is left out unless both parts are given.
std::string Build(std::string_view accountId, std::string_view accountPassword);

// Every field read and checked; nothing for a text that is refused (the reason is logged).
std::optional<TransferContent> Read(std::string_view text);

// Puts the content in place of the player's data: the record (with `lastInheritanceTime` = `nowPacked`), the
// wallet and the log in memory and in storage. When a write fails, the previous data is put back and written
// again, and the account is left alone; false then. Only after all three are stored is the account replaced.
using AccountWriter = std::function<void(const std::string& id, const std::string& password)>;
bool Apply(const TransferContent& content, std::int64_t nowPacked, const AccountWriter& writeAccount);

}  // namespace TransferText

}  // namespace qv
