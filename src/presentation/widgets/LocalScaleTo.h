#pragma once
// Tweens the object's local scale.

#include "platform/math/Math.h"
#include "presentation/widgets/SomethingTo.h"

namespace qv {

class LocalScaleTo : public SomethingTo {
 public:
  // From the scale now.
  void ChangeLocalScale(platform::Vector3 targetLocalScale, float interval, EasingType easingType);
  void ChangeLocalScale(platform::Vector3 targetLocalScale, float interval, Action callback, EasingType easingType);
  // From a given scale, taken at the first step (on the next frame).
  void ChangeLocalScale(platform::Vector3 fromLocalScale, platform::Vector3 targetLocalScale, float interval,
                        EasingType easingType);
  void ChangeLocalScale(platform::Vector3 fromLocalScale, platform::Vector3 targetLocalScale, float interval,
                        Action callback, EasingType easingType);

 private:
  platform::Vector3 fromLocalScale, targetLocalScale;
};

}  // namespace qv
