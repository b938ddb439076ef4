// Shared main of every test program: no display or sound device needed, quiet console so failures stand out.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "platform/io/Log.h"
#include "platform/scene/Engine.h"

// The display, font and sound libraries SDL loads keep allocations until exit; they are not ours to report, so
// LeakSanitizer leaves out those libraries by name (also when a program is started outside ctest).
// SDL opens the display and GL libraries at run time and closes them when a window run ends; once closed, their
// memory would be reported from an unknown library that no suppression can name. In the test programs every
// library stays loaded until exit instead.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QV_TEST_SOURCE_DIR "/support/lsan.supp:print_suppressions=0";
}

namespace {
// Every test runs in an engine of its own, made before its fixture and destroyed after it, so no test sees
// another's objects or facilities, whatever the order and however often they run in one process.
class FreshEnginePerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { engine_.emplace(); }
  void OnTestEnd(const ::testing::TestInfo&) override { engine_.reset(); }
  std::optional<qv::platform::Engine> engine_;
};
}  // namespace

int main(int argc, char** argv) {
  // Tests write their review pictures (screenshots to look at) relative to the working folder: that is the
  // tests' build folder (as under ctest), never the folder the program happened to be started from.
  std::error_code error;
  std::filesystem::current_path(QV_TEST_WORK_DIR, error);
  if (error) {
    std::cerr << "cannot enter the tests' build folder " << QV_TEST_WORK_DIR << ": " << error.message() << "\n";
    return 1;
  }
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  qv::platform::Log::SetConsoleLevel(qv::platform::LogLevel::Error);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEnginePerTest);
  return RUN_ALL_TESTS();
}
