/*
 * Checks that a LogCapture records the lines logged during its own lifetime, in order and with
 * their levels, and drops the oldest once its capacity is reached.
 */
#include <gtest/gtest.h>

#include "platform/io/Log.h"

using namespace qv::platform;

TEST(Log, CaptureSeesExactLinesWithLevelsWhileAlive) {
  Log::Info("before");
  std::vector<LogLine> seen;
  {
    LogCapture capture;
    Log::Info("one {}", 1);
    Log::Warning("float value is NaN.");
    Log::Error("broken");
    seen = capture.Lines();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "float value is NaN."));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "float value is NaN."));
  }
  EXPECT_EQ(seen,
            (std::vector<LogLine>{
                {LogLevel::Info, "one 1"}, {LogLevel::Warning, "float value is NaN."}, {LogLevel::Error, "broken"}}));
  // A new capture starts empty: neither "before" nor the three lines of the first capture count,
  // which leaves one.
  LogCapture later;
  Log::Info("after");
  EXPECT_EQ(later.Lines().size(), 1u);
}

TEST(Log, CaptureKeepsOnlyTheNewestLinesUpToItsCapacity) {
  LogCapture capture(2);
  Log::Info("a");
  Log::Info("b");
  Log::Info("c");
  EXPECT_EQ(capture.Texts(LogLevel::Info), (std::vector<std::string>{"b", "c"}));
}
