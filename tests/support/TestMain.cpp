// Shared main of every test program: quiet console so failures stand out.
#include <gtest/gtest.h>

#include "platform/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qv::platform::Log::SetConsoleLevel(qv::platform::LogLevel::Error);
  return RUN_ALL_TESTS();
}
