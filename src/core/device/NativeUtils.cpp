/*
 * Answers device queries from process-wide state held in function-local statics: the pinned size,
 * the record of requests, the replacement clock and the alert handler. Setters replace that state
 * and the query functions read it on each call, so a change takes effect at once. Requests are
 * recorded first and then carried out or logged, which lets a caller inspect them through Record()
 * until ClearRecord() empties it.
 */
#include "core/device/NativeUtils.h"

#include <time.h>

#include <cerrno>
#include <exception>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/types/Settings.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"

namespace qv::NativeUtils {
namespace {

// Width and height count only while pinned is true.
struct DisplaySize {
  bool pinned = false;
  int width = 0;
  int height = 0;
};

DisplaySize& Display() {
  // Built on first use, so a call made during another file's static initialization still finds a
  // constructed object.
  static DisplaySize size;
  return size;
}

BridgeRecord& Recorded() {
  static BridgeRecord record;
  return record;
}

// The window and a pinned size each take the asked shape (a square stays as it is).
void Turn(bool portrait) {
  int w = platform::Screen::Width(), h = platform::Screen::Height();
  // Asked for portrait, a 1280x720 window becomes 720x1280; one that is already taller than wide
  // is left alone.
  if (w != h && (h > w) != portrait) platform::Screen::SetResolution(h, w, platform::Screen::FullScreen());
  // The pin is tested on its own shape, because it may differ from the window's; either can turn
  // without the other.
  DisplaySize& pinned = Display();
  if (pinned.pinned && pinned.width != pinned.height && (pinned.height > pinned.width) != portrait)
    std::swap(pinned.width, pinned.height);
}

BootClockMilliseconds& BootClock() {
  static BootClockMilliseconds clock;
  return clock;
}

AlertHandler& Alert() {
  static AlertHandler handler;
  return handler;
}

std::int64_t RealBootClockMilliseconds() {
  timespec now{};
  // CLOCK_BOOTTIME keeps counting during suspend, which CLOCK_MONOTONIC does not on Linux.
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot read the time since boot");
  }
  // Seconds are widened before the multiplication so that it runs in 64 bits. For example, 12 s
  // and 345678901 ns give 12345 ms, which systemClockTime reports as 12.
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + static_cast<std::int64_t>(now.tv_nsec / 1000000);
}

}  // namespace

int getAndroidApiLevel() {
  int level = Settings::AndroidApiLevelSetting();
  platform::Log::Info("API Level: {}", level);
  return level;
}

int getWidth() { return Display().pinned ? Display().width : platform::Screen::Width(); }
int getHeight() { return Display().pinned ? Display().height : platform::Screen::Height(); }
int getPointWidth() { return getWidth(); }
int getPointHeight() { return getHeight(); }

void FollowWindow() { Display() = {}; }

void forceOrientationPortrait() {
  // Counts the request even when the window already has this shape and nothing turns.
  ++Recorded().forcedPortrait;
  Turn(true);
}
void forceOrientationLandscape() {
  ++Recorded().forcedLandscape;
  Turn(false);
}

bool enableReviewWindow() { return false; }
void reviewWindow(std::string_view appId) {
  Recorded().reviewRequests.emplace_back(appId);
  platform::Log::Info("Review window asked for {}", appId);
}
void InitNotification() {}
void RegisterNotification() {}
void ScheduleNotification(int, std::string_view, std::string_view, int) {}
void CancelAllNotifications() {}
void PlayVibrationOnce() { ++Recorded().vibrations; }

const BridgeRecord& Record() { return Recorded(); }
void ClearRecord() { Recorded() = {}; }

void SetDisplaySize(int width, int height) {
  // Checked before the assignment, so a refused size leaves the earlier pin in place.
  if (width < 1 || height < 1) {
    throw std::invalid_argument("display size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is not a size");
  }
  Display() = {true, width, height};
}

std::int64_t systemClockTime() {
  const std::int64_t milliseconds = BootClock() ? BootClock()() : RealBootClockMilliseconds();
  return milliseconds / 1000;
}

void SetBootClock(BootClockMilliseconds clock) { BootClock() = std::move(clock); }

void ShowAlert(std::string_view title, std::string_view message) {
  // Recorded ahead of the handler call, so the alert stays on record even if showing it fails; a
  // std::exception from the handler becomes a log warning.
  Recorded().alerts.emplace_back(std::string(title), std::string(message));
  if (Alert()) {
    try {
      Alert()(std::string(title), std::string(message));
    } catch (const std::exception& e) {
      platform::Log::Warning("Alert: {}: {} (not shown: {})", title, message, e.what());
    }
  } else {
    platform::Log::Warning("Alert: {}: {}", title, message);
  }
}

void SetAlertHandler(AlertHandler handler) { Alert() = std::move(handler); }

}  // namespace qv::NativeUtils
