/*
 * Combines the sensor's report with the window's shape into one orientation and publishes it.
 * Start sets the canvas matches once, takes the first reading and raises the events. Update then
 * polls, doing nothing until Start has run. The stored orientation and size serve both as the
 * baseline for detecting a change and as the fallback when the sensor gives no usable direction.
 */
#include "core/device/DeviceOrientationChecker.h"

#include "core/device/NativeUtils.h"
#include "core/device/ScreenExtensions.h"
#include "platform/io/Log.h"
#include "platform/render/Camera.h"

namespace qv {

using Orientation = platform::DeviceOrientation;

namespace {

// A reference notched screen of 375 × 812 units: the safe area without the insets.
constexpr float kLong = 812, kPortraitTop = 44, kPortraitBottom = 34, kLandscapeSide = 64;

bool IsPortrait(Orientation o) { return o == Orientation::Portrait || o == Orientation::PortraitUpsideDown; }
bool IsLandscape(Orientation o) { return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight; }

}  // namespace

Orientation DeviceOrientationChecker::GetDeviceOrientation(int width, int height) const {
  return GetDeviceOrientation(platform::Screen::GetDeviceOrientation(), width, height);
}

Orientation DeviceOrientationChecker::GetDeviceOrientation(Orientation sensor, int width, int height) const {
  // A square screen is not tall, so it counts as landscape.
  bool tall = width < height;
  auto byShape = [tall] { return tall ? Orientation::Portrait : Orientation::LandscapeLeft; };
  switch (sensor) {
    case Orientation::Portrait:
    case Orientation::LandscapeLeft:
      return byShape();
    case Orientation::PortraitUpsideDown:
      // The shape outranks the sensor: an upside-down portrait report on a 1920x1080 screen gives
      // LandscapeLeft, and on 1080x1920 it is kept.
      return tall ? Orientation::PortraitUpsideDown : Orientation::LandscapeLeft;
    case Orientation::LandscapeRight:
      return tall ? Orientation::Portrait : Orientation::LandscapeRight;
    case Orientation::Unknown:
    case Orientation::FaceUp:
    case Orientation::FaceDown:
      // A flat or unknown device says nothing about direction, so the last answer holds while the
      // size is unchanged; a new size, or no earlier answer, falls back to the shape.
      if (deviceOrientation_ != Orientation::Unknown && width == screenWidth_ && height == screenHeight_)
        return deviceOrientation_;
      return byShape();
  }
  return sensor;
}

void DeviceOrientationChecker::InvokeChangeEvent() {
  if (ScreenExtensions::IsNarrowScreen()) {
    // Normalized viewport: portrait gives y = 34/812 (about 0.042) and height 734/812 (about
    // 0.904); landscape gives x = 64/812 (about 0.079) and width 684/812 (about 0.842).
    platform::Rect viewport{};
    bool fit = true;
    if (IsPortrait(deviceOrientation_))
      viewport = {0, kPortraitBottom / kLong, 1, (kLong - kPortraitTop - kPortraitBottom) / kLong};
    else if (IsLandscape(deviceOrientation_))
      viewport = {kLandscapeSide / kLong, 0, (kLong - 2 * kLandscapeSide) / kLong, 1};
    else
      fit = false;
    if (fit)
      for (auto& camera : cameraArray)
        if (camera) camera->SetRect(viewport);
  }
  // Listeners run after the cameras are fitted, the general event before the one for the shape.
  onChangeDeviceOrientation_.Invoke(deviceOrientation_);
  if (IsPortrait(deviceOrientation_))
    onPortrait_.Invoke(deviceOrientation_);
  else if (IsLandscape(deviceOrientation_))
    onLandscape_.Invoke(deviceOrientation_);
}

void DeviceOrientationChecker::Start() {
  if (ScreenExtensions::IsNarrowScreen()) {
    for (std::size_t i = 0; i < canvasScalerArray.size(); ++i) {
      if (!canvasScalerArray[i]) continue;
      // A canvas beyond the end of autoMatchArray is treated like a negative entry and gets
      // DefaultMatch.
      float match = i < autoMatchArray.size() ? autoMatchArray[i] : -1;
      canvasScalerArray[i]->SetMatchWidthOrHeight(match < 0 ? DefaultMatch : match);
    }
  }
  screenWidth_ = platform::Screen::Width();
  screenHeight_ = platform::Screen::Height();
  deviceOrientation_ = GetDeviceOrientation(screenWidth_, screenHeight_);
  started_ = true;
  InvokeChangeEvent();
}

void DeviceOrientationChecker::Update() {
  if (!started_) return;
  int width = platform::Screen::Width();
  int height = platform::Screen::Height();
  Orientation orientation = GetDeviceOrientation(width, height);
  if (orientation != deviceOrientation_ || width != screenWidth_ || height != screenHeight_) {
    // The new state is stored before the events go out, so a listener that asks for
    // DeviceOrientation() gets the new value.
    deviceOrientation_ = orientation;
    screenWidth_ = width;
    screenHeight_ = height;
    InvokeChangeEvent();
    return;
  }
  // The device's own idea of its size: when it disagrees with the screen's, the device is asked to turn.
  Orientation device = GetDeviceOrientation(NativeUtils::getWidth(), NativeUtils::getHeight());
  // With a 1280x720 window, a pinned 720x1280 display and a Portrait sensor, the screen reads
  // LandscapeLeft and the device Portrait, so portrait is forced. The events for that turn come
  // from a later Update that sees the changed size.
  if (device == orientation) return;
  if (IsPortrait(device))
    NativeUtils::forceOrientationPortrait();
  else
    NativeUtils::forceOrientationLandscape();
}

}  // namespace qv
