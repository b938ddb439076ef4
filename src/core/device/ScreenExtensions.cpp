/*
 * Derives layout facts from the current window size and safe area, computed afresh on each call
 * with nothing cached. The inset getters share one scaling helper, and the rotation setter first
 * updates the auto-rotation permissions and then, if needed, forces a turn that is released a
 * frame later. IsiPhoneX asks the device bridge for its size, so a pinned display affects it,
 * while the other tests use the window.
 */
#include "core/device/ScreenExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/device/NativeUtils.h"
#include "core/time/SceneTimerExtensions.h"

namespace qv {

using platform::DeviceOrientation;
using platform::ScreenOrientation;
using platform::Screen::Height;
using platform::Screen::Width;

namespace {
constexpr float kLayoutHeight = 1136.0f;

// A safe area without height would divide by zero (and turn the inset into an undefined integer).
int Inset(float numerator, float safeHeight) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative heights.
  if (!(safeHeight > 0)) return 0;
  float value = numerator / safeHeight * kLayoutHeight;
  // Dividing by a tiny height can still overflow to infinity, and converting that to int is
  // undefined.
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(value);
}
}  // namespace

bool ScreenExtensions::IsNarrowScreen() {
  float w = static_cast<float>(Width());
  float h = static_cast<float>(Height());
  // Longer over shorter makes the test independent of rotation: 1920x1080 gives about 1.778 and is
  // not narrow, 2436x1125 gives about 2.165 and is.
  return std::max(w, h) / std::min(w, h) > 1.7888889f;
}

bool ScreenExtensions::HasSafeArea() {
  platform::Rect safe = GetSafeArea();
  if (Height() > Width()) return Height() != static_cast<int>(safe.height);
  return Width() != static_cast<int>(safe.width);
}

platform::Rect ScreenExtensions::GetSafeArea() { return platform::Screen::SafeArea(); }

int ScreenExtensions::GetSafeAreaTop() {
  platform::Rect safe = GetSafeArea();
  // The safe area's y is measured from the bottom, so the top inset is what remains above it. With
  // a 2436 tall screen, y 102 and height 2202, 132 pixels remain: 132 / 2202 * 1136 is about 68.1,
  // giving 68. The bottom inset is 52.
  return Inset(static_cast<float>(Height()) - safe.height - safe.y, safe.height);
}

int ScreenExtensions::GetSafeAreaBottom() {
  platform::Rect safe = GetSafeArea();
  return Inset(safe.y, safe.height);
}

bool ScreenExtensions::IsiPhoneX() {
  int w = NativeUtils::getWidth(), h = NativeUtils::getHeight();
  auto is = [&](int a, int b) { return (w == a && h == b) || (w == b && h == a); };
  return is(1125, 2436) || is(828, 1792) || is(1242, 2688);
}

void ScreenExtensions::ChangeScreenRotateState(platform::Component* owner, ScreenRotateState state) {
  namespace S = platform::Screen;
  auto allow = [](bool portrait, bool landscape) {
    S::SetAutorotateToLandscapeLeft(landscape);
    S::SetAutorotateToLandscapeRight(landscape);
    S::SetAutorotateToPortrait(portrait);
    S::SetAutorotateToPortraitUpsideDown(portrait);
  };
  // Turns a screen that stands in a now forbidden orientation, then hands it back to auto-rotation a frame later.
  auto turn = [owner](ScreenOrientation to) {
    S::SetOrientation(to);
    SceneTimerExtensions::CallWaitForOneFrame(owner, [] { S::SetOrientation(ScreenOrientation::AutoRotation); });
  };
  // An orientation that is neither landscape nor portrait sets neither flag, so only the
  // permissions change.
  auto now = S::Orientation();
  bool landscapeNow = now == ScreenOrientation::LandscapeLeft || now == ScreenOrientation::LandscapeRight;
  bool portraitNow = now == ScreenOrientation::Portrait || now == ScreenOrientation::PortraitUpsideDown;
  switch (state) {
    case ScreenRotateState::PortraitOnly:
      allow(true, false);
      if (landscapeNow) turn(ScreenOrientation::Portrait);
      break;
    case ScreenRotateState::LandscapeOnly:
      allow(false, true);
      if (portraitNow) turn(ScreenOrientation::LandscapeLeft);
      break;
    case ScreenRotateState::Free:
      // Nothing is forbidden here, so no turn is needed.
      allow(true, true);
      break;
  }
}

SimpleDeviceOrientation ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(
    DeviceOrientation deviceOrientation) {
  switch (deviceOrientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown:
      return SimpleDeviceOrientation::Portrait;
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight:
      return SimpleDeviceOrientation::Landscape;
    default:
      // Unknown, face-up and face-down reports take the window's shape, with a square counted as
      // landscape; Unkown is therefore not returned.
      return Width() < Height() ? SimpleDeviceOrientation::Portrait : SimpleDeviceOrientation::Landscape;
  }
}

}  // namespace qv
