/*
 * Checks InfiniteFloat, a float mantissa paired with a power-of-ten index, by looking at the
 * stored pair after construction, arithmetic, powers and conversions. Case tables hold each
 * operation as a function, run it in a loop and compare both fields. Two seeded random tests
 * instead rebuild the expected pair from plain single-precision formulas and demand the same
 * result from the class. Where infinity or NaN is involved, captured log lines are part of the
 * expected outcome too.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/masterdata/DPSSet.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/io/Log.h"

namespace qv {
// Readable failure messages: mantissa@index.
void PrintTo(const InfiniteFloat& x, std::ostream* os) { *os << x.Value() << "@" << x.Index(); }
}  // namespace qv

namespace {

using qv::InfiniteFloat;
using qv::platform::LogCapture;
using qv::platform::LogLevel;

// Goes through the normalising constructor, so the stored pair can differ from the arguments:
// H(1000) holds 1 at index 3 and H(20, 4) would hold 200 at index 3.
InfiniteFloat H(float value, std::int64_t index = 0) { return InfiniteFloat(value, index); }

// The operation is kept as a function so that it runs inside the checking loop, where a failure
// can be reported with the case's name.
struct FieldsCase {
  std::string name;
  std::function<InfiniteFloat()> make;
  float value;
  std::int64_t index;
};

// Results that must come out bit for bit: the normal form after each kind of operation.
TEST(InfiniteFloat, OperationsLeaveTheExactNormalForm) {
  // Some expected mantissas record float rounding and must not be tidied. 1 / 100 starts as 0.01
  // at index 0; after two steps of ten the mantissa is still a hair below 1, so a third step runs
  // and leaves 9.999999 at index -3 instead of 1 at index -2.
  const std::vector<FieldsCase> cases = {
      {"999 + 1 carries into the next unit", [] { return H(999) + H(1); }, 1, 3},
      {"1000 x 0.001 comes back to one", [] { return H(1000) * 0.001f; }, 1, 0},
      {"0.5 is scientific below one", [] { return H(0.5f); }, 5, -1},
      {"5 at index -4 aligns to 0.5 at -3 and back", [] { return H(5, -4); }, 5, -4},
      {"1 / 100 keeps the float rounding of each step", [] { return H(1) / H(100); }, 9.9999990f, -3},
      {"2^64-1 divides down four times", [] { return InfiniteFloat(UINT64_C(18446744073709551615)); }, 18.446744f, 18},
      {"1e60 + 1f leaves the huge number alone", [] { return H(1, 60) + 1.0f; }, 1, 60},
      {"1e60 + 1e3 leaves the huge number alone", [] { return H(1, 60) + H(1, 3); }, 1, 60},
      {"sum at different indices scales the smaller", [] { return H(1.5f, 6) + H(250, 3); }, 1.75f, 6},
      {"difference that drops a unit", [] { return H(1, 6) - H(1, 3); }, 999, 3},
      {"difference below zero", [] { return H(1) - H(3); }, -2, 0},
      {"product adds indices", [] { return H(20, 3) * H(50, 6); }, 1, 12},
      {"quotient into the fractions", [] { return H(1) / H(4); }, 2.5f, -1},
      {"float on the left of a difference", [] { return 5000.0f - H(2, 3); }, 3, 3},
      {"float divided by a huge number negates the index", [] { return 1.0f / H(2, 3); }, 5, -4},
      {"whole numbers act as floats", [] { return H(3) * 2 + 1; }, 7, 0},
      {"double operand is normalised on its own first", [] { return H(2) * 2.5e10; }, 50, 9},
      {"huge divided by a double", [] { return H(5, 9) / 2.5e6; }, 2, 3},
      {"double divided by a huge number", [] { return 4e9 / H(2, 3); }, 2, 6},
      {"negative mantissa mirrors the positive form", [] { return H(-5000); }, -5, 3},
      {"negative fraction", [] { return H(-0.05f); }, -5, -2},
      {"negative index not a multiple of three ends at index 0 above 1000",
       [] { return InfiniteFloat::CreateInstance(999000, -1); }, 99900.0078f, 0},
      {"Lerp halfway between zero and 2e9", [] { return InfiniteFloat::Lerp(InfiniteFloat::Zero(), H(2, 9), 0.5f); }, 1,
       9},
      {"Lerp is not clamped", [] { return InfiniteFloat::Lerp(H(0), H(10), 2.0f); }, 20, 0},
      {"compound assignment",
       [] {
         // Traced at index 3, the mantissa goes 5, 6 after adding 1000, 12 after doubling, 6 after
         // halving and 5 after taking 1000 away, so a skipped or misordered operator changes the
         // result.
         InfiniteFloat x = H(5, 3);
         x += 1000.0f;
         x *= 2.0;
         x /= H(2);
         x -= H(1, 3);
         return x;
       },
       5, 3},
  };
  for (const auto& c : cases) {
    const InfiniteFloat x = c.make();
    // Exact equality is meant here; a tolerance would let a changed order of rounding steps pass
    // unnoticed.
    EXPECT_EQ(x.Value(), c.value) << c.name;
    EXPECT_EQ(x.Index(), c.index) << c.name;
  }
}

// The mantissas here are compared within a few units in the last place, because scaling by powers
// of ten in single precision need not land on the float nearest to the decimal result.
TEST(InfiniteFloat, ConstructorsAlignTheIndexAndApproximateToTheLastBit) {
  const InfiniteFloat aligned = H(12345, 1);  // 123,450 at index 0, then 123.45 at index 3
  EXPECT_FLOAT_EQ(aligned.Value(), 123.45f);
  EXPECT_EQ(aligned.Index(), 3);

  const InfiniteFloat billion(UINT64_C(1000000000));  // converted without division
  EXPECT_FLOAT_EQ(billion.Value(), 1.0f);
  EXPECT_EQ(billion.Index(), 9);

  EXPECT_EQ(InfiniteFloat().Value(), 0);
  EXPECT_EQ(InfiniteFloat().Index(), 0);
  InfiniteFloat x = H(7, 30);
  x.Reset();
  EXPECT_TRUE(x.Equals(InfiniteFloat::Zero()));
  EXPECT_TRUE(InfiniteFloat::One().Equals(H(1)));

  const qv::DPSSet dps;
  EXPECT_TRUE(dps.playerDPS.Equals(InfiniteFloat::Zero()));
  EXPECT_TRUE(dps.companionDPS.Equals(InfiniteFloat::Zero()));
}

// Equal indices mean the mantissas cancel exactly, and a zero mantissa must also drop its index.
// Without that, -7 at index 300 minus itself would leave a zero still carrying index 300.
TEST(InfiniteFloat, AnyValueMinusItselfIsPlainZero) {
  for (const InfiniteFloat x : {H(1), H(123.456f, 3), H(-7, 300), H(3, -20), InfiniteFloat::Zero()}) {
    const InfiniteFloat d = x - x;
    EXPECT_EQ(d.Value(), 0) << ::testing::PrintToString(x);
    EXPECT_EQ(d.Index(), 0) << ::testing::PrintToString(x);
  }
}

// A huge mantissa stored at an index that is not a multiple of three (a raw stored value) used to overflow while
// its index was lined up, and the normalisation then looped forever on the infinity.
TEST(InfiniteFloat, AHugeMantissaAtAnUnalignedIndexKeepsItsNumber) {
  // Both sizes lie so close to the float maximum of about 3.4e38 that even a factor of ten
  // overflows. 3.0e38 at index 1 has to come out as roughly 3 at index 39.
  for (float mantissa : {3.0e38f, -3.0e38f, 3.4028235e38f}) {
    for (std::int64_t index : {1, 2, 4, 301}) {
      LogCapture capture;
      const InfiniteFloat x = InfiniteFloat::CreateInstance(mantissa, index);
      // An empty log shows that the finite input was not taken for infinity on the way and
      // replaced by one.
      EXPECT_TRUE(capture.Lines().empty()) << mantissa << "@" << index;
      EXPECT_EQ(x.Index() % 3, 0);
      EXPECT_GE(std::fabs(x.Value()), 1.0f);
      EXPECT_LT(std::fabs(x.Value()), 1000.0f);
      // The same number: mantissa x 10^index, compared through logarithms.
      const double expected = std::log10(std::fabs(double(mantissa))) + double(index);
      // At index 301 the plain number is about 3e339, beyond the range of double, so only the sums
      // of logarithm and index can be compared.
      const double got = std::log10(std::fabs(double(x.Value()))) + double(x.Index());
      EXPECT_NEAR(got, expected, 1e-6) << mantissa << "@" << index;
      // The logarithms were taken of absolute values, so the sign needs its own check.
      EXPECT_EQ(x.Value() < 0, mantissa < 0);
    }
  }
}

// No mantissa is listed because the replacement value is 1 in all cases; what varies is the index
// that survives and the text of the warning.
struct WarningCase {
  std::string name;
  std::function<InfiniteFloat()> make;
  std::int64_t index;
  const char* warning;
};

TEST(InfiniteFloat, InfinityAndNaNBecomeOneWithOneWarning) {
  // The index left behind is the one the operation had reached: 500 at index 30 times 1e38
  // overflows the mantissa and becomes 1 at index 30. A bad double operand is replaced by one
  // before the operation, hence the "double value" wording, and 1 at index 3 times that one stays
  // 1 at index 3.
  const std::vector<WarningCase> cases = {
      {"5 / 0", [] { return H(5) / H(0); }, 0, "float value is Infinity."},
      {"0 / 0", [] { return H(0) / H(0); }, 0, "float value is NaN."},
      {"overflowing product keeps the index of the operation", [] { return H(500, 30) * 1e38f; }, 30,
       "float value is Infinity."},
      {"huge divided by the float 0", [] { return H(5, 3) / 0.0f; }, 3, "float value is Infinity."},
      {"stored NaN mantissa", [] { return InfiniteFloat::CreateInstance(std::nanf(""), 6); }, 6, "float value is NaN."},
      {"infinite double operand", [] { return H(1, 3) * std::numeric_limits<double>::infinity(); }, 3,
       "double value is Infinity."},
      {"NaN double operand", [] { return H(1, 3) / std::nan(""); }, 3, "double value is NaN."},
  };
  for (const auto& c : cases) {
    // The capture must exist before make() runs and is created anew per case, so warnings from an
    // earlier case are not counted.
    LogCapture capture;
    const InfiniteFloat x = c.make();
    EXPECT_EQ(x.Value(), 1) << c.name;
    EXPECT_EQ(x.Index(), c.index) << c.name;
    // The total and the count of the expected text are both checked, which rules out a second,
    // different message beside the right one.
    EXPECT_EQ(capture.Lines().size(), 1u) << c.name;
    EXPECT_EQ(capture.Count(LogLevel::Warning, c.warning), 1u) << c.name;
  }
}

TEST(InfiniteFloat, PowMultipliesRepeatedly) {
  struct Case {
    InfiniteFloat base;
    int p;
    float value;
    std::int64_t index;
  };
  // Power 0 gives one even for a zero base, and power 1 returns the base. Negative powers carry
  // the rounding of division, so 10 to the -2 ends at 9.999999 at index -3, just as 1 / 100 does.
  // Squaring 5 at index -1 gives 25 at index -2, which normalises to 2.5 at index -1.
  const std::vector<Case> cases = {
      {H(1000), 3, 1, 9},    {H(1000), -1, 1, -3}, {H(123, 60), 0, 1, 0},   {InfiniteFloat::Zero(), 0, 1, 0},
      {H(2), 10, 1.024f, 3}, {H(-2), 3, -8, 0},    {H(5, -1), 2, 2.5f, -1}, {H(10), -2, 9.9999990f, -3},
      {H(7, 12), 1, 7, 12},
  };
  for (const auto& c : cases) {
    const InfiniteFloat x = c.base.Pow(c.p);
    EXPECT_EQ(x.Value(), c.value) << ::testing::PrintToString(c.base) << " ^ " << c.p;
    EXPECT_EQ(x.Index(), c.index) << ::testing::PrintToString(c.base) << " ^ " << c.p;
  }
}

TEST(InfiniteFloat, FloorAndConversions) {
  EXPECT_TRUE(H(1234.56f).Floor().Equals(H(1234)));
  const InfiniteFloat big = H(1234567.8f);  // index 6: unchanged, fraction kept
  EXPECT_TRUE(big.Floor().Equals(big));
  // Rounding goes toward minus infinity, so a small negative fraction becomes -1, while the tiny
  // positive value two lines below becomes 0.
  EXPECT_EQ(H(-0.5f).Floor().Value(), -1);
  EXPECT_EQ(H(-0.5f).Floor().Index(), 0);
  EXPECT_EQ(H(3, -40).Floor().Value(), 0);

  // Results outside the range of int are clamped to its nearest limit, as 5e9 and -5e30 show,
  // instead of wrapping.
  EXPECT_EQ(H(1234.56f).FloorToInt(), 1234);
  EXPECT_EQ(H(-2.5f).FloorToInt(), -3);
  EXPECT_EQ(H(5, 9).FloorToInt(), INT_MAX);
  EXPECT_EQ(H(-5, 30).FloorToInt(), INT_MIN);

  // Leaving the float range is accepted here: too large gives infinity and too small gives 0.
  EXPECT_EQ(H(1.5f, 3).ToFloat(), 1500.0f);
  EXPECT_EQ(H(1, 60).ToFloat(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(H(1, -60).ToFloat(), 0.0f);

  // The fraction is cut off, and digits the mantissa cannot hold come back as zeros: 18.446744 at
  // index 18 yields 18446744 followed by twelve zeros.
  EXPECT_EQ(H(123.456f, 3).ToULong(), 123456u);
  EXPECT_EQ(H(1.5f, 9).ToULong(), 1500000000u);
  EXPECT_EQ(H(18.446744f, 18).ToULong(), UINT64_C(18446744000000000000));
  EXPECT_EQ(H(1, 21).ToULong(), UINT64_C(1000000) * UINT64_C(1000000000000000));  // wraps like the loop
  EXPECT_EQ(H(1, 90).ToULong(), 0u);                                              // 2^64 divides 10^64 and beyond
  EXPECT_EQ(H(-5, 3).ToULong(), 0u);
  EXPECT_EQ(H(0.7f).ToULong(), 0u);
}

}  // namespace

namespace {

// The sums, differences and scalings must be exactly the written single-precision formulas with powf, also
// where the implementation takes shortcuts (cached powers, operands too far apart to matter).
TEST(InfiniteFloat, SumsAndDifferencesMatchTheWrittenFormulasBitForBit) {
  // Both arguments are float, which selects the single-precision power; a double power would round
  // differently and break the exact comparison.
  auto p10 = [](std::int64_t e) { return std::pow(10.0f, static_cast<float>(e)); };
  // The fixed seed and the wrapping 32-bit arithmetic make the sequence repeatable, so a failing
  // pair turns up again on the next run.
  std::uint32_t seed = 777;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (int n = 0; n < 20000; ++n) {
    // The shift leaves 24 bits, which a float holds exactly, so the quotient lies in [0, 1) and
    // the mantissa between 1 and 999 before its sign is applied.
    const float am = (1.0f + static_cast<float>(next() >> 8) / 16777216.0f * 998.0f) * ((next() & 1) ? -1.0f : 1.0f);
    const float bm = (1.0f + static_cast<float>(next() >> 8) / 16777216.0f * 998.0f) * ((next() & 1) ? -1.0f : 1.0f);
    const auto ai = static_cast<std::int64_t>(next() % 120) - 60;
    const auto bi = static_cast<std::int64_t>(next() % 120) - 60;
    const InfiniteFloat a(am, ai);
    const InfiniteFloat b(bm, bi);
    // The formulas need the normalised fields, not the random inputs, since the constructor may
    // have moved the index.
    const float av = a.Value(), bv = b.Value();
    const std::int64_t ax = a.Index(), bx = b.Index();

    InfiniteFloat sum, diff;
    // The larger index is kept and the other mantissa is scaled down to it. For 1.5 at index 6
    // plus 250 at index 3, 250 x 10^-3 is 0.25 and the sum is 1.75 at index 6.
    if (ax > bx) {
      sum = InfiniteFloat::CreateInstance(av + bv * p10(bx - ax), ax);
      diff = InfiniteFloat::CreateInstance(av - bv * p10(bx - ax), ax);
    } else if (ax < bx) {
      sum = InfiniteFloat::CreateInstance(av * p10(ax - bx) + bv, bx);
      diff = InfiniteFloat::CreateInstance(av * p10(ax - bx) - bv, bx);
    } else {
      sum = InfiniteFloat::CreateInstance(av + bv, ax);
      diff = InfiniteFloat::CreateInstance(av - bv, ax);
    }
    const std::string what = ::testing::PrintToString(a) + " and " + ::testing::PrintToString(b);
    ASSERT_TRUE((a + b).Equals(sum)) << what << " sum " << ::testing::PrintToString(a + b);
    ASSERT_TRUE((a - b).Equals(diff)) << what << " difference " << ::testing::PrintToString(a - b);
    // The remainder keeps the sign of bi, so the exponent runs from -6 to 6 and the plain float
    // covers both small and large sizes.
    const float f = bm * p10(bi % 7);
    // A plain float is brought to the index of a, even when that index is far below zero. At index
    // -45 the factor 10^45 is infinite in float, and the expected result is then the replacement
    // value one.
    ASSERT_TRUE((a + f).Equals(InfiniteFloat::CreateInstance(av + f * p10(-ax), ax))) << what;
    ASSERT_TRUE((f - a).Equals(InfiniteFloat::CreateInstance(f * p10(-ax) - av, ax))) << what;
  }
}

}  // namespace

namespace {

// The normalisation step by step as written, with powf for the index remainder: the reference for the quick
// path of CreateInstance (a pair already in normal form is returned as it is).
void NormaliseAsWritten(float& v, std::int64_t& i) {
  // Works on positive indices alone: 5 at index 4 becomes 50 at index 3, while 5 at index -4 stays
  // as it is.
  auto alignPositive = [&] {
    if (i >= 1 && i % 3 != 0) {
      const std::int64_t r = i % 3;
      v *= std::pow(10.0f, static_cast<float>(r));
      i -= r;
    }
  };
  // Has to come first, because multiplying infinity by 0.001 leaves infinity and the shrinking
  // loop below would not end. The index is kept.
  if (std::isinf(v) || std::isnan(v)) v = 1;
  alignPositive();
  if (v == 0) {
    i = 0;
    return;
  }
  // Large mantissas shrink in steps of a thousand, then in tens while the index is negative; small
  // ones grow by thousands down to index 0 and by tens below it. So 0.05 at index 3 becomes 50 at
  // index 0, and 50 at index -2 becomes 5 at index -1.
  if (v > 0) {
    while (v >= 1000) v *= 0.001f, i += 3;
    while (v >= 10 && i < 0) v *= 0.1f, i += 1;
    while (v > 0 && v < 1 && i >= 1) v *= 1000, i -= 3;
    while (v > 0 && v < 1 && i <= 0) v *= 10, i -= 1;
  } else {
    while (v <= -1000) v *= 0.001f, i += 3;
    while (v <= -10 && i < 0) v *= 0.1f, i += 1;
    while (v < 0 && v > -1 && i >= 1) v *= 1000, i -= 3;
    while (v < 0 && v > -1 && i <= 0) v *= 10, i -= 1;
  }
  // Steps of three from a negative index can jump past zero to 1 or 2, so alignment runs again.
  // 999000 at index -1 becomes 999 at index 2 and then about 99900 at index 0, which is why a
  // mantissa above 1000 can be a valid result.
  alignPositive();
}

TEST(InfiniteFloat, CreateInstanceMatchesTheWrittenNormalisationBitForBit) {
  std::uint32_t seed = 4242;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  qv::platform::LogCapture quiet;  // operands far apart may overflow to infinity and warn
  for (int n = 0; n < 100000; ++n) {
    // Any finite mantissa of moderate size, unnormalised ones included, at any index (negative ones that are
    // not multiples of three too).
    const float v = std::bit_cast<float>(next());
    // The upper bound leaves room for the reference to multiply by up to 100 without overflowing.
    // Zero is let through on purpose, as it takes its own path.
    if (!std::isfinite(v) || std::fabs(v) > 1e30f || (v != 0 && std::fabs(v) < 1e-30f)) continue;
    const auto i = static_cast<std::int64_t>(next() % 200) - 100;
    // The reference changes its arguments in place, so it works on copies and v and i stay
    // available for the call and the failure message.
    float rv = v;
    std::int64_t ri = i;
    NormaliseAsWritten(rv, ri);
    const InfiniteFloat x = InfiniteFloat::CreateInstance(v, i);
    // Comparing bits also tells 0 from -0, which compare equal as floats.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(x.Value()), std::bit_cast<std::uint32_t>(rv)) << v << "@" << i;
    ASSERT_EQ(x.Index(), ri) << v << "@" << i;
  }
}

}  // namespace
