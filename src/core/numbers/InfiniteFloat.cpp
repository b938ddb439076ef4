/*
 * Holds the parts of the number type that are not inline: the full normalisation, arithmetic with
 * doubles, and conversion to plain numbers. CreateInstance in the header settles the common
 * results itself and calls the float ToShorten for the rest, so both must agree on the normal
 * form. A double operand is split into its own mantissa and index first, then combined like a
 * second huge number.
 */
#include "core/numbers/InfiniteFloat.h"

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/io/Log.h"

namespace qv {

namespace {

using detail::AddIndex;
using detail::SubIndex;

inline float P10(std::int64_t exponent) { return detail::PowerOfTen(exponent); }

// A non-negative index that is not a multiple of three moves its remainder into the mantissa.
inline void AlignPositiveIndex(float& value, std::int64_t& index) {
  if (index >= 1) {
    const std::int64_t r = index % 3;
    if (r != 0) {
      // For example, 5 at index 4 becomes 50 at index 3.
      const float scaled = value * P10(r);
      if (std::isinf(scaled) && std::isfinite(value)) [[unlikely]] {
        // Moving the remainder up would overflow the mantissa (and the normalisation would never end on the
        // infinity): move it the other way, which keeps the same number.
        value /= P10(3 - r);
        index = AddIndex(index, 3 - r);  // wraps past the largest index as the other steps do
      } else {
        value = scaled;
        index -= r;
      }
    }
  }
}

// A double operand as a mantissa and an index of its own.
struct DoubleParts {
  float value;
  std::int64_t index;
};
// Normalising before the cast to float lets operands such as 1e300, infinite as a float, keep
// their size in the index.
DoubleParts SplitDouble(double d) {
  std::int64_t index = 0;
  InfiniteFloat::ToShorten(d, index);
  return {static_cast<float>(d), index};
}

}  // namespace

InfiniteFloat::InfiniteFloat(float v, std::int64_t i) {
  // The remainder has the sign of the index: 5 at -4 becomes 0.5 at -3, which ToShorten turns back
  // into 5 at -4.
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
  // Integer division drops the low digits: 12,345,678,901 goes on as 12,345,678 at index 3.
  while (whole > 1000000000ull) {
    whole /= 1000;
    i += 3;
  }
  float v = static_cast<float>(whole);
  ToShorten(v, i);
  value = v;
  index = i;
}

void InfiniteFloat::ToShorten(float& value, std::int64_t& index) {
  // Work on locals so the loops stay in registers.
  float v = value;
  std::int64_t i = index;
  // Scaling leaves infinity infinite, so without this replacement the first loop would never end.
  if (std::isinf(v)) [[unlikely]] {
    platform::Log::Warning("float value is Infinity.");
    v = 1;
  } else if (std::isnan(v)) [[unlikely]] {
    platform::Log::Warning("float value is NaN.");
    v = 1;
  }
  AlignPositiveIndex(v, i);
  if (v == 0) {
    value = v;
    index = 0;
    return;
  }
  if (v > 0) {
    // Steps of a thousand keep an aligned index aligned: 25000 at 0 becomes 25 at 3.
    while (v >= 1000) {
      v *= 0.001f;
      i = AddIndex(i, 3);
    }
    while (v >= 10 && i < 0) {
      v *= 0.1f;
      i += 1;
    }
    // Uses up the positive index before the next loop goes below zero: 0.0005 at 3 becomes 0.5 at
    // 0, then 5 at -1.
    while (v < 1 && i >= 1) {
      v *= 1000;
      i -= 3;
    }
    while (v < 1 && i <= 0) {
      v *= 10;
      i = SubIndex(i, 1);
    }
  } else {
    // Mirrors the positive branch with the comparisons reversed; a change to one belongs in both.
    while (v <= -1000) {
      v *= 0.001f;
      i = AddIndex(i, 3);
    }
    while (v <= -10 && i < 0) {
      v *= 0.1f;
      i += 1;
    }
    while (v > -1 && i >= 1) {
      v *= 1000;
      i -= 3;
    }
    while (v > -1 && i <= 0) {
      v *= 10;
      i = SubIndex(i, 1);
    }
  }
  // The loops can carry a negative index above zero without aligning it: 5000 at -1 becomes 5 at
  // 2, and this step makes it 500 at 0.
  AlignPositiveIndex(v, i);
  value = v;
  index = i;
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
    // The test for zero is needed because multiplying zero by ten never reaches 1.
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

InfiniteFloat operator*(InfiniteFloat i, double d) {
  const DoubleParts p = SplitDouble(d);
  return InfiniteFloat::CreateInstance(i.value * p.value, AddIndex(i.index, p.index));
}
InfiniteFloat operator*(double d, InfiniteFloat i) { return i * d; }
// Dividing by zero gives an infinite or NaN mantissa, which normalisation replaces by 1 with a
// warning.
InfiniteFloat operator/(InfiniteFloat i, double d) {
  const DoubleParts p = SplitDouble(d);
  return InfiniteFloat::CreateInstance(i.value / p.value, SubIndex(i.index, p.index));
}
InfiniteFloat operator/(double d, InfiniteFloat i) {
  const DoubleParts p = SplitDouble(d);
  return InfiniteFloat::CreateInstance(p.value / i.value, SubIndex(p.index, i.index));
}

std::int32_t InfiniteFloat::GetHashCode() const {
  // Equals treats 0 and -0 as the same, but their bits differ, so both must be hashed as 0.
  const float v = value == 0 ? 0.0f : value;
  const auto bits = std::bit_cast<std::uint32_t>(v);
  const auto i = static_cast<std::uint64_t>(index);
  return static_cast<std::int32_t>(bits * 31u ^ static_cast<std::uint32_t>(i) ^ static_cast<std::uint32_t>(i >> 32));
}

InfiniteFloat InfiniteFloat::Pow(int p) const {
  if (p == 0) return One();
  // Widened before negating, since the negative of INT_MIN does not fit an int.
  const std::int64_t count = p < 0 ? -static_cast<std::int64_t>(p) : p;
  InfiniteFloat r = CreateInstance(value, index);
  // Multiplies |p| - 1 times, so the cost and the accumulated rounding grow with the exponent.
  for (std::int64_t k = 1; k < count; ++k) r = r * *this;
  return p < 0 ? 1.0f / r : r;
}

InfiniteFloat InfiniteFloat::Floor() const {
  // 1.2345 at index 3 is 1234.5, which floors to 1234 and is stored as 1.234 at 3.
  if (index <= 5) return CreateInstance(std::floor(value * P10(index)), 0);
  return CreateInstance(value, index);
}

int InfiniteFloat::FloorToInt() const {
  const InfiniteFloat r = Floor();
  const float x = r.value * P10(r.index);
  if (std::isnan(x)) return 0;
  // INT_MAX has no exact float, so the test uses 2^31; a cast from there up would be undefined.
  if (x >= 2147483648.0f) return INT_MAX;
  if (x <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

float InfiniteFloat::ToFloat() const { return value * P10(index); }

namespace {
std::uint64_t FloatToULong(float x) {
  // Written as a negated comparison so that NaN gives 0 as well.
  if (!(x > 0)) return 0;
  if (x >= 18446744073709551616.0f) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(x);
}
}  // namespace

std::uint64_t InfiniteFloat::ToULong() const {
  if (!(value > 0)) return 0;
  if (index <= 6) return FloatToULong(value * P10(index));
  // Six powers of ten go into the float product and the rest are multiplied as integers, modulo
  // 2^64: 1.5 at index 9 is 1,500,000 times 10 three times.
  std::uint64_t r = FloatToULong(value * 1000000.0f);
  // After 64 steps the factor 2^64 has wrapped everything to zero, so longer loops end there.
  const std::uint64_t steps = static_cast<std::uint64_t>(index) - 6;
  if (steps >= 64) return 0;
  for (std::uint64_t k = 0; k < steps; ++k) r *= 10;
  return r;
}

// Each step rounds, so t = 1 need not give exactly b.
InfiniteFloat InfiniteFloat::Lerp(InfiniteFloat a, InfiniteFloat b, float t) { return a + (b - a) * t; }

}  // namespace qv
