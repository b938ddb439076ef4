#pragma once
// One transaction of the wallet, kept in the wallet log that only grows.
//
// The log is stored as the JSON list wrapper {"target":[...]}, each entry an object of the six fields in this
// order: date, logType (its number), free, payd, price, transactionId.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "services/wallet/WalletLogType.h"

namespace qv {

struct WalletLog {
  std::int64_t date = 0;  // packed UTC date-time
  WalletLogType logType = WalletLogType::None;
  std::int32_t free = 0;
  std::int32_t payd = 0;
  double price = 0;
  std::string transactionId;

  bool operator==(const WalletLog&) const = default;
};

namespace WalletLogJson {
std::string ListToJson(const std::vector<WalletLog>& logs);
// Throws for text that is not a list wrapper of wallet log entries; a missing field keeps its zero value.
std::vector<WalletLog> ListFromJson(std::string_view json);
}  // namespace WalletLogJson

}  // namespace qv
