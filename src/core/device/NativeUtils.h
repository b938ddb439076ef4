#pragma once
// The device bridge on the desktop: platform level, display size, time since boot, orientation, review,
// vibration and native alerts. The display is the window (or the headless surface) unless a size is pinned;
// forcing an orientation turns the window. The boot clock and the alert can be replaced, so tests run without
// waiting and a window can show a real message box. Nothing here throws on the desktop but a clock that
// cannot be read: the orientation checker asks for the size every frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::NativeUtils {

// The platform level of the device (the setting Settings::AndroidApiLevelSetting); written to the log on every call.
int getAndroidApiLevel();

// The display's size in pixels: the window's, unless a size is pinned. Points are pixels on the desktop.
int getWidth();
int getHeight();
int getPointWidth();
int getPointHeight();
// Pins the display size (a device whose window differs from its screen); sizes below 1 pixel are refused with
// std::invalid_argument. FollowWindow lifts the pin.
void SetDisplaySize(int width, int height);
void FollowWindow();

// Turns the window to portrait or landscape (its sides swap when it has the other shape); a pinned size turns
// with it.
void forceOrientationPortrait();
void forceOrientationLandscape();

// The in-app review window: not offered on this platform; a request is recorded.
bool enableReviewWindow();
void reviewWindow(std::string_view appId);
// Notifications through the bridge do nothing: the game schedules them through its notification service.
void InitNotification();
void RegisterNotification();
void ScheduleNotification(int triggerInSeconds, std::string_view title, std::string_view message, int id);
void CancelAllNotifications();
// One short vibration: recorded.
void PlayVibrationOnce();

// What the bridge was asked for that the desktop cannot do (tests and the headless summary read it).
struct BridgeRecord {
  std::vector<std::string> reviewRequests;  // app ids
  int vibrations = 0;
  std::vector<std::pair<std::string, std::string>> alerts;  // title, message
  int forcedPortrait = 0;
  int forcedLandscape = 0;
};
const BridgeRecord& Record();
void ClearRecord();

// Whole seconds since the device booted, counting time asleep (rounded toward zero from milliseconds).
// Throws std::system_error when the clock cannot be read.
std::int64_t systemClockTime();

// Replaces the boot clock with one that returns milliseconds since boot; an empty function restores the real one.
using BootClockMilliseconds = std::function<std::int64_t()>;
void SetBootClock(BootClockMilliseconds clock);

// A native alert. Shown by the installed handler; without one, written to the log as a warning.
void ShowAlert(std::string_view title, std::string_view message);

using AlertHandler = std::function<void(const std::string& title, const std::string& message)>;
// Installs the alert handler (a window's message box); an empty handler restores the log.
void SetAlertHandler(AlertHandler handler);

}  // namespace qv::NativeUtils
