/*
 * Owns a single SDL renderer, over a window or over an in-memory surface, and passes drawing,
 * input and size facts through it. Open starts SDL, makes the target, tells Screen its size, and
 * only then installs the stop-signal and resolution handlers, which the destructor takes back.
 * Drawing goes to the renderer's current target: the surface, the window, or a smaller texture
 * that Present stretches over the window. Poll drains SDL's queue into Input and the returned
 * Events, and sends size changes back through ReadSize, so the frame size and Screen change
 * together.
 */
#include "platform/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/input/Input.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/io/QuietStderr.h"
#include "platform/render/RenderSdl.h"
#include "platform/render/RenderText.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"

namespace qv::platform {

namespace {

// Written inside a signal handler, hence the volatile sig_atomic_t. It holds the signal's number
// and is reset only by Open, so Poll keeps reporting quit and StopSignal still answers after the
// display is closed.
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int signal) { g_stopSignal = signal; }

// Not an owner: Open sets it, and the destructor clears it only while it still points to the
// display being destroyed.
Display* g_current = nullptr;

std::runtime_error SdlError(std::string_view what) {
  return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Drivers that draw into memory: a window there is seen by nobody.
bool OffScreenDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether SDL_VIDEODRIVER (a comma-separated list) names the driver.
bool DriverRequested(const char* driver) {
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!driver || !hint) return false;
  // Commas around both the list and the name make this a whole-name match: "x11,dummy" becomes
  // ",x11,dummy,", which contains ",dummy," but not ",dum,".
  std::string list = std::string(",") + hint + ",";
  return list.find(std::string(",") + driver + ",") != std::string::npos;
}

// Snaps edges to whole pixels by the pixel-centre rule (a pixel is covered when its centre is inside), as the
// GPU renderers of the window do. SDL's software renderer, which draws the headless frame, would otherwise
// truncate the position and the size separately and leave the last row or column of a fractional rectangle
// undrawn.
SDL_Rect SnapToPixels(float x, float y, float w, float h) {
  // Both edges are rounded by the same rule and the size is their difference, so rectangles that
  // share an edge neither overlap nor leave a gap. From x 0.6 with width 2 the edges 0.6 and 2.6
  // become 1 and 3. A sliver from 0.6 to 1.4 covers no pixel centre and gets width 0. A negative
  // extent is put in order first.
  auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
  int x0 = edge(std::min(x, x + w)), x1 = edge(std::max(x, x + w));
  int y0 = edge(std::min(y, y + h)), y1 = edge(std::max(y, y + h));
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// An SDL stream that collects what is written to it in memory, so a PNG can be encoded before it is written
// out atomically.
struct MemoryStream {
  std::string data;
  std::size_t position = 0;

  static SDL_RWops* Open(MemoryStream& target) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream keeps only this pointer, so the MemoryStream must outlive it and must not move
    // while it is open.
    rw->hidden.unknown.data1 = &target;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Of(self).data.size()); };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
      auto& m = Of(self);
      Sint64 base = whence == RW_SEEK_SET   ? 0
                    : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.position)
                                            : static_cast<Sint64>(m.data.size());
      // A position past the end is allowed; the next write fills the gap with zero bytes through
      // resize. A position before the start returns -1 and leaves the old one in place.
      if (base + offset < 0) return SDL_SetError("seek before the start");
      m.position = static_cast<std::size_t>(base + offset);
      return static_cast<Sint64>(m.position);
    };
    rw->read = [](SDL_RWops* self, void* out, std::size_t size, std::size_t count) -> std::size_t {
      auto& m = Of(self);
      if (size == 0 || m.position >= m.data.size()) return 0;
      // Only whole items are read: with 10 bytes left and items of 4, two are copied and the
      // position moves by 8.
      std::size_t n = std::min(count, (m.data.size() - m.position) / size);
      std::memcpy(out, m.data.data() + m.position, n * size);
      m.position += n * size;
      return n;
    };
    rw->write = [](SDL_RWops* self, const void* in, std::size_t size, std::size_t count) -> std::size_t {
      auto& m = Of(self);
      std::size_t bytes = size * count;
      // Grows only when the write passes the end, so an encoder that seeks back to patch earlier
      // bytes keeps what follows them.
      if (m.data.size() < m.position + bytes) m.data.resize(m.position + bytes);
      std::memcpy(m.data.data() + m.position, in, bytes);
      m.position += bytes;
      return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
      // Frees the SDL handle only. The bytes stay in the MemoryStream, where SaveScreenshot reads
      // them after the encoder has closed the stream.
      SDL_FreeRW(self);
      return 0;
    };
    return rw;
  }

 private:
  static MemoryStream& Of(SDL_RWops* rw) { return *static_cast<MemoryStream*>(rw->hidden.unknown.data1); }
};

SDL_Color ToSdl(Color c) {
  return SDL_Color{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

}  // namespace

// The SDL handles and the sizes that go with them. Once open, either window or surface is set, and
// the methods tell the two modes apart by testing window.
struct Display::Impl {
  Config config;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;  // the frame drawn (the screen facts)
  // The window: its output size, the share of it the frame is drawn at (SetResolution below the window's size),
  // and the smaller frame that is then stretched over the window as it is presented.
  int outputWidth = 0, outputHeight = 0;
  // Shares of the output size, above 0 and at most 1 for a positive requested size. They outlive a
  // window resize, so a reduced resolution stays reduced in proportion.
  float rateX = 1, rateY = 1;
  // Null while drawing goes straight to the window or the surface. When set, it is also the
  // renderer's target between calls.
  SDL_Texture* frame = nullptr;
  // True from an accepted left press until its release or a loss of focus; it decides whether
  // mouse motion moves finger 0 or just the pointer.
  bool mouseDown = false;
  using SignalHandler = void (*)(int);
  SignalHandler previousInt = SIG_DFL, previousTerm = SIG_DFL;

  // Also runs when Open throws halfway, so each handle is checked. The texture goes before its
  // renderer, the renderer before the window or surface it draws on, and SDL itself last.
  ~Impl() {
    if (render::CurrentRenderer() == renderer) render::SetCurrentRenderer(nullptr);
    if (frame) SDL_DestroyTexture(frame);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    IMG_Quit();
    SDL_Quit();
  }

  void MakeHeadlessTarget(int w, int h) {
    // The new surface and renderer are both made before the old pair is touched, so a failure
    // throws with the previous target still usable. What was drawn on the old surface is not
    // carried over.
    SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!next) throw SdlError("could not create the off-screen surface");
    SDL_Renderer* nextRenderer = SDL_CreateSoftwareRenderer(next);
    if (!nextRenderer) {
      SDL_FreeSurface(next);
      throw SdlError("could not create the software renderer");
    }
    render::SetCurrentRenderer(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    surface = next;
    renderer = nextRenderer;
    // A new renderer starts without blending: a resized surface must blend as the first one did.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    render::SetCurrentRenderer(renderer);
  }

  void ReadSize() {
    int w = 0, h = 0;
    // A failed query or an empty size keeps the last good values, so Screen is not told of a zero
    // size.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (!window) {
      width = w;
      height = h;
      Screen::OnSizeChanged(w, h);
      return;
    }
    // A window turned to the other shape keeps its rate along each side.
    if (outputWidth > 0 && (outputWidth > outputHeight) != (w > h)) std::swap(rateX, rateY);
    outputWidth = w;
    outputHeight = h;
    ApplyFrameSize();
  }

  // The window draws its frame at the rate's share of its output size: into a smaller texture, stretched over the
  // window when presented, or straight into the window at full size.
  void ApplyFrameSize() {
    // With an output of 640x1136 and both rates at 0.5 the frame is 320x568. The lower bound of 1
    // keeps a tiny rate from asking for an empty texture.
    int w = std::clamp(static_cast<int>(std::lround(outputWidth * rateX)), 1, outputWidth);
    int h = std::clamp(static_cast<int>(std::lround(outputHeight * rateY)), 1, outputHeight);
    if (w == outputWidth && h == outputHeight) {
      // The texture may be the current target, so the renderer is pointed back at the window
      // before the texture is destroyed.
      SDL_SetRenderTarget(renderer, nullptr);
      if (frame) SDL_DestroyTexture(frame), frame = nullptr;
    } else {
      int fw = 0, fh = 0;
      // A texture that already has the right size is kept; one of another size is dropped here and
      // made anew below.
      if (frame && (SDL_QueryTexture(frame, nullptr, nullptr, &fw, &fh) != 0 || fw != w || fh != h)) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(frame);
        frame = nullptr;
      }
      if (!frame) {
        frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (frame) SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
      }
      if (!frame || SDL_SetRenderTarget(renderer, frame) != 0) {
        Log::Warning("The frame cannot be drawn at {}x{} ({}); the window's full size is used", w, h, SDL_GetError());
        // Falls back to drawing at full size. The rates are left as they are, so the next size
        // change tries the smaller frame again.
        if (frame) SDL_DestroyTexture(frame), frame = nullptr;
        SDL_SetRenderTarget(renderer, nullptr);
        w = outputWidth;
        h = outputHeight;
      }
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    width = w;
    height = h;
    // Screen is told the size of the frame, not of the window, so game code lays out for the
    // pixels it really draws.
    Screen::OnSizeChanged(w, h);
  }

  // SetResolution in the window: a size of the window's other shape turns the window; the size then sets the
  // share of the window the frame is drawn at (never more than the window), so a lower resolution is drawn
  // with fewer pixels and shows as such.
  void SetResolution(int w, int h) {
    // A square request or a square window never turns. Otherwise the window's own width and height
    // are swapped, in window points, rather than set to w and h: the request chooses the shape
    // here and the resolution below.
    if (outputWidth != outputHeight && w != h && (w > h) != (outputWidth > outputHeight)) {
      int pw = 0, ph = 0;
      SDL_GetWindowSize(window, &pw, &ph);
      SDL_SetWindowSize(window, ph, pw);
      int ow = 0, oh = 0;
      // The reported size is believed only if it already has the requested shape. Otherwise the
      // stored sizes are swapped, so that a later size event finds the shape unchanged and
      // ReadSize does not swap the rates.
      if (SDL_GetRendererOutputSize(renderer, &ow, &oh) == 0 && ow > 0 && oh > 0 && (ow > oh) == (w > h)) {
        outputWidth = ow;
        outputHeight = oh;
      } else {
        std::swap(outputWidth, outputHeight);  // the window system applies the size later
      }
    }
    // For an output of 640x1136, a request for 320x568 gives 0.5 on both sides, while 1280x2272 is
    // capped at 1. The sides are independent, so a request of another aspect is stretched.
    rateX = std::min(1.0f, static_cast<float>(w) / static_cast<float>(outputWidth));
    rateY = std::min(1.0f, static_cast<float>(h) / static_cast<float>(outputHeight));
    ApplyFrameSize();
  }

  // Window points to output pixels, origin bottom-left.
  Vector2 ToScreen(int x, int y) const {
    int ww = 1, wh = 1;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    // Scales by the frame's size, so a smaller frame and a high-DPI window are both accounted for.
    // In a 640x1136 window with a 320x568 frame, the point (100, 200) becomes (50, 568 - 100) =
    // (50, 468).
    float sx = ww > 0 ? static_cast<float>(width) / static_cast<float>(ww) : 1;
    float sy = wh > 0 ? static_cast<float>(height) / static_cast<float>(wh) : 1;
    return Vector2(static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy);
  }
};

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Display::~Display() {
  // All of this happens before impl_ is destroyed. The resolution handler in particular holds a
  // raw pointer to this display and must be gone by then.
  if (g_current == this) g_current = nullptr;
  if (impl_->previousInt != SIG_ERR) std::signal(SIGINT, impl_->previousInt);
  if (impl_->previousTerm != SIG_ERR) std::signal(SIGTERM, impl_->previousTerm);
  Screen::SetResolutionHandler(nullptr);
}

Display* Display::Current() { return g_current; }

int Display::StopSignal() { return g_stopSignal; }

std::unique_ptr<Display> Display::Open(const Config& config) {
  // Held by a unique_ptr from the start, so a throw from any step below releases what has been
  // created so far.
  auto impl = std::make_unique<Impl>();
  impl->config = config;
  // Must come before SDL_Init, which would otherwise put SDL's own handlers on SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours are installed below
  // Video is left out here and started only for a window, so a headless run needs no display.
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) throw SdlError("SDL could not start");
  if (!config.headless) {
    bool started = false;
    {
      // Display libraries print their own complaints while SDL probes for a display.
      QuietStderr quiet;
      started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!started) throw NoDisplayError();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (OffScreenDriver(driver) && !DriverRequested(driver)) throw NoDisplayError();
  }
  render::EnsureTtf();
  IMG_Init(IMG_INIT_PNG);

  if (config.headless) {
    impl->MakeHeadlessTarget(std::max(1, config.width), std::max(1, config.height));
  } else {
    // Links (the support mail) go to the desktop's own handler.
    Application::SetOpenURLHandler([](const std::string& url) {
      if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The system could not open a link: {}", SDL_GetError());
    });
    // Fit the layout into the usable screen, keeping its aspect.
    int w = config.width, h = config.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      // The cap of 1 means a window is shrunk but never enlarged, and 0.95 leaves some margin. A
      // 640x1136 layout on a usable area of 1920x1040 gets a scale of about 0.87 and so a width of
      // 556. If the bounds cannot be read, the configured size is used as it is.
      double scale = std::min({1.0, 0.95 * usable.w / w, 0.95 * usable.h / h});
      w = std::max(1, static_cast<int>(w * scale));
      h = std::max(1, static_cast<int>(h * scale));
    }
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) throw SdlError("could not open the game window");
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer the window still works, drawn by the processor.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) throw SdlError("could not create a renderer for the window");
    render::SetCurrentRenderer(impl->renderer);
  }
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  // Needs the renderer, and gives Screen its first size before the caller sees the display.
  impl->ReadSize();
  // While the display is open a stop signal ends the run in order (the loop shuts the scenes down, so they save);
  // afterwards the signals do what they did before.
  impl->previousInt = std::signal(SIGINT, OnStopSignal);
  impl->previousTerm = std::signal(SIGTERM, OnStopSignal);
  // Forgets a signal left from an earlier run; otherwise the first Poll would report quit at once.
  g_stopSignal = 0;
  auto display = std::unique_ptr<Display>(new Display(std::move(impl)));
  g_current = display.get();
  Display* raw = display.get();
  // Headless, the off-screen surface really takes the new size and fullScreen has no effect. In a
  // window the size only decides the frame's resolution.
  Screen::SetResolutionHandler([raw](int w, int h, bool fullScreen) {
    Impl& impl = *raw->impl_;
    if (!impl.window) {
      raw->Resize(w, h);
      return;
    }
    // The desktop variant of full screen keeps the monitor's video mode, so w and h still act only
    // as the size of the frame.
    SDL_SetWindowFullscreen(impl.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    impl.SetResolution(w, h);
  });
  return display;
}

int Display::Width() const { return impl_->width; }
int Display::Height() const { return impl_->height; }
bool Display::Headless() const { return impl_->config.headless; }

void Display::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (impl_->window)
    SDL_SetWindowSize(impl_->window, width, height);
  else
    impl_->MakeHeadlessTarget(width, height);
  // Headless, the new size counts at once. A window may be resized later by the window system; the
  // size event then brings Poll here again.
  impl_->ReadSize();
}

void Display::Clear(Rgba c) {
  // SDL_RenderClear ignores the clip rectangle, so a clear reaches the whole target even while
  // SetClip limits other drawing.
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
}

void Display::Clear(Color c) {
  auto s = ToSdl(c);
  Clear(Rgba{s.r, s.g, s.b, s.a});
}

void Display::FillRect(int x, int y, int w, int h, Rgba c) {
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_Rect rect{x, y, w, h};
  SDL_RenderFillRect(impl_->renderer, &rect);
}

void Display::FillRect(const Rect& r, Color c) {
  auto s = ToSdl(c);
  SDL_SetRenderDrawColor(impl_->renderer, s.r, s.g, s.b, s.a);
  SDL_Rect rect = SnapToPixels(r.x, r.y, r.width, r.height);
  SDL_RenderFillRect(impl_->renderer, &rect);
}

void Display::ClearRect(const Rect& r, Color c) {
  // A rectangle that covers the whole frame becomes a plain clear.
  if (r.x <= 0 && r.y <= 0 && r.xMax() >= static_cast<float>(impl_->width) &&
      r.yMax() >= static_cast<float>(impl_->height)) {
    Clear(c);
    return;
  }
  // With blending on, a colour of alpha 0 would leave the old pixels as they were; without it the
  // colour replaces them. Blending is switched back on afterwards because the other fills count on
  // it.
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  FillRect(r, c);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void Display::DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, Color tint, double angle,
                          Vector2 center, bool flipX, bool flipY) {
  SDL_Texture* t = render::TextureFor(texture);
  if (!t || dest.width == 0 || dest.height == 0) return;
  auto s = ToSdl(tint);
  // Tint and alpha are stored in the SDL texture and stay there after the draw, so they are set
  // each time, even for plain white.
  SDL_SetTextureColorMod(t, s.r, s.g, s.b);
  SDL_SetTextureAlphaMod(t, s.a);
  // The origin is truncated but the size is rounded: a source at x 10.6 and 31.6 wide reads 32
  // columns from column 10.
  SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(std::lround(source.width)),
               static_cast<int>(std::lround(source.height))};
  if (src.w <= 0 || src.h <= 0) return;
  SDL_FRect dst{dest.x, dest.y, dest.width, dest.height};
  // The flips are toggled below, so a requested mirror and a negative extent cancel out. The
  // centre moves along with the corner: x 100, width -40 and centre 10 become x 60, width 40 and
  // centre 30, which is the same point on screen.
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL mirrors a negative extent poorly; draw mirrored instead.
  if (dst.w < 0) dst.x += dst.w, dst.w = -dst.w, flip ^= SDL_FLIP_HORIZONTAL, center.x = dst.w - center.x;
  if (dst.h < 0) dst.y += dst.h, dst.h = -dst.h, flip ^= SDL_FLIP_VERTICAL, center.y = dst.h - center.y;
  // Only upright images are snapped to whole pixels; a rotated one keeps its fractional place, so
  // it can turn and move smoothly.
  if (angle == 0) {
    SDL_Rect snapped = SnapToPixels(dst.x, dst.y, dst.w, dst.h);
    dst = SDL_FRect{static_cast<float>(snapped.x), static_cast<float>(snapped.y), static_cast<float>(snapped.w),
                    static_cast<float>(snapped.h)};
  }
  SDL_FPoint c{center.x, center.y};
  SDL_RenderCopyExF(impl_->renderer, t, &src, &dst, angle, &c, static_cast<SDL_RendererFlip>(flip));
}

void Display::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices) {
  if (vertices.size() < 3) return;
  SDL_Texture* t = texture ? render::TextureFor(*texture) : nullptr;
  // Undoes the tint a DrawTexture call may have left on the same texture; here the colour comes
  // from the vertices. Without a texture the triangles show the vertex colours alone.
  if (t) SDL_SetTextureColorMod(t, 255, 255, 255), SDL_SetTextureAlphaMod(t, 255);
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  for (const auto& p : vertices)
    v.push_back(SDL_Vertex{{p.position.x, p.position.y}, ToSdl(p.color), {p.uv.x, p.uv.y}});
  // Left-over vertices that do not make a full triangle are dropped: of 8, the first 6 are drawn.
  SDL_RenderGeometry(impl_->renderer, t, v.data(), static_cast<int>(v.size() / 3 * 3), nullptr, 0);
}

void Display::SetClip(const Rect* r) {
  if (!r) {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    return;
  }
  // Rounds outwards, unlike SnapToPixels, so a partly covered pixel stays drawable: x 10.4 with
  // width 5.2 clips to pixels 10 up to 16. A negative extent gives an empty clip.
  int x0 = static_cast<int>(std::floor(r->x)), y0 = static_cast<int>(std::floor(r->y));
  int x1 = static_cast<int>(std::ceil(r->x + r->width)), y1 = static_cast<int>(std::ceil(r->y + r->height));
  SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(impl_->renderer, &clip);
}

bool Display::DrawText(std::string_view text, int centerX, int centerY, int pointSize, Rgba c) {
  if (text.empty() || !Font::Default()->Available()) return false;
  TextStyle style;
  style.pixelSize = pointSize;
  style.richText = false;
  style.alignment = TextAnchor::MiddleCenter;
  auto layout = LayoutText(text, style, 0, 0);
  // Rasterised in white so that the tint passed to DrawTexture gives the final colour, alpha
  // included.
  auto texture = RasterizeText(layout, style, Color::White());
  if (!texture) return false;
  float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  // Half the size is rounded down to keep the corner on a whole pixel: text 101 wide centred on
  // 320 starts at 270.
  Rect dest{static_cast<float>(centerX) - std::floor(w / 2), static_cast<float>(centerY) - std::floor(h / 2), w, h};
  DrawTexture(*texture, Rect{0, 0, w, h}, dest, Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
  return true;
}

void Display::Present() {
  if (!impl_->frame) {
    SDL_RenderPresent(impl_->renderer);
    return;
  }
  // The texture can reach the window only while the window is the target. Afterwards the texture
  // becomes the target again; without that the next frame would be drawn into the window at the
  // wrong scale.
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  SDL_RenderCopy(impl_->renderer, impl_->frame, nullptr, nullptr);
  SDL_RenderPresent(impl_->renderer);
  SDL_SetRenderTarget(impl_->renderer, impl_->frame);
}

std::shared_ptr<Texture> Display::ReadPixels() {
  int w = impl_->width, h = impl_->height;
  // With a smaller frame the texture is the target and its size is already known; otherwise the
  // renderer is asked. In a window this must run before Present, since SDL does not keep the back
  // buffer's content after presenting.
  if (!impl_->frame && SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0)
    throw SdlError("could not read the frame size");
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) throw SdlError("could not allocate the screenshot");
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
    SDL_FreeSurface(shot);
    throw SdlError("could not read the frame");
  }
  return render::WrapSurface(shot, "screenshot");
}

void Display::SaveScreenshot(const std::string& path) {
  auto shot = ReadPixels();
  if (!shot) throw SdlError("could not read the frame");
  MemoryStream png;
  SDL_RWops* stream = MemoryStream::Open(png);
  if (!stream) throw SdlError("could not encode the screenshot");
  // The last argument makes SDL_image close the stream, so there is no handle to free here.
  // Encoding is finished before the path is touched, so a failed encode leaves an existing file as
  // it was.
  if (IMG_SavePNG_RW(shot->impl().Pixels(), stream, 1) != 0 || png.data.empty())
    throw SdlError("could not encode the screenshot");
  try {
    RemoveStaleTemporaryFiles(path);
    WriteFileAtomically(path, png.data);
  } catch (const FileError& e) {
    // Thrown again with the path and the system's reason in the text; the error number is kept for
    // the caller.
    throw FileError("could not write the screenshot " + path + ": " + std::strerror(e.ErrorNumber()), e.ErrorNumber());
  }
}

Display::Events Display::Poll() {
  Events events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.quit = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          events.back = true;
          // A held Escape keeps setting back but reaches Input once. Backspace just below is
          // passed on for repeats too, so holding it goes on deleting.
          if (!e.key.repeat) Input::InjectKeyDown(KeyCode::Escape);
        } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
          Input::InjectKeyDown(KeyCode::Backspace);
        } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
          if (!e.key.repeat) Input::InjectKeyDown(KeyCode::Return);
        }
        break;
      case SDL_TEXTINPUT:
        Input::InjectText(e.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Presses that SDL synthesises from a touch carry SDL_TOUCH_MOUSEID and are skipped.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          impl_->mouseDown = true;
          Input::InjectTouch(0, TouchPhase::Began, impl_->ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION: {
        auto p = impl_->ToScreen(e.motion.x, e.motion.y);
        if (impl_->mouseDown)
          Input::InjectTouch(0, TouchPhase::Moved, p);
        else
          Input::SetMousePosition(p);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // A flipped wheel reports its amounts with the sign reversed; this turns them back, so
        // Input sees one direction on every system.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        if (!impl_->mouseDown) Input::SetMousePosition(impl_->ToScreen(e.wheel.mouseX, e.wheel.mouseY));
        Input::InjectScroll(Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip);
        break;
      }
      case SDL_MOUSEBUTTONUP:
        // A release counts only if its press was accepted, so Input gets no end of a touch that
        // never began or was already cancelled.
        if (e.button.button == SDL_BUTTON_LEFT && impl_->mouseDown) {
          impl_->mouseDown = false;
          Input::InjectTouch(0, TouchPhase::Ended, impl_->ToScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            impl_->ReadSize();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, so the touch is cancelled now instead of
            // staying down; a late button-up is then ignored.
            if (impl_->mouseDown) Input::CancelAll(), impl_->mouseDown = false;
            events.life.push_back(LifeEvent::FocusLost);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.life.push_back(LifeEvent::FocusGained);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            events.life.push_back(LifeEvent::Minimized);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            events.life.push_back(LifeEvent::Restored);
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  // Checked after the queue is drained, so a stop signal ends the run even when SDL has no event
  // to report.
  if (g_stopSignal) events.quit = true;
  return events;
}

}  // namespace qv::platform
