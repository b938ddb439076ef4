#pragma once
// InfiniteFloat: the number type of everything that grows without practical bound (points, attack powers, hit
// points, costs, damage, statistics). A single-precision mantissa `value` times ten to the 64-bit `index`.
//
// Every operation normalises its result (ToShorten):
//   zero                 value 0, index 0
//   magnitude >= 1       index >= 0 and a multiple of 3, 1 <= |value| < 1000
//   magnitude <  1       index < 0, 1 <= |value| < 10 (plain scientific form)
// An infinite or NaN mantissa turns into 1 at the operation's index, with a warning on the engine log.
//
// All arithmetic is single precision in the order written (powf for powers of ten), so results are the same
// bit for bit on every machine. Comparisons order by sign first, then by magnitude, with zero between the
// negatives and the positives. The type has no equality operator; Equals() compares the two fields.
//
// A trivially copyable 16-byte value: pass it by value; nothing here touches the heap except the texts.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <limits>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qv {

class InfiniteFloat {
 public:
  // Zero.
  constexpr InfiniteFloat() = default;
  // value x 10^index: the index is first moved to a multiple of three (truncated remainder), then normalised.
  InfiniteFloat(float value, std::int64_t index);
  // A whole number: divided by 1000 while above 1,000,000,000, then converted to float and normalised.
  explicit InfiniteFloat(std::uint64_t value);

  // Normalises the pair as given (no alignment of the index first); the factory behind every operator.
  static inline InfiniteFloat CreateInstance(float value, std::int64_t index);
  // The two fields exactly as stored, without normalising (used by the save record's reader).
  static constexpr InfiniteFloat FromFields(float value, std::int64_t index) {
    InfiniteFloat r;
    r.value = value;
    r.index = index;
    return r;
  }

  static InfiniteFloat Zero() { return CreateInstance(0, 0); }
  static InfiniteFloat One() { return CreateInstance(1, 0); }

  constexpr float Value() const { return value; }
  constexpr std::int64_t Index() const { return index; }
  void Reset() {
    value = 0;
    index = 0;
  }

  // Normalisation in place (see the top of this file).
  static void ToShorten(float& value, std::int64_t& index);
  // Double-precision normalisation used by the operators with a double operand: scientific-like form with
  // 1 <= |value| < 1000 (not aligned to a multiple of three).
  static void ToShorten(double& value, std::int64_t& index);

  // Huge with huge.
  friend inline InfiniteFloat operator+(InfiniteFloat a, InfiniteFloat b);
  friend inline InfiniteFloat operator-(InfiniteFloat a, InfiniteFloat b);
  friend inline InfiniteFloat operator*(InfiniteFloat a, InfiniteFloat b);
  friend inline InfiniteFloat operator/(InfiniteFloat a, InfiniteFloat b);

  // Huge with float (the float is scaled to the huge number's index).
  friend inline InfiniteFloat operator+(InfiniteFloat i, float f);
  friend inline InfiniteFloat operator+(float f, InfiniteFloat i);
  friend inline InfiniteFloat operator-(InfiniteFloat i, float f);
  friend inline InfiniteFloat operator-(float f, InfiniteFloat i);
  friend inline InfiniteFloat operator*(InfiniteFloat i, float f);
  friend inline InfiniteFloat operator*(float f, InfiniteFloat i);
  friend inline InfiniteFloat operator/(InfiniteFloat i, float f);
  friend inline InfiniteFloat operator/(float f, InfiniteFloat i);

  // Huge with double (the double is normalised on its own first, then used as a float mantissa).
  friend InfiniteFloat operator*(InfiniteFloat i, double d);
  friend InfiniteFloat operator*(double d, InfiniteFloat i);
  friend InfiniteFloat operator/(InfiniteFloat i, double d);
  friend InfiniteFloat operator/(double d, InfiniteFloat i);

  // Whole numbers act as float operands (converted first).
  template <std::integral T>
  friend InfiniteFloat operator+(InfiniteFloat i, T n) {
    return i + static_cast<float>(n);
  }
  template <std::integral T>
  friend InfiniteFloat operator+(T n, InfiniteFloat i) {
    return static_cast<float>(n) + i;
  }
  template <std::integral T>
  friend InfiniteFloat operator-(InfiniteFloat i, T n) {
    return i - static_cast<float>(n);
  }
  template <std::integral T>
  friend InfiniteFloat operator-(T n, InfiniteFloat i) {
    return static_cast<float>(n) - i;
  }
  template <std::integral T>
  friend InfiniteFloat operator*(InfiniteFloat i, T n) {
    return i * static_cast<float>(n);
  }
  template <std::integral T>
  friend InfiniteFloat operator*(T n, InfiniteFloat i) {
    return static_cast<float>(n) * i;
  }
  template <std::integral T>
  friend InfiniteFloat operator/(InfiniteFloat i, T n) {
    return i / static_cast<float>(n);
  }
  template <std::integral T>
  friend InfiniteFloat operator/(T n, InfiniteFloat i) {
    return static_cast<float>(n) / i;
  }

  template <class T>
  InfiniteFloat& operator+=(const T& o) requires requires(InfiniteFloat x) {
    x + o;
  }
  { return *this = *this + o; }
  template <class T>
  InfiniteFloat& operator-=(const T& o) requires requires(InfiniteFloat x) {
    x - o;
  }
  { return *this = *this - o; }
  template <class T>
  InfiniteFloat& operator*=(const T& o) requires requires(InfiniteFloat x) {
    x* o;
  }
  { return *this = *this * o; }
  template <class T>
  InfiniteFloat& operator/=(const T& o) requires requires(InfiniteFloat x) {
    x / o;
  }
  { return *this = *this / o; }

  // Ordering by true value: sign first, then magnitude; zero sits between the negatives and the positives.
  // <, <=, >, >= with a huge number or a float on either side. Only a stored NaN is unordered.
  friend inline std::partial_ordering operator<=>(InfiniteFloat a, InfiniteFloat b);
  friend inline std::partial_ordering operator<=>(InfiniteFloat a, float f);

  // Field-wise value equality (mantissa and index), for containers and records holding huge numbers.
  bool Equals(InfiniteFloat other) const { return value == other.value && index == other.index; }
  // Agrees with Equals (0 and -0 hash alike).
  std::int32_t GetHashCode() const;

  // p >= 1: p-fold product; 0: one; p < 0: one divided by the (-p)-fold product.
  InfiniteFloat Pow(int p) const;
  // Rounded toward minus infinity to a whole number while index <= 5; larger numbers are returned unchanged.
  InfiniteFloat Floor() const;
  // Floor() as a 32-bit int, truncated and saturating at the int limits.
  int FloorToInt() const;
  // value x 10^index in single precision (infinite beyond the float range, 0 below it).
  float ToFloat() const;
  // As an unsigned 64-bit integer; negative numbers give 0, large ones wrap around.
  std::uint64_t ToULong() const;
  // a + (b - a) x t, t not clamped.
  static InfiniteFloat Lerp(InfiniteFloat a, InfiniteFloat b, float t);

  // Unit suffix tables: "", K, M, B, T, Q (powers of 1000) and the East Asian myriad units (powers of 10,000).
  static constexpr std::string_view unit[] = {"", "K", "M", "B", "T", "Q"};
  static constexpr std::string_view unitC[] = {"",   "万", "億", "兆", "京", "垓", "秭",
                                               "穣", "溝", "澗", "正", "載", "極"};

  // Texts with unit suffixes: one decimal, rounded down ("1.2K", "999.9K", "1.5Q", then "1.5e18").
  // Below 10^minIndex the plain number is printed ("123.4", or "123" in the Int form); below 1 "5.00e-1"
  // (the Int form prints "0").
  std::string ToString() const;
  std::string ToString(std::span<const std::string_view> unit) const;
  std::string ToString(unsigned decimalCount, int minIndex) const;
  std::string ToStringInt(unsigned decimalCount, int minIndex) const;
  // Texts with myriad units ("1234.0", "1.2万", "1.2億"); beyond the last unit "1.50極+1". A caller may pass
  // its own 13-entry table with its last unit.
  std::string ToChineseNumerals() const;
  std::string ToChineseNumerals(std::span<const std::string_view> unit, std::string_view lastUnit) const;
  std::string ToChineseNumeralsInt() const;
  std::string ToChineseNumeralsInt(std::span<const std::string_view> unit, std::string_view lastUnit) const;

 private:
  std::string BuildUnitText(std::span<const std::string_view> units, bool isInt, unsigned decimalCount,
                            int minIndex) const;
  std::string BuildMyriadText(unsigned zeroIndexDecimals, std::span<const std::string_view> units,
                              std::string_view lastUnit, bool isInt) const;

  float value = 0;
  std::int64_t index = 0;
};

// ---- Inline implementation: the operations that run on every hit stay visible to the optimiser. ----

namespace detail {

// Index arithmetic wraps on overflow instead of being undefined (indices that large never occur in play).
constexpr std::int64_t AddIndex(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t SubIndex(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// powf(10, e) for the index e. powf is pure, so its results for the common indices are computed once on first
// use and reused: the same bits as calling it every time, without its cost on every sum.
inline float PowerOfTen(std::int64_t e) {
  constexpr std::int64_t kRange = 64;
  static const std::array<float, 2 * kRange + 1> kCache = [] {
    std::array<float, 2 * kRange + 1> t{};
    for (std::int64_t k = -kRange; k <= kRange; ++k) t[k + kRange] = std::pow(10.0f, static_cast<float>(k));
    return t;
  }();
  // Beyond the cache powf has long overflowed to infinity or underflowed to zero.
  return kCache[std::clamp(e, -kRange, kRange) + kRange];
}

// Powers of ten in double (comparisons and the number texts): exact up to 10^22, within a few steps above.
inline constexpr std::array<double, 91> kPow10Double = [] {
  std::array<double, 91> t{};
  double p = 1;
  for (auto& x : t) {
    x = p;
    p *= 10;
  }
  return t;
}();

// Sign first, then magnitude; zero (of any index) between the two signs; NaN unordered. The mantissa at the larger
// index is scaled up to the other's index in double (a float times 10^gap is exact in double up to 10^12, and far
// closer than a float step beyond) and the two signed products are compared: scaling by a positive power keeps
// each sign, zero and infinity, and a NaN stays unordered. Even the smallest float mantissa times 10^84 is beyond
// the largest one, so gaps above the table's last power compare as that power. No branches on the operands
// (they are as often one way as the other).
inline std::partial_ordering Compare(float av, std::int64_t ai, float bv, std::int64_t bi) {
  const std::uint64_t up = static_cast<std::uint64_t>(ai) - static_cast<std::uint64_t>(bi);
  const bool swapped = ai < bi;
  const std::uint64_t gap = std::min<std::uint64_t>(swapped ? 0 - up : up, kPow10Double.size() - 1);
  const double x = static_cast<double>(av) * kPow10Double[swapped ? 0 : gap];
  const double y = static_cast<double>(bv) * kPow10Double[swapped ? gap : 0];
  return x <=> y;
}

// True for a non-negative index that is a multiple of three: the product with the inverse of three modulo 2^64
// lands in the lowest third exactly for the multiples.
constexpr bool IsMultipleOfThree(std::int64_t index) {
  return static_cast<std::uint64_t>(index) * 0xAAAAAAAAAAAAAAABull <= 0x5555555555555555ull;
}

// True when the pair is already in normal form, so normalising it would leave it unchanged.
// Worked out on the bits with a single branch for the caller: a positive float's bits grow with its value, and a
// NaN's lie above infinity's.
inline bool IsNormalForm(float value, std::int64_t index) {
  constexpr std::uint32_t kOne = std::bit_cast<std::uint32_t>(1.0f);
  const std::uint32_t magnitude = std::bit_cast<std::uint32_t>(value) & 0x7fffffffu;
  const std::uint32_t limit = std::bit_cast<std::uint32_t>(index >= 0 ? 1000.0f : 10.0f);
  return (magnitude - kOne < limit - kOne) & ((index < 0) | IsMultipleOfThree(index));
}

}  // namespace detail

inline InfiniteFloat InfiniteFloat::CreateInstance(float v, std::int64_t i) {
  if (detail::IsNormalForm(v, i)) [[likely]]
    return FromFields(v, i);
  if (i >= 0 && detail::IsMultipleOfThree(i)) {
    // The usual result of an operation on numbers of one thousand and more: one step of a thousand from the
    // normal form, the step the normalisation's loops would take; anything else goes the long way below.
    const float magnitude = std::fabs(v);
    if (magnitude >= 1000) {
      const float down = v * 0.001f;
      // (Not where the index would wrap around past the largest one: the loops go on from there.)
      if (std::fabs(down) < 1000 && i <= std::numeric_limits<std::int64_t>::max() - 3)
        return FromFields(down, i + 3);
    } else if (magnitude < 1 && i >= 3) {
      const float up = v * 1000;
      if (std::fabs(up) >= 1) return FromFields(up, i - 3);
    }
  }
  ToShorten(v, i);
  return FromFields(v, i);
}

namespace detail {
// True when b scaled down by `gap` powers of ten is below a quarter of a's last bit, so a + b and a - b are a
// itself, bit for bit (a's mantissa is at least 1, b's below a million, and 10^-14 x 10^6 < 2^-26). Skips the
// scaling, which would run through subnormal floats for far-apart operands.
inline bool Vanishes(float a, float b, std::int64_t gap) {
  return (gap >= 14) & (std::fabs(a) >= 1) & (std::fabs(b) < 1e6f);
}

// a + b with the mantissa at the lower index scaled to the higher one (at equal indices it is multiplied by one,
// which leaves it as it is).
inline InfiniteFloat Sum(float av, std::int64_t ai, float bv, std::int64_t bi) {
  if (ai >= bi) {
    if (Vanishes(av, bv, SubIndex(ai, bi))) return InfiniteFloat::CreateInstance(av, ai);
    return InfiniteFloat::CreateInstance(av + bv * PowerOfTen(SubIndex(bi, ai)), ai);
  }
  if (Vanishes(bv, av, SubIndex(bi, ai))) return InfiniteFloat::CreateInstance(bv, bi);
  return InfiniteFloat::CreateInstance(av * PowerOfTen(SubIndex(ai, bi)) + bv, bi);
}
}  // namespace detail

inline InfiniteFloat operator+(InfiniteFloat a, InfiniteFloat b) {
  return detail::Sum(a.value, a.index, b.value, b.index);
}
// a - b is a + (-b), bit for bit.
inline InfiniteFloat operator-(InfiniteFloat a, InfiniteFloat b) {
  return detail::Sum(a.value, a.index, -b.value, b.index);
}
inline InfiniteFloat operator*(InfiniteFloat a, InfiniteFloat b) {
  return InfiniteFloat::CreateInstance(a.value * b.value, detail::AddIndex(a.index, b.index));
}
inline InfiniteFloat operator/(InfiniteFloat a, InfiniteFloat b) {
  return InfiniteFloat::CreateInstance(a.value / b.value, detail::SubIndex(a.index, b.index));
}

inline InfiniteFloat operator+(InfiniteFloat i, float f) {
  return InfiniteFloat::CreateInstance(i.value + f * detail::PowerOfTen(detail::SubIndex(0, i.index)), i.index);
}
inline InfiniteFloat operator+(float f, InfiniteFloat i) { return i + f; }
inline InfiniteFloat operator-(InfiniteFloat i, float f) {
  return InfiniteFloat::CreateInstance(i.value - f * detail::PowerOfTen(detail::SubIndex(0, i.index)), i.index);
}
inline InfiniteFloat operator-(float f, InfiniteFloat i) {
  return InfiniteFloat::CreateInstance(f * detail::PowerOfTen(detail::SubIndex(0, i.index)) - i.value, i.index);
}
inline InfiniteFloat operator*(InfiniteFloat i, float f) { return InfiniteFloat::CreateInstance(i.value * f, i.index); }
inline InfiniteFloat operator*(float f, InfiniteFloat i) { return i * f; }
inline InfiniteFloat operator/(InfiniteFloat i, float f) { return InfiniteFloat::CreateInstance(i.value / f, i.index); }
inline InfiniteFloat operator/(float f, InfiniteFloat i) {
  return InfiniteFloat::CreateInstance(f / i.value, detail::SubIndex(0, i.index));
}

inline std::partial_ordering operator<=>(InfiniteFloat a, InfiniteFloat b) {
  return detail::Compare(a.value, a.index, b.value, b.index);
}
inline std::partial_ordering operator<=>(InfiniteFloat a, float f) { return detail::Compare(a.value, a.index, f, 0); }

static_assert(std::is_trivially_copyable_v<InfiniteFloat>, "InfiniteFloat is copied by value everywhere");
static_assert(sizeof(InfiniteFloat) == 16, "InfiniteFloat is a 16-byte value");
}  // namespace qv
