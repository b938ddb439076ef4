/*
 * Sets the camera's orthographic size and height for each orientation. Awake must run first, since
 * it finds the camera and the aspect that Fit uses; without a camera Fit does nothing.
 */
#include "battle/camera/CameraSizeFitter.h"

#include <algorithm>

#include "core/device/ScreenExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

void CameraSizeFitter::Awake() {
  camera = gameObject().GetComponentInChildren<Camera>(true);
  // Half the height of 640 pixels in world units: 640 / 100 * 0.5 = 3.2.
  defaultOrthographicSize = 640 / pixelsParUnit * 0.5f;
  float longSide = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
  float shortSide = static_cast<float>(std::max(1, std::min(Screen::Width(), Screen::Height())));
  screenAspect = ScreenExtensions::IsNarrowScreen() ? NarrowScreenAspect : shortSide / longSide;
}

void CameraSizeFitter::OnChangeDeviceOrientation(DeviceOrientation orientation) {
  Fit(orientation, Screen::Width(), Screen::Height(), ScreenExtensions::IsNarrowScreen());
}

void CameraSizeFitter::Fit(DeviceOrientation orientation, int width, int height, bool narrow) {
  if (!camera || width <= 0 || height <= 0) return;
  const float half = WorldWidth * 0.5f, w = static_cast<float>(width), h = static_cast<float>(height);
  Vector3 p = transform().localPosition();
  switch (orientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown: {
      // A narrow screen uses the camera's real pixel area; others use the aspect stored in Awake.
      // At aspect 0.5634 the size is about 10.08.
      float size = narrow ? half * (camera->rect().height * h / w) : half / screenAspect;
      camera->SetOrthographicSize(size);
      // For that size, y is 3.2 - 10.08 + 1.06, about -5.82.
      transform().SetLocalPosition({p.x, defaultOrthographicSize - size + (0.75f - screenAspect) * half, p.z});
      break;
    }
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight: {
      float size = narrow ? half * h / (camera->rect().width * w) : screenAspect * half;
      camera->SetOrthographicSize(size);
      transform().SetLocalPosition({p.x, 0, p.z});
      break;
    }
    // Other orientations, such as lying flat, keep the last fit.
    default:
      break;
  }
}

}  // namespace qv
