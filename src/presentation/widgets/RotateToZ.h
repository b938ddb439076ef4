#pragma once
// Tweens a turn about the object's own depth axis, relative to its rotation at the start: a target
// angle of 90 turns it a quarter turn from wherever it pointed.

#include "platform/math/Math.h"
#include "presentation/widgets/SomethingTo.h"

namespace qv {

class RotateToZ : public SomethingTo {
 public:
  // Degrees.
  void ChangeRotation(float targetAngle, float interval, EasingType easingType);
  void ChangeRotation(float targetAngle, float interval, Action callback, EasingType easingType);

 private:
  platform::Quaternion fromQuaternion;
  float targetAngle = 0;
};

}  // namespace qv
