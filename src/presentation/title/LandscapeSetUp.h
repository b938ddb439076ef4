#pragma once
// The landscape set-up of the full screens outside the main scene (story replay, title from the settings, ending):
// the screen is turned to landscape, and a device in low-power mode whose rotation setting allows portrait gets its
// resolution put back to full size around the turn and halved again after it (below the Android 9 level only).

#include "core/device/ScreenRotateState.h"

namespace qv::platform {
class Component;
}

namespace qv {

struct LandscapeSetUp {
  // The stored rotation setting (Free when none) and low-power mode (off when none), read through every storage
  // generation; a settings file that cannot be read gives the defaults with a warning.
  static ScreenRotateState ReadScreenRotateState();
  static bool ReadLowPower();

  // Runs the set-up; `owner` carries the one-frame wait of the rotation change.
  static void Run(platform::Component* owner);
};

}  // namespace qv
