#pragma once
// The plain-number interpolation of the count-up texts: a + (b − a) × t in single precision with t
// clamped to 0..1, and its int form truncated toward zero (kept within the int range).

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

struct CountUpLerp {
  static float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
  static int LerpInt(int a, int b, float t) {
    double v = std::trunc(static_cast<double>(Lerp(static_cast<float>(a), static_cast<float>(b), t)));
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
  }
};

}  // namespace qv
