/*
 * Drives the static NativeUtils calls and reads the outcome back through its getters, its Record()
 * and the captured log. Clock source, alert handler, pinned display size and record are shared by
 * the whole process, so tests that change them declare a RestoreBridge first and it resets them on
 * the way out. The display getters answer from the window until a size is pinned, and the API
 * level comes from the config file or, failing that, from Settings. Calls with no desktop
 * counterpart are checked by what they leave in the record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/StorageFixture.h"
#include "core/device/NativeUtils.h"
#include "core/types/Settings.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"

using namespace qv;
using platform::LogCapture;
using platform::LogLevel;

namespace {
// Resets the shared NativeUtils state in its destructor, so it also runs when an exception or a
// fatal assertion leaves the test early. Without it a fake clock, a pinned size or old record
// counts would reach the next test in the same process.
struct RestoreBridge {
  ~RestoreBridge() {
    NativeUtils::SetBootClock({});
    NativeUtils::SetAlertHandler({});
    NativeUtils::FollowWindow();
    NativeUtils::ClearRecord();
  }
};
}  // namespace

TEST(NativeUtils, SystemClockTimeTruncatesBootMillisecondsToWholeSeconds) {
  RestoreBridge restore;
  struct Case {
    std::int64_t milliseconds, seconds;
  };
  // Division drops the remainder: 1999 ms gives 1 s and 86,400,123 ms gives 86,400 s. The largest
  // int64 shows that the conversion does not overflow on the way.
  for (const Case& c :
       {Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{1999, 1}, Case{86'400'123, 86'400},
        Case{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max() / 1000}}) {
    // The value is copied into the lambda because the installed clock outlives the loop variable.
    NativeUtils::SetBootClock([ms = c.milliseconds] { return ms; });
    EXPECT_EQ(NativeUtils::systemClockTime(), c.seconds) << c.milliseconds;
  }
}

TEST(NativeUtils, RealBootClockAgreesWithTheKernelsUptime) {
  RestoreBridge restore;
  double uptime = 0;
  // Uptime is read before the clock, so the clock can only be later. The bounds allow one second
  // for truncation and five for a slow run between the two reads.
  std::ifstream("/proc/uptime") >> uptime;
  const std::int64_t seconds = NativeUtils::systemClockTime();
  // /proc/uptime counts suspended time too, as the boot clock does.
  EXPECT_GE(seconds, static_cast<std::int64_t>(uptime) - 1);
  EXPECT_LE(seconds, static_cast<std::int64_t>(uptime) + 5);
}

TEST(NativeUtils, DisplaySizeIsTheWindowsUnlessPinnedAndNonsenseIsRefused) {
  RestoreBridge restore;
  // Relies on the window starting at 640 by 1136 with no size pinned.
  EXPECT_EQ(NativeUtils::getWidth(), 640);
  EXPECT_EQ(NativeUtils::getHeight(), 1136);
  platform::Screen::SetResolution(750, 1334, false);
  EXPECT_EQ(NativeUtils::getWidth(), 750);
  EXPECT_EQ(NativeUtils::getPointHeight(), 1334);
  // A pinned size wins over the window, which is still 750 by 1334 here.
  NativeUtils::SetDisplaySize(1136, 640);
  EXPECT_EQ(NativeUtils::getWidth(), 1136);
  EXPECT_EQ(NativeUtils::getHeight(), 640);
  // Zero and negative sides both throw, and a refused call must leave the earlier pin whole: the
  // width stays 1136.
  EXPECT_THROW(NativeUtils::SetDisplaySize(0, 640), std::invalid_argument);
  EXPECT_THROW(NativeUtils::SetDisplaySize(640, -1), std::invalid_argument);
  EXPECT_EQ(NativeUtils::getWidth(), 1136);
}

TEST(NativeUtils, ApiLevelIsTheConfiguredOneAndIsLogged) {
  LogCapture capture;
  EXPECT_EQ(NativeUtils::getAndroidApiLevel(), Settings::AndroidApiLevel);
  // Comparing the whole list also fails if the call logs a second info line.
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            (std::vector<std::string>{"API Level: " + std::to_string(Settings::AndroidApiLevel)}));
}

class NativeUtilsSettings : public StorageFixture {};

TEST_F(NativeUtilsSettings, TheConfigFileCanSetAnOlderApiLevelAndNonsenseIsIgnored) {
  struct Case {
    const char* line;
    int level;
  };
  // A missing key, a word, zero and a number with trailing characters all fall back to the
  // built-in level; "28x" is not read as 28.
  for (const Case& c : {Case{"android_api_level = 27\n", 27}, Case{"# nothing here\n", Settings::AndroidApiLevel},
                        Case{"android_api_level = old\n", Settings::AndroidApiLevel},
                        Case{"android_api_level = 0\n", Settings::AndroidApiLevel},
                        Case{"android_api_level = 28x\n", Settings::AndroidApiLevel}}) {
    // The file is rewritten for each case, so a level remembered from an earlier call would fail
    // the next one.
    platform::WriteFileAtomically(folder / std::string(Settings::ConfigFileName), c.line);
    EXPECT_EQ(NativeUtils::getAndroidApiLevel(), c.level) << c.line;
  }
}

TEST(NativeUtils, ForcingAnOrientationTurnsTheWindowAndAPinnedSize) {
  RestoreBridge restore;
  NativeUtils::forceOrientationLandscape();
  EXPECT_EQ(platform::Screen::Width(), 1136);
  EXPECT_EQ(platform::Screen::Height(), 640);
  // Forcing is not a toggle: a second call must not swap the sides back to 640.
  NativeUtils::forceOrientationLandscape();  // already landscape
  EXPECT_EQ(platform::Screen::Width(), 1136);
  // Pins a portrait size while the window is still landscape. Forcing portrait then turns only the
  // window, and the following landscape call has to turn both, giving a pinned width of 1136.
  NativeUtils::SetDisplaySize(640, 1136);
  NativeUtils::forceOrientationPortrait();
  EXPECT_EQ(platform::Screen::Width(), 640);
  EXPECT_EQ(NativeUtils::getWidth(), 640);
  NativeUtils::forceOrientationLandscape();
  EXPECT_EQ(NativeUtils::getWidth(), 1136);
  // The record counts calls, not turns, so the call made when already landscape is one of the
  // three.
  EXPECT_EQ(NativeUtils::Record().forcedLandscape, 3);
  EXPECT_EQ(NativeUtils::Record().forcedPortrait, 1);
}

TEST(NativeUtils, WhatTheDesktopCannotDoIsRecordedAndNeverThrows) {
  RestoreBridge restore;
  EXPECT_FALSE(NativeUtils::enableReviewWindow());
  NativeUtils::reviewWindow("com.quorvane.idle");
  NativeUtils::PlayVibrationOnce();
  NativeUtils::PlayVibrationOnce();
  NativeUtils::InitNotification();
  NativeUtils::RegisterNotification();
  NativeUtils::ScheduleNotification(60, "t", "m", 1);
  NativeUtils::CancelAllNotifications();
  // A throwing handler must not escape ShowAlert: the exception becomes one warning and the alert
  // is still recorded.
  NativeUtils::SetAlertHandler([](const std::string&, const std::string&) { throw std::runtime_error("no box"); });
  // Capture starts only now, so anything logged by the calls above does not enter the count.
  LogCapture capture;
  EXPECT_NO_THROW(NativeUtils::ShowAlert("Storage", "Full"));
  EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_EQ(NativeUtils::Record().reviewRequests, std::vector<std::string>{"com.quorvane.idle"});
  EXPECT_EQ(NativeUtils::Record().vibrations, 2);
  EXPECT_EQ(NativeUtils::Record().alerts, (std::vector<std::pair<std::string, std::string>>{{"Storage", "Full"}}));
}

TEST(NativeUtils, AlertsGoToTheLogUntilAHandlerIsInstalled) {
  RestoreBridge restore;
  {
    // The inner scope ends this capture before the handler is installed, keeping the two halves
    // apart.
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
  // An installed handler replaces the log line instead of adding to it, so nothing may be logged
  // at any level.
  EXPECT_TRUE(capture.Lines().empty());
}
