#pragma once
// The drawing surface: an SDL window with its renderer, or (headless) an off-screen
// software surface of the same size, so screenshots work without a display server.
// Drawing coordinates are always the logical layout size given at open time.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qv::platform {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Display {
 public:
  struct Config {
    int width = 640;   // logical layout size
    int height = 1136;
    std::string title = "Quorvane";
    bool headless = false;
  };
  struct Events {
    bool quit = false;  // window closed or SIGINT/SIGTERM
    bool back = false;  // Esc, the device back key
  };

  // Throws std::runtime_error with SDL's reason when the surface cannot be made.
  static std::unique_ptr<Display> Open(const Config& config);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  int Width() const;
  int Height() const;
  bool Headless() const;

  void Clear(Rgba color);
  void FillRect(int x, int y, int w, int h, Rgba color);
  // Draws UTF-8 text centred on (centerX, centerY); returns false when no font could be loaded.
  bool DrawText(std::string_view text, int centerX, int centerY, int pointSize, Rgba color);
  void Present();
  // Writes what is currently drawn to a PNG file; throws std::runtime_error on failure.
  void SaveScreenshot(const std::string& path);
  Events Poll();

  struct Impl;

 private:
  explicit Display(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The font files the game draws with, in order of preference (CJK first, then Latin).
std::string FindFontFile(bool cjk = true);

}  // namespace qv::platform
