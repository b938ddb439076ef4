#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/device/NativeUtils.h"
#include "core/types/Settings.h"
#include "platform/io/Log.h"

using namespace qv;
using platform::LogCapture;
using platform::LogLevel;

namespace {
struct RestoreBridge {
  ~RestoreBridge() {
    NativeUtils::SetBootClock({});
    NativeUtils::SetAlertHandler({});
    NativeUtils::SetDisplaySize(640, 1136);
  }
};
}  // namespace

TEST(NativeUtils, SystemClockTimeTruncatesBootMillisecondsToWholeSeconds) {
  RestoreBridge restore;
  struct Case {
    std::int64_t milliseconds, seconds;
  };
  for (const Case& c :
       {Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{1999, 1}, Case{86'400'123, 86'400},
        Case{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max() / 1000}}) {
    NativeUtils::SetBootClock([ms = c.milliseconds] { return ms; });
    EXPECT_EQ(NativeUtils::systemClockTime(), c.seconds) << c.milliseconds;
  }
}

TEST(NativeUtils, RealBootClockAgreesWithTheKernelsUptime) {
  RestoreBridge restore;
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  const std::int64_t seconds = NativeUtils::systemClockTime();
  // /proc/uptime counts suspended time too, as the boot clock does.
  EXPECT_GE(seconds, static_cast<std::int64_t>(uptime) - 1);
  EXPECT_LE(seconds, static_cast<std::int64_t>(uptime) + 5);
}

TEST(NativeUtils, DisplaySizeIsWhatTheAppSetAndNonsenseIsRefused) {
  RestoreBridge restore;
  EXPECT_EQ(NativeUtils::getWidth(), 640);
  EXPECT_EQ(NativeUtils::getHeight(), 1136);
  NativeUtils::SetDisplaySize(1136, 640);
  EXPECT_EQ(NativeUtils::getWidth(), 1136);
  EXPECT_EQ(NativeUtils::getHeight(), 640);
  EXPECT_THROW(NativeUtils::SetDisplaySize(0, 640), std::invalid_argument);
  EXPECT_THROW(NativeUtils::SetDisplaySize(640, -1), std::invalid_argument);
  EXPECT_EQ(NativeUtils::getWidth(), 1136);
}

TEST(NativeUtils, ApiLevelIsTheConfiguredOneAndIsLogged) {
  LogCapture capture;
  EXPECT_EQ(NativeUtils::getAndroidApiLevel(), Settings::AndroidApiLevel);
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            (std::vector<std::string>{"API Level: " + std::to_string(Settings::AndroidApiLevel)}));
}

TEST(NativeUtils, AlertsGoToTheLogUntilAHandlerIsInstalled) {
  RestoreBridge restore;
  {
    LogCapture capture;
    NativeUtils::ShowAlert("Storage", "The disk is full.");
    EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"Alert: Storage: The disk is full."}));
  }
  std::vector<std::pair<std::string, std::string>> shown;
  NativeUtils::SetAlertHandler(
      [&](const std::string& title, const std::string& message) { shown.emplace_back(title, message); });
  LogCapture capture;
  NativeUtils::ShowAlert("Storage", "The disk is full.");
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"Storage", "The disk is full."}}));
  EXPECT_TRUE(capture.Lines().empty());
}
