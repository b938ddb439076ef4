#pragma once
// Names of enumeration members, for the texts that carry them (stored records, analytics, logs).
// A value without a member name is written as its number, and a name is read back only when it is a member's.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qv {

template <class E, std::size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

template <class E, std::size_t N>
std::string EnumName(E value, const EnumNameTable<E, N>& names) {
  for (const auto& [member, name] : names) {
    if (member == value) return std::string(name);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E, std::size_t N>
std::optional<E> EnumFromName(std::string_view text, const EnumNameTable<E, N>& names) {
  for (const auto& [member, name] : names) {
    if (name == text) return member;
  }
  return std::nullopt;
}

}  // namespace qv
