/*
 * Turns the screen to landscape and, for a low-power device below a set Android level whose
 * rotation setting is not landscape-only, wraps the turn in two resolution changes. Run takes both
 * settings through ReadSetting, which answers a read failure with the default, so the set-up goes
 * ahead even when the settings cannot be read.
 */
#include "presentation/title/LandscapeSetUp.h"

#include <exception>

#include "core/device/NativeUtils.h"
#include "core/device/ScreenExtensions.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"

namespace qv {

namespace {

template <class T>
T ReadSetting(const std::string& tag, const T& defaultValue) {
  // The tags are read and caught one by one, so a failure on one leaves the other's value intact.
  // Only exceptions derived from std::exception are turned into the default.
  try {
    return LoadFromAnyGeneration<T>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData, tag,
                                    defaultValue);
  } catch (const std::exception& e) {
    platform::Log::Warning("The setting {} could not be read, the default holds: {}", tag, e.what());
    return defaultValue;
  }
}

}  // namespace

ScreenRotateState LandscapeSetUp::ReadScreenRotateState() {
  int stored = ReadSetting<int>(Const::ScreenRotateStateTag, static_cast<int>(ScreenRotateState::Free));
  switch (stored) {
    case static_cast<int>(ScreenRotateState::LandscapeOnly):
      return ScreenRotateState::LandscapeOnly;
    case static_cast<int>(ScreenRotateState::PortraitOnly):
      return ScreenRotateState::PortraitOnly;
    // Free's own number and an unknown stored number both end here, so no stray value is cast into
    // the enum.
    default:
      return ScreenRotateState::Free;
  }
}

bool LandscapeSetUp::ReadLowPower() { return ReadSetting<bool>(Const::LowPowerTag, false); }

void LandscapeSetUp::Run(platform::Component* owner) {
  ScreenRotateState rotation = ReadScreenRotateState();
  bool lowPower = ReadLowPower();
  if (rotation != ScreenRotateState::LandscapeOnly && lowPower) {
    // Asked once, so that the full-size step before the turn and the halving after it go together.
    // The halving is integer division: 2280 by 1080 becomes 1140 by 540.
    bool halves = NativeUtils::getAndroidApiLevel() < Const::Android9ApiLevel;
    if (halves) platform::Screen::SetResolution(NativeUtils::getWidth(), NativeUtils::getHeight(), false);
    ScreenExtensions::ChangeScreenRotateState(owner, ScreenRotateState::LandscapeOnly);
    // The bridge is asked again: the turn may have swapped the display's sides.
    if (halves) platform::Screen::SetResolution(NativeUtils::getWidth() / 2, NativeUtils::getHeight() / 2, false);
    return;
  }
  ScreenExtensions::ChangeScreenRotateState(owner, ScreenRotateState::LandscapeOnly);
}

}  // namespace qv
