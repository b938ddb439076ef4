#pragma once
// C#-style composite formats on fmt: "{0}", "{0}_{1}", "{0:N0}", "{0,5}", "{{" and "}}".
// Specifiers for numbers: N<d> (thousands separators, d decimals, default 2), F<d> (fixed, default 2),
// D<d> (integers zero-padded to d digits), X<d>/x<d> (hexadecimal), P<d> (percent, default 2),
// E<d>/e<d> (exponent, default 6), G/R/none (the shortest round-trip text). Other types print with their
// ToString() or fmt formatter; booleans as "True" / "False". Rounding of midpoints is away from zero, and
// no locale is used. A placeholder without its argument is written as it stands, with a logged error.

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv::platform {

namespace detail {
std::string FormatInteger(long long value, std::string_view formatString);
std::string FormatUnsigned(unsigned long long value, std::string_view formatString);
std::string FormatFloating(double value, bool single, std::string_view formatString);
// The digits of `a` (finite, not negative) with `decimals` of them after the point (which is left out), midpoints
// rounded away from zero; at least one digit before the point. FixedDigits works it out in whole numbers where they
// fit and otherwise as FixedDigitsByExpansion does, from a long decimal expansion; both give the same digits.
std::string FixedDigits(double a, int decimals);
std::string FixedDigitsByExpansion(double a, int decimals);

using AppendFn = void (*)(std::string& out, std::size_t index, std::string_view formatString, const void* args);
void FormatComposite(std::string& out, std::string_view pattern, std::size_t count, AppendFn append, const void* args);

template <class T>
concept HasToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
}  // namespace detail

// The text of one value as the composite format writes it with no specifier.
template <class T>
std::string ToText(const T& value, std::string_view formatString = {}) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<U, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_enum_v<U>) {
    return detail::FormatInteger(static_cast<long long>(value), formatString);
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    return detail::FormatInteger(static_cast<long long>(value), formatString);
  } else if constexpr (std::is_integral_v<U>) {
    return detail::FormatUnsigned(static_cast<unsigned long long>(value), formatString);
  } else if constexpr (std::is_floating_point_v<U>) {
    return detail::FormatFloating(static_cast<double>(value), std::is_same_v<U, float>, formatString);
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_pointer_v<U> || std::is_null_pointer_v<U>) {
    if constexpr (std::is_null_pointer_v<U>) {
      return {};
    } else {
      return value ? ToText(*value, formatString) : std::string();
    }
  } else if constexpr (detail::HasToString<U>) {
    return value.ToString();
  } else {
    return fmt::format("{}", value);
  }
}

// Formats a C#-style composite pattern into `out`, replacing what it held: a text written again and again into
// the same string reuses its room.
template <class... Args>
void FormatInto(std::string& out, std::string_view pattern, const Args&... args) {
  out.clear();
  if constexpr (sizeof...(Args) == 0) {
    detail::FormatComposite(out, pattern, 0, nullptr, nullptr);
  } else {
    auto refs = std::tuple<const Args&...>(args...);
    detail::AppendFn append = [](std::string& o, std::size_t index, std::string_view formatString, const void* p) {
      const auto& t = *static_cast<const std::tuple<const Args&...>*>(p);
      std::size_t i = 0;
      std::apply([&](const auto&... a) { ((i++ == index ? (o += ToText(a, formatString), void()) : void()), ...); }, t);
    };
    detail::FormatComposite(out, pattern, sizeof...(Args), append, &refs);
  }
}

// Formats a C#-style composite pattern.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  std::string out;
  FormatInto(out, pattern, args...);
  return out;
}

}  // namespace qv::platform
