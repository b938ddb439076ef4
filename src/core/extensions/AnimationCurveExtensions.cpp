/*
 * Scans key values only, so a curve that overshoots between its keys can go beyond these results;
 * keys of 0.5 and -2 give 0.5 and -2.
 */
#include "core/extensions/AnimationCurveExtensions.h"

#include <algorithm>
#include <limits>

namespace qv {

float AnimationCurveExtensions::GetMax(const platform::AnimationCurve& curve) {
  float max = 0;
  for (const auto& key : curve.keys()) max = std::max(max, key.value);
  return max;
}

float AnimationCurveExtensions::GetMin(const platform::AnimationCurve& curve) {
  float min = std::numeric_limits<float>::max();
  for (const auto& key : curve.keys()) min = std::min(min, key.value);
  return min;
}

}  // namespace qv
