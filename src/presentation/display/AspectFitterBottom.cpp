/*
 * Places an object at the lower edge of an orthographic view whenever the screen orientation is
 * reported, with a fixed position and scale for narrow portrait screens.
 */
#include "presentation/display/AspectFitterBottom.h"

#include "core/device/ScreenExtensions.h"
#include "core/extensions/TransformExtensions.h"

namespace qv {

using platform::DeviceOrientation;

// With an orthographic size of 5 and a parent at y 1, the result is -6. A missing reference counts
// as 0.
float AspectFitterBottom::BottomEdgeY() const {
  float size = _camera ? _camera->orthographicSize() : 0;
  float parentY = cameraParentTransform ? cameraParentTransform->localPosition().y : 0;
  return -size - parentY;
}

void AspectFitterBottom::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  Transform& t = transform();
  if (ScreenExtensions::IsNarrowScreen()) {
    if (deviceOrientation == DeviceOrientation::LandscapeLeft ||
        deviceOrientation == DeviceOrientation::LandscapeRight) {
      TransformExtensions::SetLocalPositionY(t, BottomEdgeY());
      // Undoes the larger portrait scale after a turn.
      TransformExtensions::SetLocalScale(t, 1);
    } else {
      TransformExtensions::SetLocalPositionY(t, NarrowPortraitLocalY);
      TransformExtensions::SetLocalScale(t, NarrowPortraitScale);
    }
    return;
  }
  TransformExtensions::SetLocalPositionY(t, BottomEdgeY());
}

}  // namespace qv
