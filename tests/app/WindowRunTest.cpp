#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/render/Sprite.h"

namespace fs = std::filesystem;

namespace {

// Sets or unsets environment variables for one scope, restoring them afterwards.
class ScopedEnvironment {
 public:
  void Set(const std::string& name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name.c_str(), value, 1);
    else
      ::unsetenv(name.c_str());
  }
  ~ScopedEnvironment() {
    for (auto& [name, value] : saved_)
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace

// Without a display a window would go to SDL's off-screen driver, where nobody sees it and the run never
// ends: the window run fails at once with one line saying what to do instead. Asking for the off-screen
// driver by name still gives it (the other tests' windows run there).
TEST(WindowRun, WithoutADisplayItFailsAtOnceAndPointsToHeadless) {
  auto folder = fs::temp_directory_path() / ("qv-window-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  qv::app::Options options;
  options.dataDir = (folder / "data").string();
  options.screenshot = (folder / "shot.png").string();
  {
    ScopedEnvironment environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) environment.Set(name, nullptr);
    std::ostringstream out, err;
    EXPECT_EQ(qv::app::Run(options, out, err), 1);
    EXPECT_EQ(err.str(), "quorvane: no display, run with --headless\n");
    EXPECT_FALSE(fs::exists(options.screenshot));
  }
  {
    ScopedEnvironment environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    std::ostringstream out, err;
    EXPECT_EQ(qv::app::Run(options, out, err), 0) << err.str();
    // The window's screenshot is taken once the launch has faded in: the story's night blue, not the fade.
    auto frame = qv::platform::Texture::Load(options.screenshot);
    ASSERT_TRUE(frame);
    EXPECT_GT(frame->GetPixel(10, 10).b, 0.12f);
  }
  fs::remove_all(folder);
}
