// The quick paths of the huge-number operators against the straightforward implementation they replaced,
// bit for bit, on random operands of every kind.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers/InfiniteFloat.h"
#include "platform/io/Log.h"

namespace {

using qv::InfiniteFloat;

// ---- Reference: the earlier implementation, kept only here. ----
namespace ref {

std::int64_t Add(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t Sub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
float P10(std::int64_t e) {
  if (e > 64) e = 64;
  if (e < -64) e = -64;
  return std::pow(10.0f, static_cast<float>(e));
}
void Align(float& v, std::int64_t& i) {
  if (i >= 1) {
    const std::int64_t r = i % 3;
    if (r != 0) {
      v *= P10(r);
      i -= r;
    }
  }
}
// False where the earlier code never ends: a finite mantissa that overflows while the index remainder moves in
// loops on the infinity (the mend is tested on its own).
bool ToShorten(float& value, std::int64_t& index, int& warnings) {
  float v = value;
  std::int64_t i = index;
  if (std::isinf(v) || std::isnan(v)) {
    ++warnings;
    v = 1;
  }
  Align(v, i);
  if (std::isinf(v)) return false;
  if (v == 0) {
    value = v;
    index = 0;
    return true;
  }
  if (v > 0) {
    while (v >= 1000) v *= 0.001f, i = Add(i, 3);
    while (v >= 10 && i < 0) v *= 0.1f, i += 1;
    while (v < 1 && i >= 1) v *= 1000, i -= 3;
    while (v < 1 && i <= 0) v *= 10, i = Sub(i, 1);
  } else {
    while (v <= -1000) v *= 0.001f, i = Add(i, 3);
    while (v <= -10 && i < 0) v *= 0.1f, i += 1;
    while (v > -1 && i >= 1) v *= 1000, i -= 3;
    while (v > -1 && i <= 0) v *= 10, i = Sub(i, 1);
  }
  Align(v, i);
  value = v;
  index = i;
  return true;
}

struct Num {
  float v;
  std::int64_t i;
  bool endless = false;  // the earlier code gives no result
};

Num Make(float v, std::int64_t i, int& warnings) {
  const bool ends = ToShorten(v, i, warnings);
  return {v, i, !ends};
}
bool Vanishes(float a, float b, std::int64_t gap) { return gap >= 14 && std::fabs(a) >= 1 && std::fabs(b) < 1e6f; }

Num Plus(Num a, Num b, int& w) {
  if (a.i > b.i) {
    if (Vanishes(a.v, b.v, Sub(a.i, b.i))) return Make(a.v, a.i, w);
    return Make(a.v + b.v * P10(Sub(b.i, a.i)), a.i, w);
  }
  if (a.i < b.i) {
    if (Vanishes(b.v, a.v, Sub(b.i, a.i))) return Make(b.v, b.i, w);
    return Make(a.v * P10(Sub(a.i, b.i)) + b.v, b.i, w);
  }
  return Make(a.v + b.v, a.i, w);
}
Num Minus(Num a, Num b, int& w) {
  if (a.i > b.i) {
    if (Vanishes(a.v, b.v, Sub(a.i, b.i))) return Make(a.v, a.i, w);
    return Make(a.v - b.v * P10(Sub(b.i, a.i)), a.i, w);
  }
  if (a.i < b.i) {
    if (Vanishes(b.v, a.v, Sub(b.i, a.i))) return Make(-b.v, b.i, w);
    return Make(a.v * P10(Sub(a.i, b.i)) - b.v, b.i, w);
  }
  return Make(a.v - b.v, a.i, w);
}

std::partial_ordering Compare(float av, std::int64_t ai, float bv, std::int64_t bi) {
  const int sa = (av > 0) - (av < 0);
  const int sb = (bv > 0) - (bv < 0);
  if (std::isnan(av) || std::isnan(bv)) return std::partial_ordering::unordered;
  if (sa != sb) return sa <=> sb;
  if (sa == 0) return std::partial_ordering::equivalent;
  if (ai == bi) return av <=> bv;
  float x = std::fabs(av), y = std::fabs(bv);
  std::partial_ordering m = std::partial_ordering::equivalent;
  if (std::isinf(x) || std::isinf(y)) {
    m = x <=> y;
  } else {
    bool swapped = false;
    if (ai < bi) {
      std::swap(x, y);
      std::swap(ai, bi);
      swapped = true;
    }
    const std::uint64_t gap = static_cast<std::uint64_t>(ai) - static_cast<std::uint64_t>(bi);
    double p = 1;
    for (std::uint64_t k = 0; k < gap && k < 91; ++k) p *= 10;
    m = gap >= 91 ? std::partial_ordering::greater : static_cast<double>(x) * p <=> static_cast<double>(y);
    if (swapped) m = 0 <=> m;
  }
  return sa > 0 ? m : 0 <=> m;
}

}  // namespace ref

std::uint32_t seed = 20261230;
std::uint32_t Next() {
  seed = seed * 1664525u + 1013904223u;
  return seed ^ (seed >> 15);
}

// Mantissas and indices of every kind: normal forms near and far apart, negatives, zeros, tiny and huge
// indices, raw unnormalised fields with subnormal or large mantissas, infinities and NaN.
std::pair<float, std::int64_t> RandomFields() {
  const std::uint32_t kind = Next() % 16;
  const float sign = (Next() & 1) ? -1.0f : 1.0f;
  const float unit = static_cast<float>(Next() >> 8) / 16777216.0f;
  const auto smallIndex = static_cast<std::int64_t>(Next() % 200) - 100;
  switch (kind) {
    case 0:
      return {0.0f * sign, smallIndex};
    case 1:
      return {sign * (1 + unit * 9), -static_cast<std::int64_t>(Next() % 40) - 1};
    case 2:
      return {sign * (1 + unit * 998), static_cast<std::int64_t>(Next() % 1000000000u) * 3};
    case 3:
      return {sign * (1 + unit * 8), -static_cast<std::int64_t>(Next() % 1000000000u) * 7};
    case 4: {  // raw bits of moderate size
      const float v = std::bit_cast<float>(Next());
      if (!std::isfinite(v) || std::fabs(v) > 1e30f || (v != 0 && std::fabs(v) < 1e-30f))
        return {sign * unit, smallIndex};
      return {v, smallIndex};
    }
    case 5:
      return {sign * unit * 1e-40f, smallIndex};
    case 6:
      return {sign * 999.99994f, static_cast<std::int64_t>(Next() % 30) * 3};
    case 7:
      return {sign * std::nextafter(10.0f, 0.0f), -static_cast<std::int64_t>(Next() % 20) - 1};
    case 8:
      return {sign * 1.0f, smallIndex};
    case 9:
      return {sign * (unit * 1e6f), smallIndex};
    default:
      return {sign * (1 + unit * 998), static_cast<std::int64_t>(Next() % 120) - 30};
  }
}

// Where the earlier code never ends there is nothing to compare with.
bool Same(InfiniteFloat x, ref::Num r) {
  return r.endless ||
         (std::bit_cast<std::uint32_t>(x.Value()) == std::bit_cast<std::uint32_t>(r.v) && x.Index() == r.i);
}
std::string Show(float v, std::int64_t i) { return ::testing::PrintToString(v) + "@" + std::to_string(i); }

// Every operator on the stored operands a and b (and the float f) against the earlier code, bit for bit; counts the
// warnings the earlier code gives.
void ExpectOperatorsAsBefore(const ref::Num& ra, const ref::Num& rb, float f, int& expectedWarnings) {
  const InfiniteFloat a = InfiniteFloat::FromFields(ra.v, ra.i);
  const InfiniteFloat b = InfiniteFloat::FromFields(rb.v, rb.i);
  const std::string what = Show(ra.v, ra.i) + " and " + Show(rb.v, rb.i) + " with " + ::testing::PrintToString(f);

  ASSERT_TRUE(Same(a * b, ref::Make(ra.v * rb.v, ref::Add(ra.i, rb.i), expectedWarnings))) << what;
  ASSERT_TRUE(Same(a / b, ref::Make(ra.v / rb.v, ref::Sub(ra.i, rb.i), expectedWarnings))) << what;
  ASSERT_TRUE(Same(a + b, ref::Plus(ra, rb, expectedWarnings))) << what;
  ASSERT_TRUE(Same(a - b, ref::Minus(ra, rb, expectedWarnings))) << what;
  ASSERT_TRUE(Same(a * f, ref::Make(ra.v * f, ra.i, expectedWarnings))) << what;
  ASSERT_TRUE(Same(a / f, ref::Make(ra.v / f, ra.i, expectedWarnings))) << what;
  ASSERT_TRUE(Same(f / a, ref::Make(f / ra.v, ref::Sub(0, ra.i), expectedWarnings))) << what;
  ASSERT_TRUE(Same(a + f, ref::Make(ra.v + f * ref::P10(ref::Sub(0, ra.i)), ra.i, expectedWarnings))) << what;
  ASSERT_TRUE(Same(a - f, ref::Make(ra.v - f * ref::P10(ref::Sub(0, ra.i)), ra.i, expectedWarnings))) << what;
  ASSERT_TRUE(Same(f - a, ref::Make(f * ref::P10(ref::Sub(0, ra.i)) - ra.v, ra.i, expectedWarnings))) << what;
  ASSERT_EQ(a <=> b, ref::Compare(ra.v, ra.i, rb.v, rb.i)) << what;
  ASSERT_EQ(b <=> a, ref::Compare(rb.v, rb.i, ra.v, ra.i)) << what;
  ASSERT_EQ(a <=> f, ref::Compare(ra.v, ra.i, f, 0)) << what;
}

// One warning per infinite or NaN mantissa, each with its own text.
void ExpectWarnings(const qv::platform::LogCapture& capture, int expectedWarnings) {
  const std::size_t warnings = capture.Count(qv::platform::LogLevel::Warning, "float value is Infinity.") +
                               capture.Count(qv::platform::LogLevel::Warning, "float value is NaN.");
  EXPECT_EQ(warnings, static_cast<std::size_t>(expectedWarnings));
  EXPECT_GT(expectedWarnings, 0);
}

TEST(InfiniteFloatReference, CreateInstanceAndOperatorsMatchTheEarlierCodeBitForBit) {
  qv::platform::LogCapture capture(std::size_t{1} << 20);
  int expectedWarnings = 0;
  for (int n = 0; n < 300000; ++n) {
    auto [rv, ri] = RandomFields();
    if (n % 1000 == 0) rv = (n % 2000 == 0) ? INFINITY : NAN;
    {
      const InfiniteFloat x = InfiniteFloat::CreateInstance(rv, ri);
      ASSERT_TRUE(Same(x, ref::Make(rv, ri, expectedWarnings))) << Show(rv, ri);
    }
    auto [av, ai] = RandomFields();
    auto [bv, bi] = RandomFields();
    int w = 0;
    // Operands as stored (normal ones through the normalisation, some raw), so both sides see the same fields.
    const ref::Num ra = (n % 8 == 0) ? ref::Num{av, ai} : ref::Make(av, ai, w);
    const ref::Num rb = (n % 8 == 1) ? ref::Num{bv, bi} : ref::Make(bv, bi, w);
    ExpectOperatorsAsBefore(ra, rb, (n % 3 == 0) ? rb.v : bv, expectedWarnings);
    if (HasFatalFailure()) return;
  }
  ExpectWarnings(capture, expectedWarnings);
}

// Mantissas on and beside each bound of the normal form (1, 10, 1000), signed zeros, a subnormal and the float
// limits, at indices on and beside zero and a power of a thousand, around the gaps where a sum's smaller operand
// vanishes (14) and where a comparison stops scaling (90), and at the ends of the 64-bit range (where index
// arithmetic wraps around); infinities and NaN at a few of them.
TEST(InfiniteFloatReference, EdgeOperandsMatchTheEarlierCodeBitForBit) {
  const float negativeZero = -0.0f;
  const std::vector<float> mantissas = {0.0f,
                                        negativeZero,
                                        1.0f,
                                        std::nextafter(1.0f, 0.0f),
                                        std::nextafter(-1.0f, 0.0f),
                                        std::nextafter(10.0f, 0.0f),
                                        -10.0f,
                                        std::nextafter(1000.0f, 0.0f),
                                        1000.0f,
                                        -1000.0f,
                                        999999.94f,
                                        1e-40f,
                                        std::numeric_limits<float>::max(),
                                        -std::numeric_limits<float>::max()};
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  const std::vector<std::int64_t> indices = {0, 1, 2, 3, -1, -3, 14, 15, 90, 91, -91, top - 1, top, bottom, bottom + 1};
  std::vector<std::pair<float, std::int64_t>> fields;
  for (const float v : mantissas) {
    for (const std::int64_t i : indices) fields.emplace_back(v, i);
  }
  for (const float v : {INFINITY, -INFINITY, NAN}) {
    for (const std::int64_t i : {std::int64_t{0}, std::int64_t{91}, bottom}) fields.emplace_back(v, i);
  }

  qv::platform::LogCapture capture(std::size_t{1} << 20);
  int expectedWarnings = 0;
  std::vector<ref::Num> operands;
  for (const auto& [v, i] : fields) {
    ASSERT_TRUE(Same(InfiniteFloat::CreateInstance(v, i), ref::Make(v, i, expectedWarnings))) << Show(v, i);
    int w = 0;
    const ref::Num normal = ref::Make(v, i, w);
    if (!normal.endless) operands.push_back(normal);
    operands.push_back({v, i});
  }
  for (const ref::Num& a : operands) {
    for (const ref::Num& b : operands) {
      ExpectOperatorsAsBefore(a, b, b.v, expectedWarnings);
      if (HasFatalFailure()) return;
    }
  }
  ExpectWarnings(capture, expectedWarnings);
}

}  // namespace
