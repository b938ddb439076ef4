#include "core/numbers/NumberFormat.h"

#include <algorithm>
#include <array>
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
  int e2 = 0;
  std::frexp(a, &e2);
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

}  // namespace

TextBuilder& TextBuilder::Append(std::string_view text) {
  const std::size_t n = std::min(text.size(), kCapacity - size_);
  text.copy(buffer_ + size_, n);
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
  int length = 1;
  for (std::uint64_t rest = magnitude / 10; rest != 0; rest /= 10) ++length;
  for (int i = length; i < minDigits; ++i) Append('0');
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
      const std::uint32_t rest = digits % unit;
      digits /= unit;
      if (rest * 2 >= unit) ++digits;
    }
    exponent = wanted;
  }

  if (x < 0 && digits != 0) Append('-');

  char text[12];
  std::size_t n = 0;
  do {
    text[sizeof text - ++n] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  } while (digits != 0);
  std::string_view all(text + sizeof text - n, n);

  if (exponent >= 0) {
    // Whole number with trailing zeros: group over the full run of digits.
    char whole[64];
    const std::size_t zeros = static_cast<std::size_t>(exponent);
    std::copy(all.begin(), all.end(), whole);
    std::fill(whole + n, whole + n + zeros, '0');
    AppendDigits({whole, n + zeros}, groupThousands);
    if (decimals > 0) {
      Append('.');
      for (unsigned i = 0; i < decimals; ++i) Append('0');
    }
    return *this;
  }

  const std::size_t fraction = static_cast<std::size_t>(-exponent);  // <= decimals
  if (all.size() <= fraction) {
    Append('0');
  } else {
    AppendDigits(all.substr(0, all.size() - fraction), groupThousands);
  }
  Append('.');
  for (std::size_t i = all.size(); i < fraction; ++i) Append('0');
  Append(all.size() <= fraction ? all : all.substr(all.size() - fraction));
  for (std::size_t i = fraction; i < decimals; ++i) Append('0');
  return *this;
}

namespace NumberFormat {
std::string Fixed(float x, unsigned decimals) { return TextBuilder().AppendFixed(x, decimals, false).Str(); }
std::string Grouped(float x, unsigned decimals) { return TextBuilder().AppendFixed(x, decimals, true).Str(); }
}  // namespace NumberFormat

}  // namespace qv
