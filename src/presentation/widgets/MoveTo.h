#pragma once
// Tweens the object's world position.

#include "platform/math/Math.h"
#include "presentation/widgets/SomethingTo.h"

namespace qv {

class MoveTo : public SomethingTo {
 public:
  void Awake() override;

  // From the position now.
  void ChangePosition(platform::Vector3 targetPosition, float interval, EasingType easingType);
  void ChangePosition(platform::Vector3 targetPosition, float interval, Action callback, EasingType easingType);
  // From a given position, taken at the first step (on the next frame).
  void ChangePosition(platform::Vector3 fromPosition, platform::Vector3 targetPosition, float interval,
                      EasingType easingType);
  void ChangePosition(platform::Vector3 fromPosition, platform::Vector3 targetPosition, float interval, Action callback,
                      EasingType easingType);

  // The world position the object had when the component was created.
  platform::Vector3 InitializePosition() const { return initializePosition; }

 private:
  platform::Vector3 fromPosition, targetPosition, initializePosition;
};

}  // namespace qv
