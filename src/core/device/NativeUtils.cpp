#include "core/device/NativeUtils.h"

#include <time.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/types/Settings.h"
#include "platform/io/Log.h"

namespace qv::NativeUtils {
namespace {

struct DisplaySize {
  int width = 640;
  int height = 1136;
};

DisplaySize& Display() {
  static DisplaySize size;
  return size;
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
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot read the time since boot");
  }
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + static_cast<std::int64_t>(now.tv_nsec / 1000000);
}

}  // namespace

int getAndroidApiLevel() {
  platform::Log::Info("API Level: {}", Settings::AndroidApiLevel);
  return Settings::AndroidApiLevel;
}

int getWidth() { return Display().width; }
int getHeight() { return Display().height; }

void SetDisplaySize(int width, int height) {
  if (width < 1 || height < 1) {
    throw std::invalid_argument("display size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is not a size");
  }
  Display() = {width, height};
}

std::int64_t systemClockTime() {
  const std::int64_t milliseconds = BootClock() ? BootClock()() : RealBootClockMilliseconds();
  return milliseconds / 1000;
}

void SetBootClock(BootClockMilliseconds clock) { BootClock() = std::move(clock); }

void ShowAlert(std::string_view title, std::string_view message) {
  if (Alert()) {
    Alert()(std::string(title), std::string(message));
  } else {
    platform::Log::Warning("Alert: {}: {}", title, message);
  }
}

void SetAlertHandler(AlertHandler handler) { Alert() = std::move(handler); }

}  // namespace qv::NativeUtils
