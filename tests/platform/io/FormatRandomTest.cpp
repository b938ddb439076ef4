/*
 * Covers composite text formatting and the random sources. The quick route to fixed digits is
 * compared with a slower decimal expansion, first on chosen values and then on seeded random ones.
 * The random tests check repeatability, range ends and replacing the shared source, which is state
 * for the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"

using namespace qv::platform;

namespace {

TEST(Format, CompositePatterns) {
  struct Case {
    std::string got, expected;
  };
  // Halves round away from zero: 1234.5 gives 1,235, -1234.5 gives -1,235 and 0.25 to one place
  // gives 0.3. A positive width pads on the left and a negative one on the right.
  const Case cases[] = {
      {Format("{0}", 5), "5"},
      {Format("{0}_{1}", "Player", 3), "Player_3"},
      {Format("{1}{0}{1}", 'a', "b"), "bab"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N0}", 1234.5), "1,235"},
      {Format("{0:N0}", -1234.5f), "-1,235"},
      {Format("{0:N2}", 1234.5), "1,234.50"},
      {Format("{0:F1}", 0.25), "0.3"},
      {Format("{0:D3}", 7), "007"},
      {Format("{0:X2}", 255), "FF"},
      {Format("{0:P0}", 0.25f), "25 %"},
      {Format("{0}", 1.5f), "1.5"},
      {Format("{0}", 3.0f), "3"},
      {Format("{0}", true), "True"},
      {Format("{{{0}}}", 1), "{1}"},
      {Format("[{0,4}][{0,-4}]", 12), "[  12][12  ]"},
      {Format("Sounds/SE/{0}", std::string("hit")), "Sounds/SE/hit"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// The fixed texts are worked out in whole numbers where they fit; they must give the digits the long decimal
// expansion gives, midpoints (exact in binary) and values a hair either side of one included.
TEST(Format, FixedDigitsInWholeNumbersMatchTheDecimalExpansion) {
  // The digits come without a decimal point and with at least one digit before its place, so 0.125
  // to two places is 013, meaning 0.13. The literal 9.995 gives 999 because the nearest double
  // lies just below the midpoint.
  const struct {
    double value;
    int decimals;
    const char* digits;
  } named[] = {
      {0.125, 2, "013"}, {2.5, 0, "3"},       {0.05, 1, "01"},       {9.995, 2, "999"},
      {9.96, 1, "100"},  {0.0, 2, "000"},     {1e-30, 2, "000"},     {1e20, 1, "1000000000000000000000"},
      {0.25, 1, "03"},   {123.456, 0, "123"}, {0.999999, 3, "1000"}, {2251799813685248.5, 0, "2251799813685249"},
  };
  for (const auto& c : named) {
    EXPECT_EQ(detail::FixedDigits(c.value, c.decimals), c.digits) << c.value << " with " << c.decimals;
    EXPECT_EQ(detail::FixedDigitsByExpansion(c.value, c.decimals), c.digits) << c.value << " with " << c.decimals;
  }
  // The fixed seed makes a mismatch come back on the next run.
  Xoshiro256 random(2024);
  for (int i = 0; i < 20000; ++i) {
    const int decimals = static_cast<int>(random.NextUInt64() % 21);
    // The exponent runs from -70 to 49 and the decimals from 0 to 20, so values that round to
    // nothing are covered as well as large ones.
    const int exponent = static_cast<int>(random.NextUInt64() % 120) - 70;
    double value = std::ldexp(random.NextDouble(), exponent);
    switch (i % 4) {
      case 0:  // as a float shows it
        value = static_cast<double>(static_cast<float>(value));
        break;
      case 1:  // a midpoint of the last digit kept, and the doubles beside it
      case 2:
      case 3: {
        const double step = std::pow(10.0, -decimals);
        // With one decimal and 0.37, the step is 0.1, the floor of 3.7 is 3, and 3.5 steps give
        // 0.35.
        value = (std::floor(value / step) + 0.5) * step;
        if (i % 4 == 2) value = std::nextafter(value, 0.0);
        if (i % 4 == 3) value = std::nextafter(value, 1e300);
        break;
      }
    }
    // Seventeen significant digits identify a double exactly, so the message is enough to repeat
    // the failing case.
    ASSERT_EQ(detail::FixedDigits(value, decimals), detail::FixedDigitsByExpansion(value, decimals))
        << fmt::format("{:.17g}", value) << " with " << decimals;
  }
}

TEST(Format, IntoAStringReplacesWhatItHeld) {
  std::string text = "a much longer text than the next one, held from before";
  FormatInto(text, "{0}/s", 12);
  EXPECT_EQ(text, "12/s");
  // Doubled braces are reduced even when no arguments are passed.
  FormatInto(text, "{{plain}}");
  EXPECT_EQ(text, "{plain}");
}

TEST(Format, MissingArgumentIsLoggedAndKept) {
  LogCapture log;
  EXPECT_EQ(Format("{0}-{1}", 1), "1-{1}");
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Random, SeededGeneratorRepeatsAndRangesHold) {
  Xoshiro256 a(123), b(123);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextUInt64(), b.NextUInt64());
  Random::InitState(9);
  // Collects the integers drawn, to show that all four of 0 to 3 turn up. The upper end is
  // excluded for integers but allowed for floats.
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    seen.insert(v);
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    double d = a.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(seen.size(), 4u);
  // An empty integer range returns its bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

// A seeded run repeats as a whole: the generators that would take the clock follow the run's seed too.
TEST(Random, ASeededRunSeedsTheGeneratorsThatWouldTakeTheClock) {
  // Reseeds on every call, so both calls must give the same three numbers.
  auto draws = [] {
    Random::InitState(77);
    auto first = MakeClockSeededRandom(), second = MakeClockSeededRandom();
    return std::vector<std::uint64_t>{first->NextUInt64(), second->NextUInt64(), Random::Shared().NextUInt64()};
  };
  const auto once = draws();
  EXPECT_EQ(draws(), once);
  EXPECT_NE(once[0], once[1]);  // still one generator each
}

TEST(Random, SharedSourceCanBeScripted) {
  struct Scripted : RandomSource {
    std::uint64_t NextUInt64() override { return 0; }
    float NextFloatInclusive() override { return 1.0f; }
  };
  Random::SetShared(std::make_unique<Scripted>());
  // The scripted fraction of 1 selects the upper end: 2 + (4 - 2) * 1 = 4.
  EXPECT_EQ(Random::Range(2.0f, 4.0f), 4.0f);
  EXPECT_EQ(Random::value(), 1.0f);
  // Takes the scripted source out again, so that later draws in this process do not use it.
  Random::SetShared(nullptr);
}

}  // namespace
