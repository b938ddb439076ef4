/*
 * Starts SDL, makes a renderer over a window or a memory surface, and draws, reads pixels and
 * polls input through it. Open does the whole setup, and the other methods use the renderer it
 * left in Impl, whose destructor also clears up a half-finished Open. Coordinates stay in layout
 * units, which SDL scales to the real output. Stop signals only set a flag, which Poll reports as
 * a quit.
 */
#include "platform/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/Log.h"

namespace qv::platform {

namespace {

// A signal handler may portably write little more than a flag of this type, so the work is left to
// Poll. Nothing clears it: after one signal each later Poll reports quit.
volatile std::sig_atomic_t g_stopRequested = 0;
extern "C" void OnStopSignal(int) { g_stopRequested = 1; }

// The text is copied when the exception is made, before unwinding runs ~Impl, whose SDL calls
// could change the last error.
std::runtime_error SdlError(std::string_view what) {
  return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

// With `cjk` the Latin fonts still serve as a fallback; without it they are the sole choice. An
// empty string means that none of the files exists.
std::string FindFontFile(bool cjk) {
  static const std::array<const char*, 3> cjkFonts = {
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
  };
  static const std::array<const char*, 2> latinFonts = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
  };
  if (cjk)
    for (auto* path : cjkFonts)
      if (std::filesystem::exists(path)) return path;
  for (auto* path : latinFonts)
    if (std::filesystem::exists(path)) return path;
  return {};
}

// Owns the SDL handles. A null member was not made, so the destructor can run after a failure at
// any step of Open.
struct Display::Impl {
  Config config;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Renderer* renderer = nullptr;
  std::map<int, TTF_Font*> fonts;
  bool fontWarned = false;

  ~Impl() {
    // Fonts are closed before SDL_ttf shuts down, the renderer goes before the window or surface
    // it draws on, and SDL itself goes last.
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }

  // Opens the font once for each point size and keeps it; callers must not close it. A failure is
  // not kept, so the next call tries again, but the warning is logged once.
  TTF_Font* Font(int size) {
    if (auto it = fonts.find(size); it != fonts.end()) return it->second;
    auto path = FindFontFile();
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), size, 0);
    if (!font) {
      if (!fontWarned) Log::Warning("no font could be opened ({})", path.empty() ? "none found" : TTF_GetError());
      fontWarned = true;
      return nullptr;
    }
    fonts[size] = font;
    return font;
  }
};

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Display::~Display() = default;

std::unique_ptr<Display> Display::Open(const Config& config) {
  auto impl = std::make_unique<Impl>();
  impl->config = config;
  Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (config.headless ? 0 : SDL_INIT_VIDEO);
  if (SDL_Init(systems) != 0) throw SdlError("SDL could not start");
  if (TTF_Init() != 0) throw SdlError("SDL_ttf could not start");
  IMG_Init(IMG_INIT_PNG);

  if (config.headless) {
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!impl->surface) throw SdlError("could not create the off-screen surface");
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) throw SdlError("could not create the software renderer");
  } else {
    // Fit the layout into the usable screen, keeping its aspect.
    int w = config.width, h = config.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      // The 1.0 keeps the window from growing beyond the layout. A 640 x 1136 layout on 1920 x
      // 1040 usable pixels gets min(1, 2.85, 0.87), so about 556 x 988. If the bounds can't be
      // read, the layout size is used.
      double scale = std::min({1.0, 0.95 * usable.w / w, 0.95 * usable.h / h});
      w = std::max(1, static_cast<int>(w * scale));
      h = std::max(1, static_cast<int>(h * scale));
    }
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) throw SdlError("could not open the game window");
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) throw SdlError("could not create a renderer for the window");
  }
  // The window can be resized, yet callers go on drawing in layout units: SDL scales them and
  // letterboxes a different aspect.
  SDL_RenderSetLogicalSize(impl->renderer, config.width, config.height);
  // SDL's default for fills is no blending, which would make FillRect ignore alpha.
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  // Reached only after the window or surface and its renderer exist, so an Open that throws leaves
  // these handlers uninstalled.
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  return std::unique_ptr<Display>(new Display(std::move(impl)));
}

int Display::Width() const { return impl_->config.width; }
int Display::Height() const { return impl_->config.height; }
bool Display::Headless() const { return impl_->config.headless; }

void Display::Clear(Rgba c) {
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
}

void Display::FillRect(int x, int y, int w, int h, Rgba c) {
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_Rect rect{x, y, w, h};
  SDL_RenderFillRect(impl_->renderer, &rect);
}

// Makes a surface and a texture anew on each call; just the font is kept. Empty text and a failed
// rendering return false as well.
bool Display::DrawText(std::string_view text, int centerX, int centerY, int pointSize, Rgba c) {
  TTF_Font* font = impl_->Font(pointSize);
  if (!font || text.empty()) return false;
  // SDL_ttf reads up to a terminating zero, which a string_view need not have.
  std::string owned(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
  if (!rendered) return false;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(impl_->renderer, rendered);
  // The size has to be read before the surface is freed. Halves round down: text 101 wide centred
  // on 320 starts at 270.
  SDL_Rect dest{centerX - rendered->w / 2, centerY - rendered->h / 2, rendered->w, rendered->h};
  SDL_FreeSurface(rendered);
  if (!texture) return false;
  SDL_RenderCopy(impl_->renderer, texture, nullptr, &dest);
  SDL_DestroyTexture(texture);
  return true;
}

void Display::Present() { SDL_RenderPresent(impl_->renderer); }

// Call it before Present: SDL treats the back buffer as invalid once it has been presented.
void Display::SaveScreenshot(const std::string& path) {
  int w = 0, h = 0;
  // This is the output size in real pixels, which can differ from the layout size in a scaled or
  // high-DPI window.
  if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0) throw SdlError("could not read the frame size");
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) throw SdlError("could not allocate the screenshot");
  int read = SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
  if (read != 0) {
    SDL_FreeSurface(shot);
    throw SdlError("could not read the frame");
  }
  int saved = IMG_SavePNG(shot, path.c_str());
  SDL_FreeSurface(shot);
  if (saved != 0) throw SdlError("could not write " + path);
}

Display::Events Display::Poll() {
  Events events;
  SDL_Event e;
  // Empties the queue, so the flags cover all that came since the last call; several presses of
  // Esc become one `back`.
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) events.quit = true;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) events.back = true;
  }
  if (g_stopRequested) events.quit = true;
  return events;
}

}  // namespace qv::platform
