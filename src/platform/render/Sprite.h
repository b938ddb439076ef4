#pragma once
// Textures and sprites. A texture is an image in memory (loaded from PNG or made in code); a sprite is a
// rectangle of a texture with a pivot and a pixels-per-unit scale (100 by default: 100 px = 1 world unit).
// A sprite whose art does not exist yet is a placeholder: a coloured box labelled with its name.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace qv::platform {

class Texture {
 public:
  // Loads a PNG (or any format SDL_image reads); nullptr when the file is missing or cannot be decoded.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  // The same for a file that stays as it is (the game's art): a PNG is decoded only when its pixels are first
  // needed, its size read from its header, and decoded again should they have been let go. One that then proves
  // undecodable is logged and stays transparent.
  static std::shared_ptr<Texture> LoadWhenNeeded(const std::filesystem::path& file);
  // An image of `width` x `height` whose pixels `make` makes when they are first needed (drawn, read, encoded).
  // Once the renderer holds a copy they are let go, and made again by `make` if needed again, so `make` must
  // give the same image each time. A `make` that gives nothing leaves the image transparent.
  static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::shared_ptr<Texture>()> make,
                                           std::string name = {});
  // The same from the bytes of an image file in memory; nullptr when they cannot be decoded.
  static std::shared_ptr<Texture> LoadFromMemory(const std::vector<std::uint8_t>& bytes, std::string name = {});
  // An image from 8-bit RGBA pixels, rows from the top.
  static std::shared_ptr<Texture> FromRgba(int width, int height, const std::vector<std::uint8_t>& rgba,
                                           std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const;
  int Height() const;
  const std::string& Name() const { return name_; }
  // RGBA of one pixel (x from the left, y from the top); transparent outside.
  Color GetPixel(int x, int y) const;
  // The image as PNG bytes; empty on failure.
  std::vector<std::uint8_t> EncodeToPng() const;
  // Whether the pixels are in memory now (a deferred texture's are not until needed).
  bool Decoded() const;

  struct Impl;
  Impl& impl() const { return *impl_; }
  // Made by the engine layer's loaders (the implementation is private to it).
  Texture(std::unique_ptr<Impl> impl, std::string name);

 private:
  std::unique_ptr<Impl> impl_;
  std::string name_;
};

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;                  // in texture pixels, origin at the texture's top-left
  Vector2 pivot{0.5f, 0.5f};  // normalised, (0, 0) the bottom-left corner
  float pixelsPerUnit = 100;
  bool placeholder = false;  // drawn as a labelled box because its art is missing
  // The edges kept at their size when a sliced image stretches the sprite (texture pixels); the middle
  // stretches. All zero: the sprite stretches as a whole.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  };
  Border border;

  // Size in world units.
  Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  // A sprite of the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  // The sprite of a PNG file; nullptr when the file is missing or undecodable.
  static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, Vector2 pivot = {0.5f, 0.5f},
                                      float pixelsPerUnit = 100);
  // The stand-in for missing art: a box of the given pixel size in a colour picked from the name,
  // with a border and the name written on it. The same name always gives the same colour.
  static std::shared_ptr<Sprite> Placeholder(const std::string& name, int widthPx = 100, int heightPx = 100);

  // The sprite of a resource path ("Backgrounds/Skys/sky_a_a", see Resources.h), loaded once and kept;
  // nullptr when the resources have no such image (logged once by the resources).
  static std::shared_ptr<Sprite> Find(std::string_view path);
  // The same, or the labelled placeholder box of the path when the art is missing.
  static std::shared_ptr<Sprite> FindOrPlaceholder(std::string_view path);
  // The paths drawn as placeholder boxes since the start (or the last ForgetPlaceholders), sorted; the first
  // time a path becomes one it is logged as a warning.
  static std::vector<std::string> PlaceholderNames();
  static void ForgetPlaceholders();
  // Drops kept sprites nothing else holds; returns how many.
  static int UnloadUnused();
};

using SpritePtr = std::shared_ptr<Sprite>;

// The colour a placeholder of this name is filled with.
Color PlaceholderColor(const std::string& name);

}  // namespace qv::platform
