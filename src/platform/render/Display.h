#pragma once
// The drawing surface: an SDL window with its renderer, or (headless) an off-screen surface drawn by SDL's
// software renderer, so screenshots work without a display server. Drawing coordinates are output pixels
// with the origin at the top-left; the screen facts (Screen.h) follow the output size.
// One display is open at a time; Current() is it.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Sprite.h"

namespace qv::platform {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A corner of a textured or coloured triangle: position in output pixels, colour, texture coordinate 0..1.
struct Vertex {
  Vector2 position;
  Color color = Color::White();
  Vector2 uv;
};

// What happened to the application since the last poll, in order.
enum class LifeEvent { FocusLost, FocusGained, Minimized, Restored };

// Thrown by Display::Open for a window when there is no display to show it on: no video driver starts, or
// only an off-screen one that nobody asked for (SDL falls back to it silently).
class NoDisplayError : public std::runtime_error {
 public:
  NoDisplayError() : std::runtime_error("no display, run with --headless") {}
};

class Display {
 public:
  struct Config {
    int width = 640;  // output size in pixels (a window may be shrunk to fit the desktop, keeping its aspect)
    int height = 1136;
    std::string title = "Quorvane";
    bool headless = false;
  };
  struct Events {
    bool quit = false;  // window closed or SIGINT/SIGTERM
    bool back = false;  // Esc, the device back key
    std::vector<LifeEvent> life;
  };

  // Throws std::runtime_error with SDL's reason when the surface cannot be made, NoDisplayError when a window
  // has no display to go to. An off-screen or dummy video driver named in SDL_VIDEODRIVER counts as asked for.
  static std::unique_ptr<Display> Open(const Config& config);
  static Display* Current();
  // The stop signal (SIGINT or SIGTERM) received since the last Open, or 0.
  static int StopSignal();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  int Width() const;  // output pixels
  int Height() const;
  bool Headless() const;
  // Window or off-screen surface to a new size; the screen facts follow. (Screen::SetResolution in a window keeps
  // the window and draws the frame at that size, stretched over it; a size of the other shape turns the window.)
  void Resize(int width, int height);

  void Clear(Rgba color);
  void Clear(Color color);
  void FillRect(int x, int y, int w, int h, Rgba color);
  void FillRect(const Rect& rect, Color color);
  // Sets a rectangle to a colour, replacing what is there (no blending).
  void ClearRect(const Rect& rect, Color color);
  // Draws `source` (texture pixels, from the top-left) of a texture into `dest` (output pixels), tinted,
  // rotated by angle degrees clockwise about `center` (pixels from dest's top-left), optionally mirrored.
  void DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, Color tint, double angle = 0,
                   Vector2 center = {}, bool flipX = false, bool flipY = false);
  // Triangles (three vertices each), textured when a texture is given.
  void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices);
  // Limits drawing to a rectangle of output pixels; nullptr lifts the limit.
  void SetClip(const Rect* rect);
  // Draws UTF-8 text centred on (centerX, centerY); returns false when no font could be loaded.
  bool DrawText(std::string_view text, int centerX, int centerY, int pointSize, Rgba color);
  void Present();
  // What is drawn now, as an image.
  std::shared_ptr<Texture> ReadPixels();
  // Writes what is currently drawn to a PNG file, atomically; throws FileError (with errno) when the file
  // cannot be written, std::runtime_error when the frame cannot be read.
  void SaveScreenshot(const std::string& path);
  // Window and keyboard events: the mouse becomes finger 0 and Esc the back key of Input; size changes
  // reach Screen.
  Events Poll();

  struct Impl;

 private:
  explicit Display(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv::platform
