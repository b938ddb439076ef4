#pragma once
// Tweens the object's world rotation towards a target rotation (normalised linear interpolation).

#include "platform/math/Math.h"
#include "presentation/widgets/SomethingTo.h"

namespace qv {

class RotateTo : public SomethingTo {
 public:
  void ChangeRotation(platform::Quaternion targetQuaternion, float interval, EasingType easingType);
  void ChangeRotation(platform::Quaternion targetQuaternion, float interval, Action callback, EasingType easingType);

  // The normalised linear interpolation of two rotations along the shorter way, t clamped to 0..1.
  static platform::Quaternion Nlerp(platform::Quaternion a, platform::Quaternion b, float t);

 private:
  platform::Quaternion fromQuaternion, targetQuaternion;
};

}  // namespace qv
