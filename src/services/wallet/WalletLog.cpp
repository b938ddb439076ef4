/*
 * Converts the wallet log between its entries and JSON text. Writing builds the whole tree and
 * dumps it in one go; reading parses the text, then checks the type of each field present before
 * storing it. A bad value throws, and because the list is returned only at the end, one bad entry
 * means no entries at all.
 */
#include "services/wallet/WalletLog.h"

#include <limits>
#include <stdexcept>

namespace qv::WalletLogJson {

namespace {

// Checks the range before narrowing, since the library's own conversion is a plain cast: for a
// 32-bit field 2147483647 passes and 2147483648 throws instead of turning negative. A number
// written as 1.0 is a float to the parser and is refused too.
template <class Int>
Int ReadInt(const nlohmann::json& value, const char* name) {
  if (!value.is_number_integer()) throw std::invalid_argument(std::string("\"") + name + "\" is not an integer");
  // The parser keeps non-negative integers as unsigned, so one above the int64 maximum has to be
  // compared before it becomes signed.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
      throw std::invalid_argument(std::string("\"") + name + "\" is out of range");
    return static_cast<Int>(v);
  }
  const auto v = value.get<std::int64_t>();
  if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
    throw std::invalid_argument(std::string("\"") + name + "\" is out of range");
  return static_cast<Int>(v);
}

}  // namespace

std::string ListToJson(const std::vector<WalletLog>& logs) {
  // Keeps keys in the order they are added; the plain json type would sort them and put free
  // before logType.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const WalletLog& log : logs) {
    nlohmann::ordered_json entry;
    entry["date"] = log.date;
    entry["logType"] = static_cast<int>(log.logType);
    entry["free"] = log.free;
    entry["payd"] = log.payd;
    entry["price"] = log.price;
    entry["transactionId"] = log.transactionId;
    list.push_back(std::move(entry));
  }
  nlohmann::ordered_json wrapper;
  wrapper["target"] = std::move(list);
  // The indent of -1 gives a single line. Invalid UTF-8 in a transactionId is replaced by U+FFFD,
  // where the default handler would throw.
  return wrapper.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::vector<WalletLog> ListFromJson(std::string_view json) {
  const nlohmann::json wrapper = nlohmann::json::parse(json);
  if (!wrapper.is_object()) throw std::invalid_argument("the wallet log is not a list wrapper");
  std::vector<WalletLog> logs;
  const auto target = wrapper.find("target");
  // A wrapper without the key is an empty log, but a null target is not an array and throws below.
  if (target == wrapper.end()) return logs;
  if (!target->is_array()) throw std::invalid_argument("the wallet log's \"target\" is not a list");
  for (const auto& entry : *target) {
    if (!entry.is_object()) throw std::invalid_argument("a wallet log entry is not an object");
    WalletLog log;
    if (auto v = entry.find("date"); v != entry.end()) log.date = ReadInt<std::int64_t>(*v, "date");
    if (auto v = entry.find("logType"); v != entry.end()) {
      const int type = ReadInt<int>(*v, "logType");
      // The enum's underlying type is int, so the cast alone would accept 3 or -1 without
      // complaint.
      if (type < 0 || type > 2) throw std::invalid_argument("\"logType\" is not a log type");
      log.logType = static_cast<WalletLogType>(type);
    }
    if (auto v = entry.find("free"); v != entry.end()) log.free = ReadInt<std::int32_t>(*v, "free");
    if (auto v = entry.find("payd"); v != entry.end()) log.payd = ReadInt<std::int32_t>(*v, "payd");
    if (auto v = entry.find("price"); v != entry.end()) {
      // Whole numbers pass as well: 31 is read as 31.0.
      if (!v->is_number()) throw std::invalid_argument("\"price\" is not a number");
      log.price = v->get<double>();
    }
    if (auto v = entry.find("transactionId"); v != entry.end()) {
      // Null is accepted as an empty id; other non-string values throw.
      if (v->is_null()) {
        log.transactionId.clear();
      } else if (v->is_string()) {
        log.transactionId = v->get<std::string>();
      } else {
        throw std::invalid_argument("\"transactionId\" is not a text");
      }
    }
    logs.push_back(std::move(log));
  }
  return logs;
}

}  // namespace qv::WalletLogJson
