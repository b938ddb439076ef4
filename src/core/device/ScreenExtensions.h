#pragma once
// Screen helpers shared by the display-adjustment, settings and scene components: the narrow-screen test, the
// safe-area insets, the allowed screen orientations and the mapping of the device's physical orientation.

#include "core/device/ScreenRotateState.h"
#include "core/device/SimpleDeviceOrientation.h"
#include "platform/math/Math.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"

namespace qv {

struct ScreenExtensions {
  // The longer side over the shorter one (in pixels) is above 1.7888889.
  static bool IsNarrowScreen();
  // In portrait: the screen height differs from the safe area's height truncated; else the same for the width.
  static bool HasSafeArea();
  static platform::Rect GetSafeArea();
  // Insets in units of a layout 1136 tall matched to the safe area's height, truncated toward zero; 0 while
  // the safe area has no height.
  static int GetSafeAreaTop();
  static int GetSafeAreaBottom();
  // The device bridge's pixel size is one of the three tall notched phones (either order).
  static bool IsiPhoneX();
  // Sets the orientations auto-rotation may reach; when the screen is in one now forbidden it turns to an
  // allowed one and, a frame later (a wait on `owner`), back to auto-rotation.
  static void ChangeScreenRotateState(platform::Component* owner, ScreenRotateState state);
  static SimpleDeviceOrientation DeviceOrientationToSimpleDeviceOrientation(
      platform::DeviceOrientation deviceOrientation);
};

}  // namespace qv
