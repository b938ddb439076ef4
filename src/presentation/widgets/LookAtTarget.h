#pragma once
// Keeps an object's forward axis pointed at a target, with the world's up direction as up (once per
// frame after the updates). Without a target it does nothing.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv {

class LookAtTarget : public platform::Component {
 public:
  platform::Transform* Target() const { return targetTransform.Get(); }
  void SetTarget(platform::Transform* target) { targetTransform = target; }

  void LateUpdate() override;

  // The rotation whose forward axis is `forward` and whose up axis leans towards `up`.
  static platform::Quaternion LookRotation(platform::Vector3 forward, platform::Vector3 up);

 private:
  platform::Ref<platform::Transform> targetTransform;
};

}  // namespace qv
