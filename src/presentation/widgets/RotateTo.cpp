/*
 * Captures the world rotation at the start and blends it towards the target on each tween step.
 * Nlerp mixes the four components linearly, then scales the result back to unit length.
 */
#include "presentation/widgets/RotateTo.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/ActionExtensions.h"
#include "platform/scene/Transform.h"

namespace qv {

using platform::Quaternion;

Quaternion RotateTo::Nlerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negative are the same rotation, so flipping b on a negative dot product
  // gives the shorter way without changing where the turn ends.
  float sign = dot < 0 ? -1.0f : 1.0f;
  Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
               a.w + (sign * b.w - a.w) * t};
  float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Guards the division; unit inputs cannot cancel out after the sign flip, but zero quaternions
  // can get here.
  if (length <= 0) return b;
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

void RotateTo::ChangeRotation(Quaternion target, float interval, EasingType easingType) {
  ChangeRotation(target, interval, ActionExtensions::EmptyAction, easingType);
}

void RotateTo::ChangeRotation(Quaternion target, float interval, Action done, EasingType easingType) {
  fromQuaternion = transform().rotation();
  targetQuaternion = target;
  Begin([this](float t) { transform().SetRotation(Nlerp(fromQuaternion, targetQuaternion, t)); }, interval,
        std::move(done), easingType);
}

}  // namespace qv
