/*
 * Turns the object towards its target in LateUpdate, after the frame's updates have moved things.
 * LookRotation builds three perpendicular axes and converts them to a quaternion.
 */
#include "presentation/widgets/LookAtTarget.h"

#include <cmath>

namespace qv {

using platform::Quaternion;
using platform::Vector3;

Quaternion LookAtTarget::LookRotation(Vector3 forward, Vector3 up) {
  if (forward.Magnitude() <= 1e-6f) return Quaternion::Identity();
  Vector3 f = forward.Normalized();
  Vector3 r = Vector3::Cross(up, f);
  // A forward parallel to `up` gives a zero cross product, so another axis stands in.
  if (r.Magnitude() <= 1e-6f) r = Vector3::Cross(Vector3::Forward(), f);  // looking straight up or down
  if (r.Magnitude() <= 1e-6f) r = Vector3::Right();
  r = r.Normalized();
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f, turned into a quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by a term kept well above zero. Facing +x with up +y, the trace is 1, s is
  // about 2.83, and y and w are both about 0.707: a 90° turn about y.
  if (trace > 0) {
    float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
  }
  return q;
}

void LookAtTarget::LateUpdate() {
  if (!targetTransform) return;
  Vector3 direction = targetTransform->position() - transform().position();
  // At the target's own position the current rotation is kept.
  if (direction.Magnitude() <= 1e-6f) return;
  transform().SetRotation(LookRotation(direction, Vector3::Up()));
}

}  // namespace qv
