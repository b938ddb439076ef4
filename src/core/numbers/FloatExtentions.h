#pragma once
// Float helpers: rounding down to decimals, duration, count-down and stopwatch texts, and the easing curves
// (each a function of t from 0 to 1 giving the eased progress from 0 to 1).

#include <string>
#include <string_view>

namespace qv {

struct FloatExtentions {
  static constexpr float Epsilon = 1.1920930e-07f;

  // f rounded down to i decimals in single precision: floor(f x 10^i) x 10^-i.
  static float Floor(float f, unsigned i);

  // Stopwatch text: 01'05"500 for 65.5 s; hours in front ("01:02'03\"000") when there are any; days dropped.
  static std::string ToTimeString(float f);
  // Duration text with the given unit words: 1時間02分05秒, or 1時間 when the rest is zero and not isFull
  // (1時間00分00秒 with it). An empty word folds its unit into the next smaller one.
  static std::string ToTimeString(float f, std::string_view secondsStr, std::string_view minutesStr,
                                  std::string_view hoursStr, std::string_view daysStr, bool isFull);
  // Count-down text: without isFull only the largest unit, plus one (6分 for 5 min 30 s); with it the full
  // duration with the seconds plus one.
  static std::string ToTimerString(float f, std::string_view secondsStr, std::string_view minutesStr,
                                   std::string_view hoursStr, std::string_view daysStr, bool isFull);
  static std::string ToTimeStringJ(float f, bool isFull);
  static std::string ToTimerStringJ(float f);

  static float EaseInQuadratic(float t);
  static float EaseOutQuadratic(float t);
  static float EaseInOutQuadratic(float t);
  static float EaseInCubic(float t);
  static float EaseOutCubic(float t);
  static float EaseInOutCubic(float t);
  static float EaseInQuartic(float t);
  static float EaseOutQuartic(float t);
  static float EaseInOutQuartic(float t);
  static float EaseInQuintic(float t);
  static float EaseOutQuintic(float t);
  static float EaseInOutQuintic(float t);
  static float EaseInSinusoidal(float t);
  static float EaseOutSinusoidal(float t);
  static float EaseInOutSinusoidal(float t);
  static float EaseInCircular(float t);
  static float EaseOutCircular(float t);
  static float EaseInOutCircular(float t);
};

}  // namespace qv
