#pragma once
// The two shared ease curves and the extreme key values of a curve.

#include "platform/animation/AnimationCurve.h"

namespace qv {

struct AnimationCurveExtensions {
  // 0 at time 0 to 1 at time 1 with flat tangents: 3t² − 2t³ between, 0 before and 1 after.
  static inline const platform::AnimationCurve Smooth01{platform::Keyframe(0, 0), platform::Keyframe(1, 1)};
  // 1 at time 0 to 0 at time 1: 1 − 3t² + 2t³.
  static inline const platform::AnimationCurve Smooth10{platform::Keyframe(0, 1), platform::Keyframe(1, 0)};

  // The largest key value, starting from 0 (so all-negative or keyless curves give 0).
  static float GetMax(const platform::AnimationCurve& curve);
  // The smallest key value, starting from the largest float (a keyless curve gives that).
  static float GetMin(const platform::AnimationCurve& curve);
};

}  // namespace qv
