#pragma once
// Whole-number helpers: digits, grouped and time texts, East Asian numerals and metric prefixes.

#include <cstdint>
#include <string>

namespace qv {

struct IntExtensions {
  // The i-th decimal digit from the right, starting at 1 (0 for i = 0); negative values give negative digits.
  static int PickUp(int value, int i);
  // 1,234,567
  static std::string ToStringWithDigitCommas(int value);
  // Minutes and seconds, each at least two digits: 125 gives 02:05 (minutes are not limited to 59).
  static std::string ToTimeString(int value);
  // East Asian numerals: 二万五 for 20005, 〇 for zero; negative numbers as plain digits.
  static std::string ToChineseNumerals(int number);
  static std::string ToChineseNumerals(std::int64_t number);
  // Short text with a metric prefix, cut (not rounded) to one decimal: 1.9k for 1999, 12.3M for 12,345,678.
  // decimalPoint is accepted for the callers' sake and has no effect.
  static std::string ToMetricPrefix(std::uint64_t value, int decimalPoint);
};

}  // namespace qv
