#pragma once
// Watches the device's orientation and the screen's size for one scene: on its first frame and at every
// change it fits the scene's cameras and canvases to a narrow screen and tells the listeners. On the desktop
// the window plays the device: its shape is the sensor, and resizing it to the other shape turns the scene.

#include <vector>

#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"

namespace qv::platform {
class Camera;
}

namespace qv {

using ChangeDeviceOrientationEvent = platform::UiEvent<platform::DeviceOrientation>;

class DeviceOrientationChecker : public platform::Component {
 public:
  // A negative entry of autoMatchArray stands for this width/height match.
  static constexpr float DefaultMatch = 0.8214286f;

  // Set in the scene: canvases whose match is set on a narrow screen (with autoMatchArray's entry each), and
  // cameras whose viewport is fitted to a narrow screen's safe area.
  std::vector<platform::Ref<platform::Canvas>> canvasScalerArray;
  std::vector<float> autoMatchArray{-1, -1};
  std::vector<platform::Ref<platform::Camera>> cameraArray;

  ChangeDeviceOrientationEvent& OnChangeDeviceOrientation() { return onChangeDeviceOrientation_; }
  ChangeDeviceOrientationEvent& OnChangeToDeviceOrientationPortrait() { return onPortrait_; }
  ChangeDeviceOrientationEvent& OnChangeToDeviceOrientationLandscape() { return onLandscape_; }
  platform::DeviceOrientation DeviceOrientation() const { return deviceOrientation_; }

  // The orientation for a screen of that size, from the sensor's report.
  platform::DeviceOrientation GetDeviceOrientation(int width, int height) const;
  // The same for a given sensor report (the table the game follows).
  platform::DeviceOrientation GetDeviceOrientation(platform::DeviceOrientation sensor, int width, int height) const;
  // Fits the cameras to the current orientation and raises the events.
  void InvokeChangeEvent();

  void Start() override;
  void Update() override;

 private:
  ChangeDeviceOrientationEvent onChangeDeviceOrientation_;
  ChangeDeviceOrientationEvent onPortrait_;
  ChangeDeviceOrientationEvent onLandscape_;
  platform::DeviceOrientation deviceOrientation_ = platform::DeviceOrientation::Unknown;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  bool started_ = false;
};

}  // namespace qv
