#include "app/App.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <ostream>

#include "platform/Application.h"
#include "platform/Display.h"
#include "platform/Log.h"

namespace qv::app {

namespace {

using platform::Display;
using platform::Rgba;

constexpr double kFrameSeconds = 1.0 / 60.0;

bool Portrait(const Options& o) {
  if (o.orientation == "landscape") return false;
  if (o.orientation == "portrait") return true;
  return o.windowHeight >= o.windowWidth;
}

Display::Config DisplayConfig(const Options& o, bool headless) {
  Display::Config config;
  bool portrait = Portrait(o);
  config.width = portrait ? 640 : 1136;
  config.height = portrait ? 1136 : 640;
  config.headless = headless;
  return config;
}

// The title screen, drawn until the scenes take over.
void DrawTitle(Display& display) {
  int w = display.Width(), h = display.Height();
  display.Clear(Rgba{28, 36, 72, 255});
  display.FillRect(0, h * 2 / 3, w, h / 3, Rgba{46, 96, 64, 255});
  display.DrawText("Quorvane", w / 2, h / 3, 72, Rgba{255, 236, 160, 255});
  display.DrawText("タップしてスタート", w / 2, h / 2, 32, Rgba{255, 255, 255, 255});
  display.DrawText(fmt::format("ver {}", platform::Application::Version()), w / 2, h - 40, 20,
                   Rgba{220, 220, 220, 255});
}

struct Summary {
  long long frames = 0;
  double gameSeconds = 0;
  int stage = 1;
  std::string points = "0";
  long long kills = 0;
  int saves = 0;
};

void PrintSummary(std::ostream& out, const Summary& s) {
  out << fmt::format("Quorvane {} headless run\n", platform::Application::Version());
  out << fmt::format("  game time: {:.1f} s over {} frames\n", s.gameSeconds, s.frames);
  out << fmt::format("  stage: {}\n  points: {}\n  kills: {}\n  saves written: {}\n", s.stage, s.points, s.kills,
                     s.saves);
}

int RunHeadless(const Options& options, std::ostream& out) {
  auto display = Display::Open(DisplayConfig(options, true));
  Summary summary;
  long long frames = static_cast<long long>(options.seconds / kFrameSeconds + 0.5);
  for (long long i = 0; i < frames && !platform::Application::QuitRequested(); ++i) {
    if (display->Poll().quit) break;
    ++summary.frames;
    summary.gameSeconds += kFrameSeconds;
  }
  DrawTitle(*display);
  display->Present();
  if (!options.screenshot.empty()) display->SaveScreenshot(options.screenshot);
  PrintSummary(out, summary);
  return 0;
}

int RunWindow(const Options& options) {
  auto display = Display::Open(DisplayConfig(options, false));
  for (;;) {
    auto events = display->Poll();
    if (events.quit || events.back || platform::Application::QuitRequested()) break;
    DrawTitle(*display);
    if (!options.screenshot.empty()) {
      display->SaveScreenshot(options.screenshot);
      break;
    }
    display->Present();
  }
  return 0;
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) {
  if (!options.dataDir.empty()) platform::Application::SetPersistentDataPath(options.dataDir);
  try {
    return options.headless ? RunHeadless(options, out) : RunWindow(options);
  } catch (const std::exception& e) {
    err << "quorvane: " << e.what() << "\n";
    if (!options.headless) err << "quorvane: without a display, run with --headless\n";
    return 1;
  }
}

}  // namespace qv::app
