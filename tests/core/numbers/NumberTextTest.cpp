// Texts of huge numbers and the print forms under them.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/InfiniteFloat.h"
#include "core/numbers/NumberFormat.h"

namespace {

using qv::InfiniteFloat;
using qv::NumberFormat::Fixed;
using qv::NumberFormat::Grouped;

// Values are normalised on construction, so H(1234) is about 1.234 at index 3, and it is that
// stored index which the text functions work from.
InfiniteFloat H(float value, std::int64_t index = 0) { return InfiniteFloat(value, index); }

// One number and one count of decimals with both expected spellings, plain and with commas between
// thousands.
struct FixedCase {
  float x;
  unsigned decimals;
  const char* fixed;
  const char* grouped;
};

// Checking both forms from the same row ensures that grouping adds commas and does not alter the
// rounding.
void ExpectFixedAndGrouped(const std::vector<FixedCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(Fixed(c.x, c.decimals), c.fixed) << c.x << " F" << c.decimals;
    EXPECT_EQ(Grouped(c.x, c.decimals), c.grouped) << c.x << " N" << c.decimals;
  }
}

// Two roundings happen in turn, and the first can decide the second: 2.4999999f turns into
// 2.500000 at seven digits and then into 3. Digits past the seventh become zeros, so 123456789
// prints as 123456800.
TEST(NumberFormat, RoundsToSevenDigitsThenToTheDecimalsHalfAwayFromZero) {
  ExpectFixedAndGrouped({
      {0, 1, "0.0", "0.0"},
      {0, 0, "0", "0"},
      {1234.5f, 2, "1234.50", "1,234.50"},
      {0.125f, 2, "0.13", "0.13"},
      {-0.125f, 2, "-0.13", "-0.13"},
      {2.5f, 0, "3", "3"},
      {2.4999999f, 0, "3", "3"},          // 2.49999988 is 2.500000 at seven digits
      {0.005f, 2, "0.01", "0.01"},        // 0.00499999989 is 0.005000000 at seven digits
      {-0.04f, 1, "0.0", "0.0"},          // no negative zero
      {999.90002f, 1, "999.9", "999.9"},  // what rounding 999.99 down to one decimal gives
      {123456789.0f, 0, "123456800", "123,456,800"},
      {-1234567.0f, 0, "-1234567", "-1,234,567"},
      {1e30f, 0, "1000000000000000000000000000000", "1,000,000,000,000,000,000,000,000,000,000"},
      {0.1f, 9, "0.100000000", "0.100000000"},
      {1e-10f, 2, "0.00", "0.00"},
      {1.5e-7f, 8, "0.00000015", "0.00000015"},
      {999999.94f, 0, "1000000", "1,000,000"},  // 999999.9 at seven digits
      {12.5f, 3, "12.500", "12.500"},
  });
}

// Rounding works on the size of the number and the sign is added afterwards, but dropped when
// nothing but zeros remains: -0.45 without decimals is "0". -1234567.9 loses its fraction at seven
// digits and prints as -1234568.0.
TEST(NumberFormat, NegativesGroupingAndTheLastDecimalsRoundAlike) {
  ExpectFixedAndGrouped({
      {2.95f, 1, "3.0", "3.0"},  // 2.9500000477 is 2.950000 at seven digits
      {-2.95f, 1, "-3.0", "-3.0"},
      {0.95f, 1, "1.0", "1.0"},
      {-0.95f, 0, "-1", "-1"},
      {-0.45f, 0, "0", "0"},
      {-1234567.9f, 1, "-1234568.0", "-1,234,568.0"},
      {-999.5f, 0, "-1000", "-1,000"},
      {100000.0f, 0, "100000", "100,000"},
      {1000000.0f, 2, "1000000.00", "1,000,000.00"},
      {-3.4028235e38f, 0, "-340282300000000000000000000000000000000",
       "-340,282,300,000,000,000,000,000,000,000,000,000,000"},
      {0.0012345f, 5, "0.00123", "0.00123"},
      {0.0012355f, 5, "0.00124", "0.00124"},
      {1.5f, 12, "1.500000000000", "1.500000000000"},
      {-1e-20f, 3, "0.000", "0.000"},
  });
  // The most decimals printed, however many are asked for.
  const std::string many = Fixed(0.25f, 200);
  // The 2 stands for the leading zero and the decimal point.
  EXPECT_EQ(many.size(), 2 + qv::TextBuilder::kMaxDecimals);
  EXPECT_EQ(many.substr(0, 5), "0.250");
}

TEST(NumberFormat, ANumberPastTheBuildersRoomIsCutAtItsEnd) {
  // The number and the mark after it take 15 characters of the builder's 512. After 400 they fit
  // whole, after 505 the text stops at "-1,234,", after 511 the minus sign alone fits, and after
  // 512 nothing is added.
  for (std::size_t filled : {std::size_t{400}, std::size_t{505}, std::size_t{511}, std::size_t{512}}) {
    qv::TextBuilder text;
    text.Append(std::string(filled, 'x'));
    text.AppendFixed(-1234567.0f, 3, true).Append('!');
    const std::string full = std::string(filled, 'x') + "-1,234,567.000!";
    EXPECT_EQ(text.View(), std::string_view(full).substr(0, 512)) << filled;
  }
}

struct TextCase {
  InfiniteFloat x;
  std::string text;
};

// The print parameter is a plain function pointer, so the lambdas passed in must not capture
// anything; the call's name travels separately in what for the failure message.
void ExpectTexts(const std::vector<TextCase>& cases, std::string (*print)(const InfiniteFloat&), const char* what) {
  for (const auto& c : cases) {
    EXPECT_EQ(print(c.x), c.text) << what << " of " << c.x.Value() << "@" << c.x.Index();
  }
}

// Up to index 15 a suffix replaces each three powers of ten, and from 18 on an exponent is
// written. H(2.5f, 19) is stored as 25 at index 18, yet prints with one leading digit as 2.5e19.
// Values below one take the exponent form with two decimals.
TEST(InfiniteFloatText, UnitSuffixesRoundDown) {
  ExpectTexts(
      {
          {InfiniteFloat::Zero(), "0.0"},
          {H(999.99f), "999.9"},
          {H(12.96f), "12.9"},
          {H(1234), "1.2K"},
          {H(123456), "123.4K"},
          {H(999999), "999.9K"},
          {H(1.5f, 6), "1.5M"},
          {H(2.25f, 9), "2.2B"},
          {H(7, 12), "7.0T"},
          {H(1.5f, 15), "1.5Q"},
          {H(1.5f, 18), "1.5e18"},
          {H(2.5f, 19), "2.5e19"},
          {H(3, 300), "3.0e300"},
          {H(0.5f), "5.00e-1"},
          {H(0.0123f), "1.23e-2"},
          {H(-1234), "-1.3K"},  // rounded down, toward minus infinity
          {H(-0.5f), "-5.00e-1"},
      },
      [](const InfiniteFloat& x) { return x.ToString(); }, "ToString()");
}

TEST(InfiniteFloatText, UnitBoundariesNegativesAndRoundingAtNinetyFive) {
  ExpectTexts(
      {
          {H(1000), "1.0K"},
          {H(999.95f), "999.9"},
          {H(999950), "999.9K"},
          {H(1.95f, 3), "1.9K"},
          {H(12.95f), "12.9"},
          {H(0.95f), "9.50e-1"},
          {H(0.0995f), "9.95e-2"},
          {H(999.9f, 15), "999.9Q"},
          {H(1, 18), "1.0e18"},
          {H(9.95f, 20), "9.9e20"},
          {H(-12.95f), "-13.0"},
          {H(-1.95f, 6), "-2.0M"},
          {H(-2, 20), "-2.0e20"},
          {H(-999.95f, 15), "-1,000.0Q"},
          {H(-1.5f, -5), "-1.50e-5"},
      },
      [](const InfiniteFloat& x) { return x.ToString(); }, "ToString()");
  // The second argument is the index from which suffixes start. Below it the value is rounded to
  // the nearest whole number, so 99999.95 gives 100,000; from it on the suffix form rounds down,
  // so 1.95 million gives 1.9M. Values smaller than one in size print as 0.
  ExpectTexts(
      {{H(-1234.5f), "-1,235"}, {H(-0.5f), "0"}, {H(99999.95f), "100,000"}, {H(1.95f, 6), "1.9M"}},
      [](const InfiniteFloat& x) { return x.ToStringInt(1, 6); }, "ToStringInt(1, 6)");
}

TEST(InfiniteFloatText, WholeNumberFormAndOwnDecimalsAndThresholds) {
  ExpectTexts(
      {{H(12.96f), "13"}, {H(0.5f), "0"}, {H(1234), "1.2K"}, {H(999.99f), "1,000"}, {H(7), "7"}},
      [](const InfiniteFloat& x) { return x.ToStringInt(1, 3); }, "ToStringInt(1, 3)");
  // With the threshold at index 6, 123456 is still written out with commas and two decimals, while
  // 1234567 already takes its suffix.
  ExpectTexts(
      {{H(123456), "123,456.00"}, {H(1234567), "1.23M"}, {H(12.345f), "12.34"}},
      [](const InfiniteFloat& x) { return x.ToString(2, 6); }, "ToString(2, 6)");
  ExpectTexts(
      {{H(5), "5"}, {H(1234), "1K"}}, [](const InfiniteFloat& x) { return x.ToString(0, 0); }, "ToString(0, 0)");
}

// Three entries reach up to index 6, so a number at index 9 has no unit left and falls back to the
// exponent form.
TEST(InfiniteFloatText, CallersUnitTable) {
  static constexpr std::array<std::string_view, 3> kShort = {"", "k", "m"};
  EXPECT_EQ(H(1234).ToString(kShort), "1.2k");
  EXPECT_EQ(H(5.5f, 6).ToString(kShort), "5.5m");
  EXPECT_EQ(H(5.5f, 9).ToString(kShort), "5.5e9");
}

// Units change every four powers of ten while stored indices move in threes, so the mantissa has
// to be split anew: 12345 is held as 12.345 at index 3 and prints as 1.2 of the first unit. Beyond
// the last unit, the figure after the plus is the power of ten less 51, so 52 gives +1 and 60
// gives +9.
TEST(InfiniteFloatText, MyriadUnits) {
  ExpectTexts(
      {
          {InfiniteFloat::Zero(), "0.0"},
          {H(123.45f), "123.4"},
          {H(1234), "1234.0"},
          {H(12345), "1.2万"},
          {H(98765), "9.8万"},
          {H(123456), "12.3万"},
          {H(123456789), "1.2億"},
          {H(5, 12), "5.0兆"},
          {H(1.5f, 48), "1.5極"},
          {H(1.5f, 52), "1.50極+1"},
          {H(2, 60), "2.00極+9"},
          {H(0.5f), "0.5"},
          {H(0.05f), "0.0"},
      },
      [](const InfiniteFloat& x) { return x.ToChineseNumerals(); }, "ToChineseNumerals()");
  // Below ten thousand this form drops the decimals and rounds to nearest, 999.96 giving 1000
  // without a comma; above that it keeps one decimal, rounded down.
  ExpectTexts(
      {
          {H(12.34f), "12"},
          {H(999.96f), "1000"},
          {H(1234), "1234"},
          {H(12345), "1.2万"},
          {H(0.5f), "0"},
          {InfiniteFloat::Zero(), "0"},
      },
      [](const InfiniteFloat& x) { return x.ToChineseNumeralsInt(); }, "ToChineseNumeralsInt()");
}

TEST(InfiniteFloatText, CallersMyriadTableWithItsLastUnit) {
  // The first entry is empty for numbers below ten thousand, and the twelve others go up to 10^48.
  // The last unit is passed again on its own for numbers past the table.
  static constexpr std::array<std::string_view, 13> kLetters = {"",  "A", "B", "C", "D", "E", "F",
                                                                "G", "H", "I", "J", "K", "L"};
  EXPECT_EQ(H(1, 52).ToChineseNumeralsInt(kLetters, "L"), "1.00L+1");
  EXPECT_EQ(H(1, 52).ToChineseNumerals(kLetters, "L"), "1.00L+1");
  EXPECT_EQ(H(34567).ToChineseNumeralsInt(kLetters, "L"), "3.4A");
  EXPECT_EQ(H(250).ToChineseNumeralsInt(kLetters, "L"), "250");
}

TEST(InfiniteFloatText, StoredInfinityPrintsInsteadOfHanging) {
  // FromFields keeps the pair as given, whereas the normalising route would have turned the
  // infinity into one. Index 3 still adds its K in the first text, but the myriad form prints no
  // unit.
  const InfiniteFloat inf = InfiniteFloat::FromFields(std::numeric_limits<float>::infinity(), 3);
  EXPECT_EQ(inf.ToString(), "InfinityK");
  EXPECT_EQ(inf.ToChineseNumerals(), "Infinity");
}

}  // namespace
