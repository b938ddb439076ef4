/*
 * Pins down the text helpers: version comparison, strict number parsing, compression to Base64
 * text and the check for characters outside Shift-JIS. The cases are mostly tables of edge inputs.
 * Malformed numbers and malformed packed text raise std::invalid_argument.
 */
#include <gtest/gtest.h>

#include "core/text/StringExtensions.h"

using namespace qv::StringExtensions;

TEST(StringExtensions, CompareVersionPartByPart) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // The result is the difference of the first unequal parts: 1.0.6 against 1.7.0 gives 0 - 7 = -7.
  // If the shared parts are equal, the version with fewer parts ranks higher by 1. Differences
  // beyond the int range are clamped: 2147483647 - (-1) stays 2147483647.
  const Case cases[] = {
      {"1.6.5", "1.6.5", 0},
      {"1.10.0", "1.9.9", 1},
      {"1.6.3", "1.6.5", -2},
      {"1.0", "1.0.0", 1},
      {"1.0.0", "1.0", -1},
      {"2.0.0", "1.7.0", 1},
      {"1.0.6", "1.7.0", -7},
      {"01.2", "1.2", 0},
      {"1.2147483647", "1.-1", 2147483647},
      {"1.-2147483648", "1.1", -2147483647 - 1},
  };
  for (auto& c : cases) EXPECT_EQ(CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  EXPECT_THROW(CompareVersion("1.x.0", "1.0.0"), std::invalid_argument);
  EXPECT_THROW(CompareVersion("1..0", "1.0.0"), std::invalid_argument);  // an empty part is not a number
}

TEST(StringExtensions, ToIntAndIsVersion) {
  EXPECT_EQ(ToInt(" 42 "), 42);
  EXPECT_EQ(ToInt("-7"), -7);
  EXPECT_EQ(ToInt("+7"), 7);
  for (auto* bad : {"", " ", "4 2", "1.5", "x", "99999999999", "+-1"})
    EXPECT_THROW(ToInt(bad), std::invalid_argument) << bad;

  EXPECT_TRUE(IsVersion("ver1.7.0beta"));
  EXPECT_TRUE(IsVersion("10.20.30"));
  EXPECT_FALSE(IsVersion("1.7"));
  EXPECT_FALSE(IsVersion("a.b.c"));
}

TEST(StringExtensions, CompressionRoundTripsAndBreaksLinesEvery76Characters) {
  for (std::string text : {std::string(), std::string("ミボ and friends"), std::string(5000, 'q') + "終"}) {
    auto packed = Compression(text);
    EXPECT_FALSE(packed.empty());
    EXPECT_EQ(DeCompression(packed), text);
  }
  std::string noisy;
  unsigned seed = 12345;
  // Letters from a fixed pseudo-random sequence compress poorly, so the packed text is sure to
  // pass one 76-character line.
  for (int i = 0; i < 400; ++i) {
    seed = seed * 1103515245u + 12345u;
    noisy += static_cast<char>('a' + (seed >> 16) % 26);
  }
  auto packed = Compression(noisy);
  ASSERT_GT(packed.size(), 76u);
  EXPECT_EQ(packed.substr(76, 2), "\r\n");
  EXPECT_THROW(DeCompression("not base64!"), std::invalid_argument);
}

TEST(StringExtensions, CheckPictographFindsCharactersShiftJisCannotWrite) {
  EXPECT_FALSE(CheckPictograph("Mibo ミボ 漢字"));
  EXPECT_TRUE(CheckPictograph("smile 😀"));
}
