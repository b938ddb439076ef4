#pragma once
// The device bridge on the desktop: platform level, display size, time since boot and native alerts.
// The app tells it the display size (the window's, or the --window size when headless); the boot clock and
// the alert can be replaced, so tests run without waiting and a window can show a real message box.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv::NativeUtils {

// The platform level of the device (Settings::AndroidApiLevel); written to the log on every call.
int getAndroidApiLevel();

// The display's size in pixels. Until the app sets it, the default portrait window of 640 × 1136.
int getWidth();
int getHeight();
// Sizes below 1 pixel are refused with std::invalid_argument.
void SetDisplaySize(int width, int height);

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
