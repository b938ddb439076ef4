#pragma once
// Keeps a scene object at the bottom edge of the camera's view; narrow screens in portrait get a fixed placement
// and a larger scale.

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv {

class AspectFitterBottom final : public platform::Component {
 public:
  static constexpr float NarrowPortraitLocalY = -6.27f;
  static constexpr float NarrowPortraitScale = 1.231f;

  // Set in the scene: the camera rig's parent object and the orthographic camera.
  platform::Ref<platform::Transform> cameraParentTransform;
  platform::Ref<platform::Camera> _camera;

  void OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation);

 private:
  float BottomEdgeY() const;
};

}  // namespace qv
