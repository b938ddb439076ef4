#pragma once
// Fits the world camera to the screen's shape so the world always shows 11.36 units across: in portrait the
// camera is taller and moved down to keep the ground in the lower part, in landscape it is as wide as the screen.

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

class CameraSizeFitter final : public platform::Component {
 public:
  static constexpr float WorldWidth = 11.36f;
  static constexpr float NarrowScreenAspect = 0.5633803f;  // 640 / 1136

  float pixelsParUnit = 100;

  void Awake() override;
  void OnChangeDeviceOrientation(platform::DeviceOrientation orientation);
  // The same for a screen of the given pixel size and narrowness (the notification reads the real screen).
  void Fit(platform::DeviceOrientation orientation, int width, int height, bool narrow);

  float DefaultOrthographicSize() const { return defaultOrthographicSize; }
  platform::Camera* GetCamera() const { return camera.Get(); }

 private:
  float defaultOrthographicSize = 0;
  platform::Ref<platform::Camera> camera;
  float screenAspect = 0;
};

}  // namespace qv
