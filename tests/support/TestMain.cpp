// Shared main of every test program: no display or sound device needed, quiet console so failures stand out.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/io/Log.h"

// The X and D-Bus libraries SDL loads keep allocations until exit; they are not ours to report.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  qv::platform::Log::SetConsoleLevel(qv::platform::LogLevel::Error);
  return RUN_ALL_TESTS();
}
