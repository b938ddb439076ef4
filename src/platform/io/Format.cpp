/*
 * Turns numbers into text by C#-style specifiers and fills the placeholders of composite patterns.
 * FormatComposite parses the pattern and calls back through `append` for each valid placeholder,
 * which for numbers leads to FormatInteger, FormatUnsigned or FormatFloating; the two integer
 * functions hand letters they do not cover to FormatFloating. Fixed-point output goes through
 * Fixed and FixedDigits, which prefers 64-bit whole numbers and falls back to a decimal expansion.
 * No state is kept between calls.
 */
#include "platform/io/Format.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "platform/io/Log.h"

namespace qv::platform::detail {

namespace {

// Splits "N0" into its letter and digit count (-1 when no digits).
bool ParseFormatString(std::string_view formatString, char& letter, int& digits) {
  // Empty text succeeds with letter 0, and "N" leaves digits at -1 so that callers apply their own
  // default. When false is returned the letter is already set, but digits is still -1.
  letter = 0;
  digits = -1;
  if (formatString.empty()) return true;
  letter = formatString[0];
  if (formatString.size() > 1) {
    int d = 0;
    for (char c : formatString.substr(1)) {
      if (c < '0' || c > '9') return false;
      d = d * 10 + (c - '0');
      // Tested at each digit, so a long run is rejected before d can overflow: "N100" fails at its
      // third digit.
      if (d > 99) return false;
    }
    digits = d;
  }
  return true;
}

std::string Group(std::string digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    // In "1234567" six digits remain after the 1 and three after the 4, which gives "1,234,567".
    // The test for left > 0 prevents a comma at the end.
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// Fixed text with `decimals` digits after the point, midpoints rounded away from zero.
std::string Fixed(double value, int decimals, bool grouped) {
  // FixedDigits needs a finite number that is not negative, so these cases and the sign are dealt
  // with here.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  bool negative = std::signbit(value) && value != 0;
  std::string kept = FixedDigits(std::fabs(value), decimals);
  // 1234.5 with 2 decimals arrives as "123450" and splits into "1234" and "50", which gives
  // "1,234.50" when grouped.
  std::string whole = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
  std::string decimalsText = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
  if (whole.empty()) whole = "0";
  if (grouped) whole = Group(whole);
  std::string out = whole;
  if (decimals > 0) out += "." + decimalsText;
  // The sign is decided after rounding: -0.001 with 2 decimals becomes "0.00", not "-0.00".
  bool allZero = out.find_first_not_of("0.,") == std::string::npos;
  if (negative && !allZero) out.insert(out.begin(), '-');
  return out;
}

// `a` times 10^decimals rounded half away from zero, worked out in whole numbers: a double is m / 2^shift, so
// the digits kept are (m * 10^decimals) >> shift and the bit below them tells the rounding. False when the
// numbers do not fit (then the decimal expansion decides). Within these bounds a value below a midpoint lies at
// least 2^-63 below it, far more than the expansion's guard digits can move it, so both ways agree.
bool ScaledExactly(double a, int decimals, std::uint64_t& scaled) {
  // 10^19 is the largest power of ten that fits 64 bits, so 20 or more decimals go to the
  // expansion.
  static constexpr std::uint64_t kPowers[] = {1ULL,
                                              10ULL,
                                              100ULL,
                                              1000ULL,
                                              10000ULL,
                                              100000ULL,
                                              1000000ULL,
                                              10000000ULL,
                                              100000000ULL,
                                              1000000000ULL,
                                              10000000000ULL,
                                              100000000000ULL,
                                              1000000000000ULL,
                                              10000000000000ULL,
                                              100000000000000ULL,
                                              1000000000000000ULL,
                                              10000000000000000ULL,
                                              100000000000000000ULL,
                                              1000000000000000000ULL,
                                              10000000000000000000ULL};
  constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
  if (decimals < 0 || decimals >= static_cast<int>(std::size(kPowers))) return false;
  const std::uint64_t power = kPowers[decimals];
  // Zero must leave early: it has 64 trailing zero bits, and shifting a 64-bit value by 64 is
  // undefined.
  if (a == 0) {
    scaled = 0;
    return true;
  }
  int exponent = 0;
  const double fraction = std::frexp(a, &exponent);  // a = fraction * 2^exponent, fraction in [0.5, 1)
  // A double has at most 53 significant bits, so this is a whole number and the cast loses
  // nothing. Dropping its trailing zero bits keeps m and shift small, so that more values fit.
  auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int shift = 53 - exponent;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  shift -= zeros;
  if (shift <= 0) {
    // With no fraction bits left, the value is a whole number and needs no rounding. A shift of 64
    // or more is excluded first, as it is undefined, and the limits are tested beforehand because
    // unsigned overflow would wrap unnoticed.
    if (-shift >= 64 || m > (kMost >> -shift)) return false;
    m <<= -shift;
    if (m > kMost / power) return false;
    scaled = m * power;
    return true;
  }
  if (shift > 63 || m > kMost / power) return false;
  const std::uint64_t product = m * power;
  // For 0.125 with 2 decimals, m is 1, shift is 3 and the product is 100: 100 >> 3 is 12 and the
  // bit below is 1, so the result is 13. shift is at least 1 here, which keeps shift - 1 valid.
  scaled = (product >> shift) + ((product >> (shift - 1)) & 1);
  return true;
}

}  // namespace

std::string FixedDigitsByExpansion(double a, int decimals) {
  // Exact decimal expansion with a few guard digits, then round half away from zero by hand.
  std::string s = fmt::format("{:.{}f}", a, decimals + 25);
  auto point = s.find('.');
  std::string intPart = s.substr(0, point);
  std::string frac = point == std::string::npos ? std::string() : s.substr(point + 1);
  std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
  bool roundUp = frac.size() > static_cast<std::size_t>(decimals) && frac[decimals] >= '5';
  if (roundUp) {
    // The carry runs left through the nines: 9.99 with 1 decimal keeps "99", which turns into "00"
    // and then "100", read as 10.0.
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0) {
      if (kept[i] == '9') {
        kept[i] = '0';
        --i;
      } else {
        ++kept[i];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  return kept;
}

std::string FixedDigits(double a, int decimals) {
  std::uint64_t scaled = 0;
  if (!ScaledExactly(a, decimals, scaled)) return FixedDigitsByExpansion(a, decimals);
  std::string kept = std::to_string(scaled);
  const auto least = static_cast<std::size_t>(decimals) + 1;  // "0" before the point at the least
  // 13 with 2 decimals becomes "013", so Fixed can cut off the last two digits and still have a
  // whole part.
  if (kept.size() < least) kept.insert(0, least - kept.size(), '0');
  return kept;
}

std::string FormatInteger(long long value, std::string_view formatString) {
  char letter;
  int digits;
  if (!ParseFormatString(formatString, letter, digits)) return std::to_string(value);
  switch (letter) {
    case 'D':
    case 'd': {
      // Negating as unsigned gives the right magnitude even for the smallest long long, whose
      // negative does not fit the signed type. The padding does not count the sign: -42 with D5 is
      // "-00042".
      std::string s = std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : value);
      if (digits > 0 && static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
      return value < 0 ? "-" + s : s;
    }
    case 'X':
    case 'x': {
      std::string s = letter == 'X' ? fmt::format("{:X}", static_cast<unsigned long long>(value))
                                    : fmt::format("{:x}", static_cast<unsigned long long>(value));
      if (digits > 0 && static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
      return s;
    }
    case 0:
    case 'G':
    case 'g':
    case 'R':
    case 'r':
      return std::to_string(value);
    default:
      return FormatFloating(static_cast<double>(value), false, formatString);
  }
}

std::string FormatUnsigned(unsigned long long value, std::string_view formatString) {
  char letter;
  int digits;
  if (ParseFormatString(formatString, letter, digits) &&
      (letter == 'X' || letter == 'x' || letter == 'D' || letter == 'd')) {
    std::string s = letter == 'X'   ? fmt::format("{:X}", value)
                    : letter == 'x' ? fmt::format("{:x}", value)
                                    : std::to_string(value);
    if (digits > 0 && static_cast<int>(s.size()) < digits)
      s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
  }
  // Plain text is made from the integer itself, since a double cannot hold every whole number
  // above 2^53.
  if (formatString.empty() || letter == 'G' || letter == 'g' || letter == 'R' || letter == 'r')
    return std::to_string(value);
  return FormatFloating(static_cast<double>(value), false, formatString);
}

std::string FormatFloating(double value, bool single, std::string_view formatString) {
  char letter;
  int digits;
  // A specifier that cannot be parsed counts as none and gives the shortest text.
  if (!ParseFormatString(formatString, letter, digits)) letter = 0;
  switch (letter) {
    case 'N':
    case 'n':
      return Fixed(value, digits < 0 ? 2 : digits, true);
    case 'F':
    case 'f':
      return Fixed(value, digits < 0 ? 2 : digits, false);
    case 'P':
    case 'p':
      return Fixed(value * 100.0, digits < 0 ? 2 : digits, true) + " %";
    case 'E':
    case 'e': {
      std::string s = fmt::format("{:.{}e}", value, digits < 0 ? 6 : digits);
      // C# writes at least three exponent digits: 1.5e+003.
      auto e = s.find('e');
      if (e != std::string::npos && e + 2 < s.size()) {
        // e + 2 skips the "e" and the sign: "1.50e+03" has the exponent "03", which is padded to
        // "003".
        std::string exp = s.substr(e + 2);
        while (exp.size() < 3) exp.insert(exp.begin(), '0');
        s = s.substr(0, e + 2) + exp;
      }
      if (letter == 'E')
        for (auto& c : s)
          if (c == 'e') c = 'E';
      return s;
    }
    default:
      break;
  }
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // A float is formatted as a float: widened to double, 0.1f would print as 0.10000000149011612.
  std::string s = single ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
  return s;
}

// `args` is handed to `append` untouched, as only the callback knows its type. The pattern is
// scanned once from left to right and inserted text is not scanned again, so braces inside an
// argument stay as they are.
void FormatComposite(std::string& out, std::string_view pattern, std::size_t count, AppendFn append, const void* args) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '}') {
      out += '}';
      i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      Log::Error("Format: unclosed placeholder in \"{}\"", pattern);
      out.append(pattern.substr(i));
      return;
    }
    std::string_view body = pattern.substr(i + 1, close - i - 1);
    std::string_view formatString;
    // The specifier is cut off before the width is looked for, so a comma after the colon is not
    // taken for one. "{0,-6:N0}" gives specifier "N0", width -6 and index 0.
    if (auto colon = body.find(':'); colon != std::string_view::npos) {
      formatString = body.substr(colon + 1);
      body = body.substr(0, colon);
    }
    int width = 0;
    if (auto comma = body.find(','); comma != std::string_view::npos) {
      std::string w(body.substr(comma + 1));
      width = std::atoi(w.c_str());
      body = body.substr(0, comma);
    }
    std::size_t index = 0;
    bool valid = !body.empty();
    for (char d : body) {
      if (d == ' ') continue;
      if (d < '0' || d > '9') {
        valid = false;
        break;
      }
      index = index * 10 + static_cast<std::size_t>(d - '0');
    }
    // This test also guards the call below: without arguments FormatInto passes a null `append`
    // and a count of 0.
    if (!valid || index >= count) {
      Log::Error("Format: no argument for \"{}\" in \"{}\"", pattern.substr(i, close - i + 1), pattern);
      out.append(pattern.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    std::string piece;
    append(piece, index, formatString, args);
    std::size_t pad = static_cast<std::size_t>(width < 0 ? -width : width);
    // A positive width aligns right, a negative one left: 1234 under "{0,-6:N0}" becomes "1,234"
    // and one space. Longer text is not cut.
    if (piece.size() < pad) {
      if (width > 0)
        piece.insert(0, pad - piece.size(), ' ');
      else
        piece.append(pad - piece.size(), ' ');
    }
    out += piece;
    i = close + 1;
  }
}

}  // namespace qv::platform::detail
