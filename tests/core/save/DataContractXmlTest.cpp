/*
 * Pins down how floats, integers and booleans are written to and read from save text. Floats are
 * checked against fixed spellings and then sent through writing and parsing to prove that no bit
 * is lost. The parsers must accept surrounding blanks and throw Error on malformed or out-of-range
 * text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/save/DataContractXml.h"

using namespace qv;
using namespace qv::DataContractXml;

TEST(DataContractXml, FloatTextIsShortestWithExponentOnlyForVeryLargeOrSmallValues) {
  struct Case {
    float value;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The switch to an exponent lies between 1e14 and 1e15 at the top and between 0.0001 and 0.00001
  // at the bottom, and the exponent has at least two digits.
  for (const Case& c : {Case{123.4f, "123.4"},
                        Case{0.4f, "0.4"},
                        Case{-1.0f, "-1"},
                        Case{0.0f, "0"},
                        Case{-0.0f, "-0"},
                        Case{12.5f, "12.5"},
                        Case{0.1f, "0.1"},
                        Case{1.0f / 3.0f, "0.33333334"},
                        Case{16777216.0f, "16777216"},
                        Case{1e14f, "100000000000000"},
                        Case{1e15f, "1E+15"},
                        Case{1e20f, "1E+20"},
                        Case{0.0001f, "0.0001"},
                        Case{0.00001f, "1E-05"},
                        Case{1.5e-6f, "1.5E-06"},
                        Case{3.4028235e38f, "3.4028235E+38"},
                        Case{std::numeric_limits<float>::denorm_min(), "1E-45"},
                        Case{inf, "INF"},
                        Case{-inf, "-INF"},
                        Case{std::numeric_limits<float>::quiet_NaN(), "NaN"}}) {
    EXPECT_EQ(FloatToText(c.value), c.text) << c.text;
  }
}

TEST(DataContractXml, EveryFloatTextReadsBackToTheSameBits) {
  // A spread of bit patterns over the whole range, normal and subnormal, both signs.
  std::uint32_t state = 12345;
  for (int i = 0; i < 50000; ++i) {
    state = state * 1664525u + 1013904223u;
    const float value = std::bit_cast<float>(state);
    // Many NaN bit patterns share the one text "NaN", so their bits cannot be recovered; NaN is
    // checked separately after the loop.
    if (std::isnan(value)) continue;
    const std::string text = FloatToText(value);
    // Comparing bits also proves that the sign of -0 survives.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ParseFloat(text)), state) << text;
  }
  EXPECT_TRUE(std::isnan(ParseFloat("NaN")));
}

TEST(DataContractXml, NumberTextsAcceptTheSchemaFormsAndRejectEverythingElse) {
  EXPECT_EQ(ParseFloat(" 1.5 "), 1.5f);
  EXPECT_EQ(ParseFloat("+2"), 2.0f);
  EXPECT_EQ(ParseFloat("1e5"), 1e5f);
  EXPECT_EQ(ParseFloat("1."), 1.0f);
  EXPECT_EQ(ParseFloat("-INF"), -std::numeric_limits<float>::infinity());
  // Besides bad syntax, 1e39 and 1e-50 are refused, so an out-of-range number does not quietly
  // become infinity or zero.
  for (const char* bad :
       {"", " ", "inf", "nan", "Infinity", "1e", "0x1", "1,5", "1.5f", "--1", "+-1", "1e39", "1e-50"}) {
    EXPECT_THROW(ParseFloat(bad), Error) << bad;
  }

  EXPECT_EQ(ParseInt32(" -12\n"), -12);
  EXPECT_EQ(ParseInt32("+7"), 7);
  EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
  EXPECT_EQ(ParseInt64("5248820354427387904"), 5248820354427387904);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // 2147483648 and -2147483649 lie one step outside the 32-bit range and must throw instead of
  // wrapping.
  for (const char* bad : {"", "abc", "1.5", "1e3", "2147483648", "-2147483649", "12abc", "- 1", "+-1", "0x10"}) {
    EXPECT_THROW(ParseInt32(bad), Error) << bad;
  }
  EXPECT_THROW(ParseInt64("9223372036854775808"), Error);

  EXPECT_TRUE(ParseBool("true"));
  EXPECT_TRUE(ParseBool(" 1 "));
  EXPECT_FALSE(ParseBool("false"));
  EXPECT_FALSE(ParseBool("0"));
  // Spelling is case-sensitive, and no number other than 0 and 1 counts as a boolean.
  for (const char* bad : {"", "True", "yes", "2"}) EXPECT_THROW(ParseBool(bad), Error) << bad;
}
