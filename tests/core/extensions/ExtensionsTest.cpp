// Float, int and bool helpers: durations, count-downs, numerals, digits and easing curves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/extensions/BoolExtensions.h"
#include "core/numbers/FloatExtentions.h"
#include "core/numbers/IntExtensions.h"

namespace {

using qv::FloatExtentions;
using qv::IntExtensions;

// Pairs a duration in seconds with the exact text expected for it.
struct TimeCase {
  float seconds;
  std::string text;
};

TEST(FloatExtentions, DurationTexts) {
  // With false, trailing zero units are left out, so 3600 is just one hour. 3725 is 3600 + 2 * 60
  // + 5, and units after the first are padded to two digits. 90061 is one each of day, hour,
  // minute and second.
  const std::vector<TimeCase> plain = {
      {3725, "1時間02分05秒"},      {3600, "1時間"}, {45, "45秒"}, {0, "0秒"},
      {90061, "1日01時間01分01秒"}, {86400, "1日"},  {60, "1分"},  {59.9996f, "1分"},  // rounds to the millisecond
  };
  for (const auto& c : plain) EXPECT_EQ(FloatExtentions::ToTimeStringJ(c.seconds, false), c.text) << c.seconds;

  // With true, units below the largest one present are written even when zero, but nothing is
  // added above it: 45 stays seconds only.
  const std::vector<TimeCase> full = {{3600, "1時間00分00秒"}, {86400, "1日00時間00分00秒"}, {45, "45秒"}};
  for (const auto& c : full) EXPECT_EQ(FloatExtentions::ToTimeStringJ(c.seconds, true), c.text) << c.seconds;

  // An empty word folds its unit into the next smaller one.
  EXPECT_EQ(FloatExtentions::ToTimeString(3725, "秒", "分", "", "日", false), "62分05秒");
  // Without a word for days, 90000 s becomes 25 hours.
  EXPECT_EQ(FloatExtentions::ToTimeString(90000, "s", "m", "h", "", false), "25h");
  // Seconds have no smaller unit to fold into, so without a word the remaining 5 s are dropped.
  EXPECT_EQ(FloatExtentions::ToTimeString(125, "", "m", "h", "d", false), "2m");
  EXPECT_EQ(FloatExtentions::ToTimeString(125, "s", "", "", "", false), "125s");
}

TEST(FloatExtentions, CountDownTexts) {
  // The brief form shows only the largest unit, and one more than its whole count: 2 days 5 hours
  // reads as 3 days, 330 s as 6 minutes, and 0 as 1 second.
  auto brief = [](float f) { return FloatExtentions::ToTimerString(f, "秒", "分", "時間", "日", false); };
  auto full = [](float f) { return FloatExtentions::ToTimerString(f, "秒", "分", "時間", "日", true); };
  EXPECT_EQ(brief(2 * 86400 + 5 * 3600), "3日");
  EXPECT_EQ(brief(330), "6分");
  EXPECT_EQ(brief(30), "31秒");
  EXPECT_EQ(brief(0), "1秒");
  // Below a minute, with no word for seconds, there is nothing to show and the text is empty.
  EXPECT_EQ(FloatExtentions::ToTimerString(30, "", "分", "時間", "日", false), "");
  EXPECT_EQ(full(3725), "1時間02分06秒");
  // The full form adds one to the seconds part after splitting, with no carry, so 59 reads as 60
  // seconds instead of 1 minute.
  EXPECT_EQ(full(59), "60秒");
  EXPECT_EQ(full(3600), "1時間00分01秒");
  EXPECT_EQ(FloatExtentions::ToTimerStringJ(3724), "1時間02分05秒");  // the duration of f + 1, in full
}

TEST(FloatExtentions, StopwatchText) {
  EXPECT_EQ(FloatExtentions::ToTimeString(65.5f), "01'05\"500");
  EXPECT_EQ(FloatExtentions::ToTimeString(0), "00'00\"000");
  // Hours appear only when present. The nearest float is about 3723.0039, so milliseconds must be
  // rounded; truncation would give 003.
  EXPECT_EQ(FloatExtentions::ToTimeString(3723.004f), "01:02'03\"004");
  EXPECT_EQ(FloatExtentions::ToTimeString(86400 + 61), "01'01\"000");  // days dropped
}

TEST(FloatExtentions, FloorToDecimals) {
  EXPECT_EQ(FloatExtentions::Floor(1.239f, 0), 1.0f);
  // Rounds towards minus infinity, not towards zero: -1.2 becomes -2, and -1.231 to two decimals
  // becomes -1.24.
  EXPECT_EQ(FloatExtentions::Floor(-1.2f, 0), -2.0f);
  EXPECT_FLOAT_EQ(FloatExtentions::Floor(1.239f, 2), 1.23f);
  EXPECT_FLOAT_EQ(FloatExtentions::Floor(-1.231f, 2), -1.24f);
  EXPECT_FLOAT_EQ(FloatExtentions::Floor(999.99f, 1), 999.9f);
}

TEST(FloatExtentions, EasingCurvesRunFromZeroToOne) {
  // The name is used in failure messages and also selects the midpoint check, so symmetric curves
  // need the InOut prefix.
  const std::vector<std::pair<const char*, float (*)(float)>> curves = {
      {"InQuadratic", FloatExtentions::EaseInQuadratic},
      {"OutQuadratic", FloatExtentions::EaseOutQuadratic},
      {"InOutQuadratic", FloatExtentions::EaseInOutQuadratic},
      {"InCubic", FloatExtentions::EaseInCubic},
      {"OutCubic", FloatExtentions::EaseOutCubic},
      {"InOutCubic", FloatExtentions::EaseInOutCubic},
      {"InQuartic", FloatExtentions::EaseInQuartic},
      {"OutQuartic", FloatExtentions::EaseOutQuartic},
      {"InOutQuartic", FloatExtentions::EaseInOutQuartic},
      {"InQuintic", FloatExtentions::EaseInQuintic},
      {"OutQuintic", FloatExtentions::EaseOutQuintic},
      {"InOutQuintic", FloatExtentions::EaseInOutQuintic},
      {"InSinusoidal", FloatExtentions::EaseInSinusoidal},
      {"OutSinusoidal", FloatExtentions::EaseOutSinusoidal},
      {"InOutSinusoidal", FloatExtentions::EaseInOutSinusoidal},
      {"InCircular", FloatExtentions::EaseInCircular},
      {"OutCircular", FloatExtentions::EaseOutCircular},
      {"InOutCircular", FloatExtentions::EaseInOutCircular},
  };
  for (const auto& [name, ease] : curves) {
    EXPECT_NEAR(ease(0), 0.0f, 1e-6f) << name;
    EXPECT_NEAR(ease(1), 1.0f, 1e-6f) << name;
    if (std::string(name).starts_with("InOut")) {
      EXPECT_NEAR(ease(0.5f), 0.5f, 1e-6f) << name;
    }
  }
  EXPECT_FLOAT_EQ(FloatExtentions::EaseInCubic(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(FloatExtentions::EaseOutQuadratic(0.5f), 0.75f);
  // The second half is 1 - 8(1 - t)⁴: 0.25⁴ is 0.00390625, times 8 is 0.03125, which leaves
  // 0.96875.
  EXPECT_FLOAT_EQ(FloatExtentions::EaseInOutQuartic(0.75f), 0.96875f);
  EXPECT_NEAR(FloatExtentions::EaseOutQuintic(0.85f), 0.99992406f, 1e-7f);  // where the roulette arrow stops
  // 1 - √(1 - 0.36) = 1 - 0.8 = 0.2.
  EXPECT_NEAR(FloatExtentions::EaseInCircular(0.6f), 0.2f, 1e-6f);
}

TEST(IntExtensions, ChineseNumerals) {
  // Digits are read in groups of four, each closed by its own unit. A leading one is left out
  // before ten, hundred and thousand but kept before the group units, so 11000 is 一万千. Zero digits
  // are skipped, so 20005 is 二万五; the zero sign stands only for 0 itself. Negative numbers keep
  // plain digits.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "〇"},
      {-3, "-3"},
      {7, "七"},
      {10, "十"},
      {11, "十一"},
      {21, "二十一"},
      {110, "百十"},
      {10000, "一万"},
      {11000, "一万千"},
      {20005, "二万五"},
      {123456789, "一億二千三百四十五万六千七百八十九"},
      {100010000, "一億一万"},
      {INT64_C(10000000000000000), "一京"},
      {INT64_C(9223372036854775807), "九百二十二京三千三百七十二兆三百六十八億五千四百七十七万五千八百七"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(IntExtensions::ToChineseNumerals(n), text) << n;
  EXPECT_EQ(IntExtensions::ToChineseNumerals(20005), "二万五");  // the int form
}

TEST(IntExtensions, DigitsCommasTimesAndPrefixes) {
  // Places count from 1 at the units digit. Place 0 and places beyond the number give 0, and a
  // negative number gives a negative digit.
  EXPECT_EQ(IntExtensions::PickUp(12345, 0), 0);
  EXPECT_EQ(IntExtensions::PickUp(12345, 1), 5);
  EXPECT_EQ(IntExtensions::PickUp(12345, 3), 3);
  EXPECT_EQ(IntExtensions::PickUp(12345, 6), 0);
  EXPECT_EQ(IntExtensions::PickUp(-12345, 2), -4);
  EXPECT_EQ(IntExtensions::PickUp(2000000000, 10), 2);
  // The eleventh place needs 10¹⁰, which does not fit in 32 bits, yet the answer must still be 0.
  EXPECT_EQ(IntExtensions::PickUp(2000000000, 11), 0);

  EXPECT_EQ(IntExtensions::ToStringWithDigitCommas(0), "0");
  EXPECT_EQ(IntExtensions::ToStringWithDigitCommas(999), "999");
  EXPECT_EQ(IntExtensions::ToStringWithDigitCommas(1234567), "1,234,567");
  EXPECT_EQ(IntExtensions::ToStringWithDigitCommas(-1234567), "-1,234,567");
  // The smallest int32 has no positive counterpart in 32 bits, so simply negating it would
  // overflow.
  EXPECT_EQ(IntExtensions::ToStringWithDigitCommas(INT32_MIN), "-2,147,483,648");

  EXPECT_EQ(IntExtensions::ToTimeString(125), "02:05");
  // Minutes do not roll over into hours: 7265 = 121 * 60 + 5.
  EXPECT_EQ(IntExtensions::ToTimeString(7265), "121:05");
  EXPECT_EQ(IntExtensions::ToTimeString(0), "00:00");

  const std::vector<std::pair<std::uint64_t, std::string>> prefixes = {
      {0, "0"},
      {999, "999"},
      {1000, "1.0k"},
      {1234, "1.2k"},
      {1999, "1.9k"},
      {12345678, "12.3M"},
      {UINT64_C(18446744073709551615), "18.4E"},
  };
  // The decimal is cut, not rounded: 1999 gives 1.9k. Below 1000 there is neither decimal nor
  // prefix.
  for (const auto& [v, text] : prefixes) EXPECT_EQ(IntExtensions::ToMetricPrefix(v, 3), text) << v;

  EXPECT_EQ(qv::BoolExtensions::ToInt(true), 1);
  EXPECT_EQ(qv::BoolExtensions::ToInt(false), 0);
}

}  // namespace
