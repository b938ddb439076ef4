/*
 * Rounds floats, writes durations as text and computes easing curves. The duration texts all start
 * from Split, which breaks seconds into clock units; the stopwatch form prints these directly,
 * while the forms with unit words go through DurationText, where a flag selects duration or
 * count-down. The easing functions depend on nothing but their argument.
 */
#include "core/numbers/FloatExtentions.h"

#include <cmath>
#include <cstdint>

#include "core/numbers/InfiniteFloat.h"
#include "core/numbers/NumberFormat.h"

namespace qv {

namespace {

constexpr float kPi = 3.14159274f;
constexpr float kHalfPi = 1.57079637f;

// A duration split like a clock: whole milliseconds, rounded half away from zero.
struct Duration {
  // For a negative duration the parts carry the sign: -1.5 s gives seconds -1 and millis -500.
  std::int64_t days, hours, minutes, seconds, millis;
};

Duration Split(float f) {
  // f x 1000 is exact in double, so this rounds the float's own value.
  double ms = static_cast<double>(f) * 1000.0;
  // The later cast truncates toward zero, so adding half with the matching sign rounds: 0.0625 s
  // is 62.5 ms and becomes 63, and -0.0625 s becomes -63.
  ms = ms >= 0 ? ms + 0.5 : ms - 0.5;
  std::int64_t total = 0;
  // Casting NaN or an out-of-range double to an integer is undefined, so NaN becomes 0 and huge
  // values stop just inside the 64-bit range.
  if (std::isnan(ms)) {
    total = 0;
  } else if (ms >= 9.2e18) {
    total = INT64_C(9200000000000000000);
  } else if (ms <= -9.2e18) {
    total = -INT64_C(9200000000000000000);
  } else {
    total = static_cast<std::int64_t>(ms);
  }
  // 93784.5 s is 93784500 ms and splits into 1 day, 2 hours, 3 minutes, 4 seconds and 500 ms.
  return {total / 86400000, total / 3600000 % 24, total / 60000 % 60, total / 1000 % 60, total % 1000};
}

// The walk shared by the duration and the count-down texts.
std::string DurationText(float f, std::string_view secondsStr, std::string_view minutesStr, std::string_view hoursStr,
                         std::string_view daysStr, bool isFull, bool countDown) {
  const Duration d = Split(f);
  std::int64_t hours = d.hours, minutes = d.minutes, seconds = d.seconds;
  const bool firstUnitOnly = countDown && !isFull;
  TextBuilder text;
  // Writes one unit; the count-down without isFull stops at the first one, with its number plus one.
  auto write = [&](std::int64_t n, std::string_view word) {
    // The first unit written has no padding and later ones take two digits.
    if (text.Size() == 0) {
      text.AppendInteger(n);
    } else {
      text.AppendInteger(n, 2);
    }
    text.Append(word);
  };

  if (daysStr.empty()) {
    // The folded amount moves on through the locals: 90000 s without a day word is 25 hours, or
    // 1500 minutes if the hour word is empty too.
    hours += 24 * d.days;
  } else if (d.days > 0) {
    if (firstUnitOnly) return TextBuilder().AppendInteger(d.days + 1).Append(daysStr).Str();
    write(d.days, daysStr);
  }
  if (hoursStr.empty()) {
    minutes += 60 * hours;
  } else if (hours > 0 || (isFull && text.Size() > 0)) {
    // With isFull, a zero unit is written only after a larger one, so leading zero units never
    // appear. A short count-down of 90 minutes stops here with 2時間.
    if (firstUnitOnly) return TextBuilder().AppendInteger(hours + 1).Append(hoursStr).Str();
    write(hours, hoursStr);
  }
  if (minutesStr.empty()) {
    seconds += 60 * minutes;
  } else if (minutes > 0 || (isFull && text.Size() > 0)) {
    if (firstUnitOnly) return TextBuilder().AppendInteger(minutes + 1).Append(minutesStr).Str();
    write(minutes, minutesStr);
  }
  if (secondsStr.empty()) return text.Str();
  if (firstUnitOnly) return TextBuilder().AppendInteger(seconds + 1).Append(secondsStr).Str();
  // Zero seconds are left out after a larger unit, but a duration of zero still gives 0秒.
  if (seconds <= 0 && text.Size() > 0 && !isFull) return text.Str();
  // A count-down gets this far only with isFull, as the short form has returned above.
  write(countDown ? seconds + 1 : seconds, secondsStr);
  return text.Str();
}

}  // namespace

float FloatExtentions::Floor(float f, unsigned i) {
  if (i == 0) return std::floor(f);
  // Made signed first, because negating the unsigned count would wrap around instead of giving a
  // negative exponent.
  const auto up = static_cast<std::int64_t>(i);
  return std::floor(f * detail::PowerOfTen(up)) * detail::PowerOfTen(-up);
}

std::string FloatExtentions::ToTimeString(float f) {
  const Duration d = Split(f);
  TextBuilder text;
  if (d.hours > 0) text.AppendInteger(d.hours, 2).Append(':');
  text.AppendInteger(d.minutes, 2).Append('\'').AppendInteger(d.seconds, 2).Append('"').AppendInteger(d.millis, 3);
  return text.Str();
}

std::string FloatExtentions::ToTimeString(float f, std::string_view secondsStr, std::string_view minutesStr,
                                          std::string_view hoursStr, std::string_view daysStr, bool isFull) {
  return DurationText(f, secondsStr, minutesStr, hoursStr, daysStr, isFull, false);
}

std::string FloatExtentions::ToTimerString(float f, std::string_view secondsStr, std::string_view minutesStr,
                                           std::string_view hoursStr, std::string_view daysStr, bool isFull) {
  return DurationText(f, secondsStr, minutesStr, hoursStr, daysStr, isFull, true);
}

std::string FloatExtentions::ToTimeStringJ(float f, bool isFull) {
  return ToTimeString(f, "秒", "分", "時間", "日", isFull);
}

// The extra second is added before the split and so carries into the minutes: 59 gives 1分00秒.
std::string FloatExtentions::ToTimerStringJ(float f) { return ToTimeStringJ(f + 1, true); }

float FloatExtentions::EaseInQuadratic(float t) { return t * t; }
float FloatExtentions::EaseOutQuadratic(float t) { return -t * (t - 2); }
// The first half is the ease-in curve at double speed and half height, the second its mirror
// image. Both give 0.5 at t = 0.5, so there is no jump; t = 0.75 gives 0.875.
float FloatExtentions::EaseInOutQuadratic(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u / 2;
  return -((u - 1) * (u - 3) - 1) / 2;
}

float FloatExtentions::EaseInCubic(float t) { return t * t * t; }
// The ease-in curve turned around: 1 - (1 - t)^3, so t = 0.5 gives 0.875.
float FloatExtentions::EaseOutCubic(float t) {
  const float v = t - 1;
  return v * v * v + 1;
}
float FloatExtentions::EaseInOutCubic(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u * u / 2;
  const float v = u - 2;
  return (v * v * v + 2) / 2;
}

float FloatExtentions::EaseInQuartic(float t) { return t * t * t * t; }
// The fourth power loses the sign of v, so the curve needs the negation that the cubic and quintic
// forms do without.
float FloatExtentions::EaseOutQuartic(float t) {
  const float v = t - 1;
  return -(v * v * v * v - 1);
}
float FloatExtentions::EaseInOutQuartic(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u * u * u / 2;
  const float v = u - 2;
  return -(v * v * v * v - 2) / 2;
}

float FloatExtentions::EaseInQuintic(float t) { return t * t * t * t * t; }
float FloatExtentions::EaseOutQuintic(float t) {
  const float v = t - 1;
  return v * v * v * v * v + 1;
}
float FloatExtentions::EaseInOutQuintic(float t) {
  const float u = 2 * t;
  if (u < 1) return u * u * u * u * u / 2;
  const float v = u - 2;
  return (v * v * v * v * v + 2) / 2;
}

float FloatExtentions::EaseInSinusoidal(float t) { return 1 - std::cos(t * kHalfPi); }
float FloatExtentions::EaseOutSinusoidal(float t) { return std::sin(t * kHalfPi); }
float FloatExtentions::EaseInOutSinusoidal(float t) { return -(std::cos(kPi * t) - 1) / 2; }

// For t beyond -1 to 1 the root is taken of a negative number and the result is NaN.
float FloatExtentions::EaseInCircular(float t) { return -(std::sqrt(1 - t * t) - 1); }
float FloatExtentions::EaseOutCircular(float t) {
  const float v = t - 1;
  return std::sqrt(1 - v * v);
}
float FloatExtentions::EaseInOutCircular(float t) {
  const float u = 2 * t;
  if (u < 1) return -(std::sqrt(1 - u * u) - 1) / 2;
  const float v = u - 2;
  return (std::sqrt(1 - v * v) + 1) / 2;
}

}  // namespace qv
