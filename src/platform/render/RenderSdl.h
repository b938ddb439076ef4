#pragma once
// What the SDL-based drawing code of the engine layer shares; included only by src/platform .cpp files.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>

#include "platform/render/Sprite.h"

namespace qv::platform {

struct Texture::Impl {
  SDL_Surface* surface = nullptr;  // RGBA32, owned
  SDL_Texture* texture = nullptr;  // made for the renderer of generation `generation`
  std::uint64_t generation = 0;
  bool dirty = false;  // the surface changed since the texture was made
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
