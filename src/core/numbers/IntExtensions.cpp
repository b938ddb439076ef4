/*
 * Turns whole numbers into display text and picks out single digits, with no state kept between
 * calls. Most texts are put together in a TextBuilder, while positive East Asian numerals are
 * collected as pieces and joined in reverse. The metric form is cut out of the comma-grouped text
 * instead of being divided, which is why it never rounds up.
 */
#include "core/numbers/IntExtensions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/numbers/NumberFormat.h"

namespace qv {

int IntExtensions::PickUp(int value, int i) {
  if (i <= 0) return 0;
  if (i == 1) return value % 10;
  if (i > 10) return 0;  // beyond the digits an int can hold
  int divisor = 1;
  // i is at most 10 here, so the divisor ends at 1,000,000,000, which still fits an int. For value
  // 4728 and i = 3 it is 100, and 47 % 10 gives 7.
  for (int k = 1; k < i; ++k) divisor *= 10;
  return value / divisor % 10;
}

std::string IntExtensions::ToStringWithDigitCommas(int value) {
  return TextBuilder().AppendInteger(value, 1, true).Str();
}

std::string IntExtensions::ToTimeString(int value) {
  return TextBuilder().AppendInteger(value / 60, 2).Append(':').AppendInteger(value % 60, 2).Str();
}

std::string IntExtensions::ToChineseNumerals(int number) {
  return ToChineseNumerals(static_cast<std::int64_t>(number));
}

std::string IntExtensions::ToChineseNumerals(std::int64_t number) {
  if (number < 0) return TextBuilder().AppendInteger(number).Str();
  // The loop below adds no piece for zero and would return an empty text.
  if (number == 0) return "〇";
  static constexpr std::array<std::string_view, 10> kDigits = {"",   "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
  static constexpr std::array<std::string_view, 4> kSmallUnits = {"", "十", "百", "千"};
  // The largest 64-bit number has 19 digits, so p stops at 18 and p / 4 at 4, the last entry here.
  static constexpr std::array<std::string_view, 5> kLargeUnits = {"", "万", "億", "兆", "京"};

  // Pieces are found from the lowest digit up and each goes in front of the text, so collect then reverse.
  std::array<std::string_view, 48> pieces;
  std::size_t count = 0;
  std::int64_t n = number;
  for (int p = 0;; ++p, n /= 10) {
    const int digit = static_cast<int>(n % 10);
    if (p % 4 != 0) {
      if (digit != 0) {
        pieces[count++] = kSmallUnits[p % 4];
        // A one before 十, 百 or 千 is left out: 110 reads 百十.
        if (digit != 1) pieces[count++] = kDigits[digit];
      }
    } else {
      // A large unit is written only if its group of four digits is not all zeros, so 100,000,000
      // gives 一億 with no 万.
      if (n % 10000 != 0) pieces[count++] = kLargeUnits[p / 4];
      if (digit != 0) pieces[count++] = kDigits[digit];
    }
    if (n < 10) break;
  }
  std::string text;
  text.reserve(count * 3);
  for (std::size_t i = count; i-- > 0;) text += pieces[i];
  return text;
}

std::string IntExtensions::ToMetricPrefix(std::uint64_t value, int /*decimalPoint*/) {
  static constexpr std::array<std::string_view, 9> kPrefixes = {"", "k", "M", "G", "T", "P", "E", "Z", "Y"};
  TextBuilder grouped;
  grouped.AppendUnsigned(value, true);
  const std::string_view s = grouped.View();
  // Below 1000 there is no comma, and the cutting below relies on finding one.
  if (s.size() < 4) return std::string(s);
  const std::size_t comma = s.find(',');
  // Each comma stands for one step of a thousand: 12,345,678 has two, so it takes M, with 12
  // before the first comma and 3 right after it.
  const std::size_t commas = static_cast<std::size_t>(std::count(s.begin(), s.end(), ','));
  return TextBuilder()
      .Append(s.substr(0, comma))
      .Append('.')
      .Append(s[comma + 1])
      .Append(kPrefixes[std::min(commas, kPrefixes.size() - 1)])
      .Str();
}

}  // namespace qv
