#pragma once
// The local copy of the player's gems, split into the part bought in the store (`payd`) and the part earned in
// play (`free`), with the number of times it has been saved.
//
// Stored as data-contract XML: <Wallet> in the default contract namespace with <free>, <payd>, <savedCounter>.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/DataContractXml.h"

namespace qv {

struct Wallet {
  std::int32_t free = 0;
  std::int32_t payd = 0;
  std::int64_t savedCounter = 0;

  // The gems owned, paid and free together (in 64 bits, so two large parts never overflow).
  std::int64_t OwnGameMoney() const { return std::int64_t{payd} + free; }
  bool operator==(const Wallet&) const = default;
};

namespace DataContractXml {
template <>
struct DataContract<Wallet> {
  static std::string Write(const Wallet& wallet);
  static Wallet Read(std::string_view xml);
};
}  // namespace DataContractXml

}  // namespace qv
