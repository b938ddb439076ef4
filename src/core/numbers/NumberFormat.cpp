#include "core/numbers/NumberFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/numbers/InfiniteFloat.h"

namespace qv {

namespace {

constexpr const auto& kPow10 = detail::kPow10Double;

constexpr std::array<std::uint32_t, 10> kPow10Int = {1,      10,      100,      1000,      10000,
                                                     100000, 1000000, 10000000, 100000000, 1000000000};

// a x 10^k in double, exact for the powers up to 10^22 (one rounding), two steps beyond.
double Scale(double a, int k) {
  while (k > 22) {
    a *= kPow10[22];
    k -= 22;
  }
  while (k < -22) {
    a /= kPow10[22];
    k += 22;
  }
  return k >= 0 ? a * kPow10[k] : a / kPow10[-k];
}

// |x| as digits x 10^exponent with at most seven digits, rounded half away from zero.
struct SevenDigits {
  std::uint32_t digits = 0;
  int exponent = 0;
};

SevenDigits RoundToSevenDigits(float x) {
  const double a = std::fabs(static_cast<double>(x));
  if (a == 0) return {};
  // First guess of the decimal exponent from the binary one (77/256 is just below log10(2)); the loops below
  // settle it on the scaled value.
  // The binary exponent as frexp gives it, read from the bits (a is a normal double: it came from a float).
  const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1022;
  int e10 = ((e2 - 1) * 77) >> 8;
  double y = Scale(a, 6 - e10);
  while (y >= 1e7) {
    ++e10;
    y = Scale(a, 6 - e10);
  }
  while (y < 1e6) {
    --e10;
    y = Scale(a, 6 - e10);
  }
  auto digits = static_cast<std::uint32_t>(std::floor(y + 0.5));
  if (digits >= 10000000u) {
    digits = 1000000u;
    ++e10;
  }
  return {digits, e10 - 6};
}

// digits / 10^drop for drop 1..7, each a division by a constant (a multiplication) instead of a division.
std::uint32_t DropDigits(std::uint32_t digits, int drop) {
  switch (drop) {
    case 1:
      return digits / 10;
    case 2:
      return digits / 100;
    case 3:
      return digits / 1000;
    case 4:
      return digits / 10000;
    case 5:
      return digits / 100000;
    case 6:
      return digits / 1000000;
    default:
      return digits / 10000000;
  }
}

}  // namespace

TextBuilder& TextBuilder::Append(std::string_view text) {
  const std::size_t n = std::min(text.size(), kCapacity - size_);
  // The pieces are a few bytes (units, signs, exponents): copied here rather than through a library call.
  char* out = buffer_ + size_;
  for (std::size_t i = 0; i < n; ++i) out[i] = text[i];
  size_ += n;
  return *this;
}

TextBuilder& TextBuilder::Append(char c) {
  if (size_ < kCapacity) buffer_[size_++] = c;
  return *this;
}

void TextBuilder::AppendDigits(std::string_view digits, bool groupThousands) {
  if (!groupThousands) {
    Append(digits);
    return;
  }
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) Append(',');
    Append(digits[i]);
  }
}

TextBuilder& TextBuilder::AppendUnsigned(std::uint64_t v, bool groupThousands) {
  char digits[20];
  std::size_t n = 0;
  do {
    digits[sizeof digits - ++n] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  AppendDigits({digits + sizeof digits - n, n}, groupThousands);
  return *this;
}

TextBuilder& TextBuilder::AppendInteger(std::int64_t v, int minDigits, bool groupThousands) {
  std::uint64_t magnitude = static_cast<std::uint64_t>(v);
  if (v < 0) {
    Append('-');
    magnitude = 0 - magnitude;
  }
  if (minDigits > 1) {
    int length = 1;
    for (std::uint64_t rest = magnitude / 10; rest != 0; rest /= 10) ++length;
    for (int i = length; i < minDigits; ++i) Append('0');
  }
  return AppendUnsigned(magnitude, groupThousands);
}

TextBuilder& TextBuilder::AppendFixed(float x, unsigned decimals, bool groupThousands) {
  if (std::isnan(x)) return Append("NaN");
  if (std::isinf(x)) return Append(x > 0 ? "Infinity" : "-Infinity");
  decimals = std::min(decimals, kMaxDecimals);

  SevenDigits seven = RoundToSevenDigits(x);
  std::uint32_t digits = seven.digits;
  int exponent = seven.exponent;  // the number is digits x 10^exponent
  const int wanted = -static_cast<int>(decimals);
  if (exponent < wanted) {
    const int drop = wanted - exponent;
    if (drop >= 8) {
      digits = 0;  // below half of the last decimal even at seven digits
    } else {
      const std::uint32_t unit = kPow10Int[drop];
      const std::uint32_t kept = DropDigits(digits, drop);
      const std::uint32_t rest = digits - kept * unit;
      digits = kept + (rest * 2 >= unit ? 1 : 0);
    }
    exponent = wanted;
  }

  char all[12];
  std::size_t count = 0;
  do {
    all[sizeof all - ++count] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  } while (digits != 0);
  const char* first = all + sizeof all - count;

  // The text is written where it goes when the longest one fits there, else into a copy that Append cuts.
  char local[kMaxFixedLength];
  const bool direct = kCapacity - size_ >= kMaxFixedLength;
  char* out = direct ? buffer_ + size_ : local;
  std::size_t n = 0;
  if (x < 0 && first[0] != '0') out[n++] = '-';

  // Whole part: the digits left of the point and, for a positive exponent, its zeros; "0" when there are none.
  const std::size_t fraction = exponent < 0 ? static_cast<std::size_t>(-exponent) : 0;  // <= decimals
  const std::size_t whole =
      exponent >= 0 ? count + static_cast<std::size_t>(exponent) : (count > fraction ? count - fraction : 0);
  if (whole == 0) out[n++] = '0';
  for (std::size_t i = 0; i < whole; ++i) {
    if (groupThousands && i > 0 && (whole - i) % 3 == 0) out[n++] = ',';
    out[n++] = i < count ? first[i] : '0';
  }
  if (decimals > 0) {
    out[n++] = '.';
    for (std::size_t i = count; i < fraction; ++i) out[n++] = '0';
    for (std::size_t i = count > fraction ? count - fraction : 0; i < count && fraction > 0; ++i) out[n++] = first[i];
    for (std::size_t i = fraction; i < decimals; ++i) out[n++] = '0';
  }
  if (direct) {
    size_ += n;
    return *this;
  }
  return Append(std::string_view(local, n));
}

namespace NumberFormat {
std::string Fixed(float x, unsigned decimals) { return TextBuilder().AppendFixed(x, decimals, false).Str(); }
std::string Grouped(float x, unsigned decimals) { return TextBuilder().AppendFixed(x, decimals, true).Str(); }
}  // namespace NumberFormat

}  // namespace qv
