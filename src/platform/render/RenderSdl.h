#pragma once
// What the SDL-based drawing code of the engine layer shares; included only by src/platform .cpp files.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>

#include "platform/render/Sprite.h"

namespace qv::platform {

struct Texture::Impl {
  // The pixels, made first when a deferred texture has none yet; nullptr only when a texture has no pixels.
  SDL_Surface* Pixels();
  // A deferred texture lets its pixels go once the renderer holds a copy; they are made again when needed.
  void ReleasePixels();

  SDL_Surface* surface = nullptr;  // RGBA32, owned; none yet (or let go) for a deferred texture
  SDL_Texture* texture = nullptr;  // made for the renderer of generation `generation`
  std::uint64_t generation = 0;
  bool dirty = false;  // the surface changed since the texture was made
  int width = 0, height = 0;
  // What makes the pixels of a deferred texture (decodes its file, paints it); empty for one made in memory.
  std::function<std::shared_ptr<Texture>()> make;
  ~Impl();
};

namespace render {
// The renderer of the display that is open, and a number that changes whenever it is replaced.
SDL_Renderer* CurrentRenderer();
std::uint64_t RendererGeneration();
void SetCurrentRenderer(SDL_Renderer* renderer);
// The GPU texture of a texture for the current renderer, made on first use; nullptr without a renderer.
SDL_Texture* TextureFor(const Texture& texture);
// Takes ownership of an RGBA32 surface.
std::shared_ptr<Texture> WrapSurface(SDL_Surface* surface, std::string name);
// SDL_ttf started once for the process.
bool EnsureTtf();
}  // namespace render

}  // namespace qv::platform
