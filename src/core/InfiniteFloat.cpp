/*
 * Computes with numbers far beyond the range of a float, held as a float mantissa times ten to a
 * 64-bit index. The arithmetic operators work on mantissas and indices separately and return
 * through CreateInstance, where ToShorten moves powers of ten between the two: 5000 at index 0
 * becomes 5 at index 3. A positive index always ends as a multiple of three. Comparisons do not
 * depend on that form and accept any pair. The conversions at the end clamp or floor on the way
 * back to plain types.
 */
#include "core/InfiniteFloat.h"

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/Log.h"

namespace qv {

namespace {

// Index arithmetic wraps on overflow instead of being undefined (indices that large never occur in play).
constexpr std::int64_t AddIndex(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t SubIndex(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t NegIndex(std::int64_t a) { return SubIndex(0, a); }

// Ten to the power of an index, in single precision through powf.
inline float P10(std::int64_t exponent) { return std::pow(10.0f, static_cast<float>(exponent)); }

// A non-negative index that is not a multiple of three moves its remainder into the mantissa.
inline void AlignPositiveIndex(float& value, std::int64_t& index) {
  if (index >= 1) {
    // 2 at index 4 has remainder 1 and becomes 20 at index 3. Negative indices are left as they
    // are.
    const std::int64_t r = index % 3;
    if (r != 0) {
      value *= P10(r);
      index -= r;
    }
  }
}

// Exact-enough powers of ten for the magnitude comparison: exact up to 10^22, correctly rounded literals above.
constexpr std::array<double, 91> kComparePow10 = [] {
  std::array<double, 91> table{};
  double p = 1;
  for (int i = 0; i <= 22; ++i, p *= 10) table[i] = p;
  for (int i = 23; i <= 90; ++i) table[i] = table[i - 1] * 10;
  return table;
}();

// Swaps less and greater; equivalent and unordered stay the same.
std::partial_ordering Reverse(std::partial_ordering o) { return 0 <=> o; }

// Orders |a| x 10^ai against |b| x 10^bi for positive mantissas of any form (an infinite one is above all).
std::partial_ordering CompareMagnitude(float av, std::int64_t ai, float bv, std::int64_t bi) {
  if (ai == bi || std::isinf(av) || std::isinf(bv)) return av <=> bv;
  // Swapping the sides leaves just the case ai > bi below. For 5 at index 3 against 400 at index
  // 0, the gap is 3 and 5000 is compared with 400.
  if (ai < bi) return Reverse(CompareMagnitude(bv, bi, av, ai));
  // The unsigned difference is right even where a signed one would overflow.
  const std::uint64_t gap = static_cast<std::uint64_t>(ai) - static_cast<std::uint64_t>(bi);
  // Even the smallest float mantissa times 10^84 is beyond the largest one.
  if (gap >= kComparePow10.size()) return std::partial_ordering::greater;
  // A float times a power of ten up to 10^12 is exact in double; beyond that the error is far below a float step.
  return static_cast<double>(av) * kComparePow10[gap] <=> static_cast<double>(bv);
}

std::partial_ordering Compare(float av, std::int64_t ai, float bv, std::int64_t bi) {
  if (std::isnan(av) || std::isnan(bv)) return std::partial_ordering::unordered;
  const int sa = (av > 0) - (av < 0);
  const int sb = (bv > 0) - (bv < 0);
  // The signs settle most cases without looking at the index, and two zeros are equal whatever
  // their indices. For two negatives the larger magnitude is the smaller number, hence the
  // reversal at the end.
  if (sa != sb) return sa <=> sb;
  if (sa == 0) return std::partial_ordering::equivalent;
  const std::partial_ordering magnitude = CompareMagnitude(std::fabs(av), ai, std::fabs(bv), bi);
  return sa > 0 ? magnitude : Reverse(magnitude);
}

// A double operand as a mantissa and an index of its own.
struct DoubleParts {
  float value;
  std::int64_t index;
};
// Scaling happens in double, before the narrowing to float, so 1e50 survives as about 100 at index
// 48 instead of becoming infinite.
DoubleParts SplitDouble(double d) {
  std::int64_t index = 0;
  InfiniteFloat::ToShorten(d, index);
  return {static_cast<float>(d), index};
}

}  // namespace

InfiniteFloat::InfiniteFloat(float v, std::int64_t i) {
  // The remainder keeps the sign of the index, so negative indices are aligned here too: 5 at
  // index -4 becomes 0.5 at index -3, which ToShorten then turns back into 5 at index -4.
  const std::int64_t r = i % 3;
  if (r != 0) {
    v *= P10(r);
    i -= r;
  }
  ToShorten(v, i);
  value = v;
  index = i;
}

InfiniteFloat::InfiniteFloat(std::uint64_t whole) {
  std::int64_t i = 0;
  // Each division drops three digits, but at least a million remains, about as much as a float can
  // hold. 12345678901 becomes 12345678 at index 3 and ends near 12.35 at index 9.
  while (whole > 1000000000ull) {
    whole /= 1000;
    i += 3;
  }
  float v = static_cast<float>(whole);
  ToShorten(v, i);
  value = v;
  index = i;
}

InfiniteFloat InfiniteFloat::CreateInstance(float v, std::int64_t i) {
  ToShorten(v, i);
  return FromFields(v, i);
}

// An infinite or NaN mantissa, as a division by zero produces, is logged and replaced by 1, while
// the index is kept.
void InfiniteFloat::ToShorten(float& value, std::int64_t& index) {
  if (std::isinf(value)) {
    platform::Log::Warning("float value is Infinity.");
    value = 1;
  } else if (std::isnan(value)) {
    platform::Log::Warning("float value is NaN.");
    value = 1;
  }
  AlignPositiveIndex(value, index);
  // Zero gets the single form with index 0. Without the return, the last loop below would multiply
  // zero by ten forever.
  if (value == 0) {
    index = 0;
    return;
  }
  if (value > 0) {
    while (value >= 1000) {
      value *= 0.001f;
      index = AddIndex(index, 3);
    }
    // A negative index climbs towards 0 and stops there: 50 at index -1 becomes 5 at index 0,
    // while 500 at index 0 stays.
    while (value >= 10 && index < 0) {
      value *= 0.1f;
      index += 1;
    }
    // The index is a multiple of three by now, so steps of three end exactly on 0: 0.5 at index 3
    // becomes 500 at index 0.
    while (value < 1 && index >= 1) {
      value *= 1000;
      index -= 3;
    }
    while (value < 1 && index <= 0) {
      value *= 10;
      index = SubIndex(index, 1);
    }
  } else {
    // The same four steps mirrored for negative mantissas: -25000 at index 0 becomes -25 at index
    // 3.
    while (value <= -1000) {
      value *= 0.001f;
      index = AddIndex(index, 3);
    }
    while (value <= -10 && index < 0) {
      value *= 0.1f;
      index += 1;
    }
    while (value > -1 && index >= 1) {
      value *= 1000;
      index -= 3;
    }
    while (value > -1 && index <= 0) {
      value *= 10;
      index = SubIndex(index, 1);
    }
  }
  // The loops can leave a positive index off the grid: 5000 at index -1 comes out as 5 at index 2
  // and becomes 500 at index 0 here.
  AlignPositiveIndex(value, index);
}

void InfiniteFloat::ToShorten(double& value, std::int64_t& index) {
  if (std::isinf(value)) {
    platform::Log::Warning("double value is Infinity.");
    value = 1.0;
    return;
  }
  if (std::isnan(value)) {
    platform::Log::Warning("double value is NaN.");
    value = 1.0;
    return;
  }
  if (value >= 0) {
    while (value >= 1000) {
      value *= 0.001;
      index = AddIndex(index, 3);
    }
    // The test against zero keeps a zero from looping forever. The index is not aligned to three
    // in this overload; the operators that use it do so through CreateInstance.
    while (value > 0 && value < 1) {
      value *= 10;
      index = SubIndex(index, 1);
    }
  } else {
    while (value <= -1000) {
      value *= 0.001;
      index = AddIndex(index, 3);
    }
    while (value > -1) {
      value *= 10;
      index = SubIndex(index, 1);
    }
  }
}

// The operand with the smaller index is scaled down to the larger one: 5 at index 3 plus 200 at
// index 0 is 5 + 0.2, so 5.2 at index 3. Across a very wide gap the power becomes 0 and the larger
// operand is unchanged.
InfiniteFloat operator+(InfiniteFloat a, InfiniteFloat b) {
  if (a.index > b.index) return InfiniteFloat::CreateInstance(a.value + b.value * P10(SubIndex(b.index, a.index)), a.index);
  if (a.index < b.index) return InfiniteFloat::CreateInstance(a.value * P10(SubIndex(a.index, b.index)) + b.value, b.index);
  return InfiniteFloat::CreateInstance(a.value + b.value, a.index);
}

InfiniteFloat operator-(InfiniteFloat a, InfiniteFloat b) {
  if (a.index > b.index) return InfiniteFloat::CreateInstance(a.value - b.value * P10(SubIndex(b.index, a.index)), a.index);
  if (a.index < b.index) return InfiniteFloat::CreateInstance(a.value * P10(SubIndex(a.index, b.index)) - b.value, b.index);
  return InfiniteFloat::CreateInstance(a.value - b.value, a.index);
}

InfiniteFloat operator*(InfiniteFloat a, InfiniteFloat b) {
  // 50 at index 3 times 40 at index 3 gives 2000 at index 6, shortened to 2 at index 9.
  return InfiniteFloat::CreateInstance(a.value * b.value, AddIndex(a.index, b.index));
}

InfiniteFloat operator/(InfiniteFloat a, InfiniteFloat b) {
  return InfiniteFloat::CreateInstance(a.value / b.value, SubIndex(a.index, b.index));
}

InfiniteFloat operator+(InfiniteFloat i, float f) {
  return InfiniteFloat::CreateInstance(i.value + f * P10(NegIndex(i.index)), i.index);
}
InfiniteFloat operator+(float f, InfiniteFloat i) { return i + f; }
InfiniteFloat operator-(InfiniteFloat i, float f) {
  return InfiniteFloat::CreateInstance(i.value - f * P10(NegIndex(i.index)), i.index);
}
InfiniteFloat operator-(float f, InfiniteFloat i) {
  return InfiniteFloat::CreateInstance(f * P10(NegIndex(i.index)) - i.value, i.index);
}
InfiniteFloat operator*(InfiniteFloat i, float f) { return InfiniteFloat::CreateInstance(i.value * f, i.index); }
InfiniteFloat operator*(float f, InfiniteFloat i) { return i * f; }
InfiniteFloat operator/(InfiniteFloat i, float f) { return InfiniteFloat::CreateInstance(i.value / f, i.index); }
InfiniteFloat operator/(float f, InfiniteFloat i) { return InfiniteFloat::CreateInstance(f / i.value, NegIndex(i.index)); }

InfiniteFloat operator*(InfiniteFloat i, double d) {
  const DoubleParts p = SplitDouble(d);
  return InfiniteFloat::CreateInstance(i.value * p.value, AddIndex(i.index, p.index));
}
InfiniteFloat operator*(double d, InfiniteFloat i) { return i * d; }
InfiniteFloat operator/(InfiniteFloat i, double d) {
  const DoubleParts p = SplitDouble(d);
  return InfiniteFloat::CreateInstance(i.value / p.value, SubIndex(i.index, p.index));
}
InfiniteFloat operator/(double d, InfiniteFloat i) {
  const DoubleParts p = SplitDouble(d);
  return InfiniteFloat::CreateInstance(p.value / i.value, SubIndex(p.index, i.index));
}

std::partial_ordering operator<=>(InfiniteFloat a, InfiniteFloat b) { return Compare(a.value, a.index, b.value, b.index); }
// The float is taken as a mantissa at index 0 without shortening, which Compare allows.
std::partial_ordering operator<=>(InfiniteFloat a, float f) { return Compare(a.value, a.index, f, 0); }

std::int32_t InfiniteFloat::GetHashCode() const {
  // Minus zero compares equal to zero but has other bits, so both must hash as plain zero.
  const float v = value == 0 ? 0.0f : value;
  const auto bits = std::bit_cast<std::uint32_t>(v);
  const auto i = static_cast<std::uint64_t>(index);
  return static_cast<std::int32_t>(bits * 31u ^ static_cast<std::uint32_t>(i) ^ static_cast<std::uint32_t>(i >> 32));
}

InfiniteFloat InfiniteFloat::Pow(int p) const {
  if (p == 0) return One();
  // Widened first, because negating the smallest int would overflow. A negative power is the
  // reciprocal of the positive one, and the cost grows linearly with p.
  const std::int64_t count = p < 0 ? -static_cast<std::int64_t>(p) : p;
  InfiniteFloat r = CreateInstance(value, index);
  for (std::int64_t k = 1; k < count; ++k) r = r * *this;
  return p < 0 ? 1.0f / r : r;
}

InfiniteFloat InfiniteFloat::Floor() const {
  // 1.2345 at index 3 becomes 1234 before it is shortened again. From index 6 on, the value is
  // returned without flooring.
  if (index <= 5) return CreateInstance(std::floor(value * P10(index)), 0);
  return CreateInstance(value, index);
}

int InfiniteFloat::FloorToInt() const {
  const InfiniteFloat r = Floor();
  const float x = r.value * P10(r.index);
  if (std::isnan(x)) return 0;
  // The bounds are checked before the cast, since casting an out-of-range float to int is
  // undefined. INT_MAX has no exact float, so the test uses 2^31.
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

float InfiniteFloat::ToFloat() const { return value * P10(index); }

namespace {
std::uint64_t FloatToULong(float x) {
  // Written as a negation so that NaN also gives 0.
  if (!(x > 0)) return 0;
  if (x >= 18446744073709551616.0f) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(x);
}
}  // namespace

std::uint64_t InfiniteFloat::ToULong() const {
  if (!(value > 0)) return 0;
  if (index <= 6) return FloatToULong(value * P10(index));
  // The first six powers of ten go in as float, the rest as integer steps: 1.5 at index 9 becomes
  // 1500000 and, after three steps, 1500000000.
  std::uint64_t r = FloatToULong(value * 1000000.0f);
  // After 64 steps the factor 2^64 has wrapped everything to zero, so longer loops end there.
  const std::uint64_t steps = static_cast<std::uint64_t>(index) - 6;
  if (steps >= 64) return 0;
  for (std::uint64_t k = 0; k < steps; ++k) r *= 10;
  return r;
}

// t is not clamped, so values outside 0 to 1 extrapolate.
InfiniteFloat InfiniteFloat::Lerp(InfiniteFloat a, InfiniteFloat b, float t) { return a + (b - a) * t; }

}  // namespace qv
