/*
 * Holds images as SDL surfaces, uploads them to the current renderer when drawn, and builds and
 * caches the sprites cut from them. Loaders end in WrapSurface, which takes over a decoded
 * surface, or in Deferred, which keeps a function that makes the pixels later. TextureFor pulls
 * those pixels through Impl::Pixels, uploads them and lets go of what can be made again.
 * Sprite::Find and FindOrPlaceholder share one cache per Engine, which UnloadUnused trims. The
 * renderer and its generation number are shared by the whole process and decide whether an
 * uploaded copy is still valid.
 */
#include "platform/render/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/RenderSdl.h"
#include "platform/render/RenderText.h"
#include "platform/scene/Engine.h"

namespace qv::platform {

namespace {

SDL_Renderer* g_renderer = nullptr;
// Rises with each SetCurrentRenderer call, even one with the same pointer. A texture stamped with
// an older number is treated as gone and uploaded afresh.
std::uint64_t g_generation = 1;

// Takes ownership of the surface: it comes back as it is when already RGBA32, otherwise it is
// freed and a converted copy returned. If the conversion fails the input is freed all the same and
// the result is null.
SDL_Surface* ToRgba(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

namespace render {

SDL_Renderer* CurrentRenderer() { return g_renderer; }
std::uint64_t RendererGeneration() { return g_generation; }
void SetCurrentRenderer(SDL_Renderer* renderer) {
  g_renderer = renderer;
  ++g_generation;
}

SDL_Texture* TextureFor(const Texture& texture) {
  auto& impl = texture.impl();
  if (!g_renderer) return nullptr;
  // The cached copy serves while it belongs to this renderer and the pixels have not been marked
  // dirty since the upload.
  if (impl.texture && impl.generation == g_generation && !impl.dirty) return impl.texture;
  SDL_Surface* pixels = impl.Pixels();
  if (!pixels) return nullptr;
  // A texture of an earlier renderer died with it; only one of the current renderer is destroyed here.
  if (impl.texture && impl.generation == g_generation) SDL_DestroyTexture(impl.texture);
  impl.texture = SDL_CreateTextureFromSurface(g_renderer, pixels);
  impl.generation = g_generation;
  impl.dirty = false;
  // The pixels are let go only after a successful upload. After a failed one the texture stays
  // null, so the next call tries again with the surface still at hand.
  if (impl.texture) {
    SDL_SetTextureBlendMode(impl.texture, SDL_BLENDMODE_BLEND);
    impl.ReleasePixels();
  }
  return impl.texture;
}

std::shared_ptr<Texture> WrapSurface(SDL_Surface* surface, std::string name) {
  surface = ToRgba(surface);
  if (!surface) return nullptr;
  auto impl = std::make_unique<Texture::Impl>();
  impl->surface = surface;
  impl->width = surface->w;
  impl->height = surface->h;
  return std::make_shared<Texture>(std::move(impl), std::move(name));
}

// The static initialiser runs once, so a failed start is logged once and remembered as false for
// the rest of the run.
bool EnsureTtf() {
  static bool ok = [] {
    if (TTF_Init() != 0) {
      Log::Warning("SDL_ttf could not start: {}", TTF_GetError());
      return false;
    }
    return true;
  }();
  return ok;
}

}  // namespace render

// Returns the surface, making it first if it is deferred; the caller borrows it and must not free
// it. Without a surface or a maker the result is null.
SDL_Surface* Texture::Impl::Pixels() {
  if (surface || !make) return surface;
  std::shared_ptr<Texture> made = make();
  // Swapping moves the surface out of the made texture, so that texture's destructor does not free
  // what is now held here.
  if (made && made->impl().Pixels()) std::swap(surface, made->impl().surface);
  // Width() has already reported the promised size and sprite rectangles may be built on it, so a
  // different size is refused. An image promised as 100x50 that decodes to 64x64 is replaced by a
  // transparent 100x50 one.
  if (surface && (surface->w != width || surface->h != height)) {
    Log::Warning("a deferred image came out {}x{}, not the {}x{} it was made for", surface->w, surface->h, width,
                 height);
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  if (!surface) {
    // Transparent, and never tried again: the failure was logged by whatever could not make it.
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    make = nullptr;
  }
  return surface;
}

void Texture::Impl::ReleasePixels() {
  // Without a maker the surface is the sole source of the pixels and has to stay. That also keeps
  // the transparent substitute, whose maker was cleared.
  if (!make || !surface) return;
  SDL_FreeSurface(surface);
  surface = nullptr;
}

Texture::Impl::~Impl() {
  // SDL frees a renderer's textures along with the renderer, so a texture from an earlier
  // generation must not be destroyed a second time.
  if (texture && generation == g_generation && g_renderer) SDL_DestroyTexture(texture);
  if (surface) SDL_FreeSurface(surface);
}

Texture::Texture(std::unique_ptr<Impl> impl, std::string name) : impl_(std::move(impl)), name_(std::move(name)) {}
// Defined here rather than in the header because unique_ptr needs the complete Impl to delete it.
Texture::~Texture() = default;

namespace {

std::shared_ptr<Texture> Decode(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Warning("image {} could not be decoded: {}", file.string(), IMG_GetError());
    return nullptr;
  }
  return render::WrapSurface(loaded, file.stem().string());
}

// The size a PNG file's header gives (its signature, then the IHDR chunk); none when it does not start as a PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char head[24] = {};
  std::ifstream in(file, std::ios::binary);
  // The 24 bytes cover the signature (0 to 7), the chunk length (8 to 11), "IHDR" (12 to 15), the
  // width (16 to 19) and the height (20 to 23). A shorter file fails the read and gives no size.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
    return std::nullopt;
  // PNG stores numbers with the highest byte first, so they are put together by shifts whatever
  // the machine's byte order: 00 00 02 80 gives 2 * 256 + 128 = 640.
  auto big = [&](int at) {
    return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 | std::uint32_t(head[at + 2]) << 8 |
           std::uint32_t(head[at + 3]);
  };
  const std::uint32_t width = big(16), height = big(20);
  // PNG allows up to 2^31 - 1; beyond what a surface can hold the eager decoder tells the error.
  constexpr std::uint32_t kLargest = 16384;
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  return Decode(file);
}

std::shared_ptr<Texture> Texture::LoadWhenNeeded(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  // Deferring needs the size up front. A file whose header gives none, such as a JPEG, is decoded
  // at once instead. The lambda holds its own copy of the path because it may run long after this
  // call, and more than once.
  if (auto size = PngSize(file))
    return Deferred(
        size->first, size->second, [file] { return Decode(file); }, file.stem().string());
  return Decode(file);
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::shared_ptr<Texture>()> make,
                                           std::string name) {
  if (width <= 0 || height <= 0 || !make) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->width = width;
  impl->height = height;
  impl->make = std::move(make);
  return std::make_shared<Texture>(std::move(impl), std::move(name));
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const std::vector<std::uint8_t>& bytes, std::string name) {
  if (bytes.empty()) return nullptr;
  // SDL reads straight from the vector without copying it, which is enough because decoding
  // finishes inside this function. The 1 passed to IMG_Load_RW makes it close the stream, on
  // failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) {
    Log::Warning("image {} could not be decoded: {}", name, IMG_GetError());
    return nullptr;
  }
  return render::WrapSurface(loaded, std::move(name));
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, const std::vector<std::uint8_t>& rgba,
                                           std::string name) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  // Rows are copied one by one because the surface's pitch may be larger than width * 4, while the
  // input is tightly packed. Input beyond the needed size is ignored.
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                rgba.data() + static_cast<std::size_t>(y * width * 4), static_cast<std::size_t>(width) * 4);
  return render::WrapSurface(s, std::move(name));
}

int Texture::Width() const { return impl_->width; }
int Texture::Height() const { return impl_->height; }
bool Texture::Decoded() const { return impl_->surface != nullptr; }

Color Texture::GetPixel(int x, int y) const {
  // Reading a pixel of a deferred texture makes the whole image, which then stays in memory until
  // a later upload releases it.
  SDL_Surface* s = impl_->Pixels();
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
  // RGBA32 means the bytes lie in the order R, G, B, A on every machine, so p[0] is red.
  const std::uint8_t* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

std::vector<std::uint8_t> Texture::EncodeToPng() const {
  std::vector<std::uint8_t> bytes;
  SDL_Surface* pixels = impl_->Pixels();
  if (!pixels) return bytes;
  SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
  if (!rw) return bytes;
  // The 0 keeps the stream open after saving. Its position is then the length of the PNG, and the
  // stream is rewound to read the bytes back.
  if (IMG_SavePNG_RW(pixels, rw, 0) == 0) {
    Sint64 size = SDL_RWtell(rw);
    if (size > 0) {
      bytes.resize(static_cast<std::size_t>(size));
      SDL_RWseek(rw, 0, RW_SEEK_SET);
      SDL_RWread(rw, bytes.data(), 1, bytes.size());
    }
  }
  SDL_RWclose(rw);
  return bytes;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  // The name has to be copied before the texture pointer is moved away on the next line.
  sprite->name = texture->Name();
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  // Size() divides by this value, so zero or a negative number falls back to 100.
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  // Measured before the pointer is moved into the call below, which leaves it null.
  Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, Vector2 pivot, float pixelsPerUnit) {
  return Create(Texture::Load(file), pivot, pixelsPerUnit);
}

Color PlaceholderColor(const std::string& name) {
  // FNV-1a, so the colour is the same on every run and machine.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // The hash picks one of 360 hues, scaled to 0 up to just under 6 so that the whole part selects
  // a sixth of the colour wheel. With h % 360 = 90, hue is 1.5, c is 0.4675, x is 0.23375 and m is
  // 0.3825, giving about (0.616, 0.85, 0.383).
  float hue = static_cast<float>(h % 360u) / 60.0f;
  float s = 0.55f, v = 0.85f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return Color(r + m, g + m, b + m, 1);
}

std::shared_ptr<Sprite> Sprite::Placeholder(const std::string& name, int widthPx, int heightPx) {
  widthPx = std::clamp(widthPx, 8, 2048);
  heightPx = std::clamp(heightPx, 8, 2048);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  Color fill = PlaceholderColor(name);
  auto byte = [](float v) { return Color::ToByte(v); };
  Uint32 border = SDL_MapRGBA(s->format, byte(fill.r * 0.5f), byte(fill.g * 0.5f), byte(fill.b * 0.5f), 255);
  SDL_FillRect(s, nullptr, border);
  // The whole box was filled with the darker border colour, and the inner rectangle is painted
  // over it. At 100x100 the edge is 4 pixels and the inside 92x92; at 8x8 the edge is held at 2,
  // leaving 4x4.
  int edge = std::max(2, std::min(widthPx, heightPx) / 25);
  SDL_Rect inner{edge, edge, widthPx - 2 * edge, heightPx - 2 * edge};
  SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, byte(fill.r), byte(fill.g), byte(fill.b), 255));

  // The name, last path part only, shrunk until it fits.
  std::string label = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
  TextStyle style;
  style.alignment = TextAnchor::MiddleCenter;
  style.richText = false;
  // Sizes go down in steps of 2 and the first that fits is drawn. A 100 pixel high box starts at
  // 24; one under 18 pixels starts below 6 and gets no label.
  for (int size = std::min(24, heightPx / 3); size >= 6 && !label.empty(); size -= 2) {
    style.pixelSize = size;
    auto layout = LayoutText(label, style, static_cast<float>(inner.w - 4), static_cast<float>(inner.h - 4));
    // The style truncates vertically, so lines that do not fit whole are left out; no lines at all
    // means this size is too tall and a smaller one is tried.
    if (layout.lines.empty() || layout.width > inner.w - 4 || layout.height > inner.h - 2) continue;
    auto text = RasterizeText(layout, style, Color(0.08f, 0.08f, 0.1f, 1));
    if (!text) break;
    SDL_Surface* ts = text->impl().Pixels();
    // Blending lets the box show through the transparent parts of the text image. The surface
    // belongs to `text`, which frees it.
    SDL_SetSurfaceBlendMode(ts, SDL_BLENDMODE_BLEND);
    SDL_Rect dest{(widthPx - ts->w) / 2, (heightPx - ts->h) / 2, ts->w, ts->h};
    SDL_BlitSurface(ts, nullptr, s, &dest);
    break;
  }
  auto texture = render::WrapSurface(s, name);
  auto sprite = Create(texture);
  if (sprite) {
    sprite->name = name;
    sprite->placeholder = true;
  }
  return sprite;
}

namespace {
// Real sprites are kept under their path and placeholders under "placeholder:" plus the path. The
// std::less<> comparator lets a string_view be looked up without building a string.
struct SpriteCache {
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> kept;
  // The paths handed out as placeholders since the last ForgetPlaceholders, and every one logged this run.
  std::set<std::string, std::less<>> placeholders, logged;
};
SpriteCache& Cache() { return Engine::Current().Get<SpriteCache>(); }
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& KeptSprites() { return Cache().kept; }
std::set<std::string, std::less<>>& PlaceholderPaths() { return Cache().placeholders; }
void NotePlaceholder(std::string_view path) {
  PlaceholderPaths().emplace(path);
  // emplace reports true just for a path not yet in the set. ForgetPlaceholders leaves this set
  // alone, so a path forgotten and met again is listed again but not logged again.
  if (Cache().logged.emplace(path).second) Log::Warning("no art for sprite {}: drawn as a placeholder", path);
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Find(std::string_view path) {
  auto& kept = KeptSprites();
  if (auto it = kept.find(path); it != kept.end()) return it->second;
  auto file = Resources::SpritePath(path);
  // A miss is not stored, so the resources are asked again on the next call.
  if (!file) return nullptr;
  // The art is built once and stays as it is: decoded when first drawn or read.
  auto sprite = Create(Texture::LoadWhenNeeded(*file));
  if (!sprite) return nullptr;
  sprite->name =
      std::string(path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1));
  kept.emplace(std::string(path), sprite);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FindOrPlaceholder(std::string_view path) {
  // Real art is tried first on every call, so it takes over from a kept placeholder once the
  // resources can supply it.
  if (auto sprite = Find(path)) return sprite;
  // The prefix keeps Find from returning a placeholder as if it were real art.
  std::string key = "placeholder:" + std::string(path);
  auto& kept = KeptSprites();
  // Noted before the cache lookup, so that a placeholder already kept is listed again after
  // ForgetPlaceholders.
  NotePlaceholder(path);
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  auto sprite = Placeholder(std::string(path));
  if (sprite) kept.emplace(key, sprite);
  return sprite;
}

std::vector<std::string> Sprite::PlaceholderNames() { return {PlaceholderPaths().begin(), PlaceholderPaths().end()}; }

void Sprite::ForgetPlaceholders() { PlaceholderPaths().clear(); }

int Sprite::UnloadUnused() {
  int dropped = 0;
  std::erase_if(KeptSprites(), [&dropped](const auto& entry) {
    // A count of 1 means the cache holds the last reference. Placeholders are dropped by the same
    // test, and a dropped sprite is built anew when next asked for. Code that keeps a raw pointer
    // or reference is not counted, so it must hold the shared_ptr.
    bool unused = entry.second.use_count() == 1;
    dropped += unused ? 1 : 0;
    return unused;
  });
  return dropped;
}

}  // namespace qv::platform
