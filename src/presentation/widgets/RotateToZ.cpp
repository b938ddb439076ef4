/*
 * Keeps the starting rotation and, on each step, multiplies it by a turn of the angle reached so
 * far.
 */
#include "presentation/widgets/RotateToZ.h"

#include <algorithm>

#include "core/extensions/ActionExtensions.h"
#include "platform/scene/Transform.h"

namespace qv {

using platform::Quaternion;

void RotateToZ::ChangeRotation(float angle, float interval, EasingType easingType) {
  ChangeRotation(angle, interval, ActionExtensions::EmptyAction, easingType);
}

void RotateToZ::ChangeRotation(float angle, float interval, Action done, EasingType easingType) {
  fromQuaternion = transform().rotation();
  targetAngle = angle;
  Begin(
      [this](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // The angle is interpolated rather than the rotation, so large turns go all the way round:
        // 720 at t = 0.5 is one full turn. Working from the start each time keeps rounding errors
        // from adding up.
        transform().SetRotation(fromQuaternion * Quaternion::AngleAxis(targetAngle * t, platform::Vector3::Forward()));
      },
      interval, std::move(done), easingType);
}

}  // namespace qv
