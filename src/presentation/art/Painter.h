#pragma once
// A small painter for the art the game draws in code: an RGBA image with smooth (anti-aliased) shapes, gradients
// and pasted images, made into a texture or sprite at the end. Coordinates are pixels, x from the left and y from
// the top; colours are straight (not premultiplied) and blend over what is there.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Sprite.h"

namespace qv {

class Painter {
 public:
  Painter(int width, int height, platform::Color fill = platform::Color(0, 0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }

  // The whole image from `top` to `bottom`, replacing what was there.
  void VerticalGradient(platform::Color top, platform::Color bottom);
  void Ellipse(float cx, float cy, float rx, float ry, platform::Color color);
  void Circle(float cx, float cy, float r, platform::Color color) { Ellipse(cx, cy, r, r, color); }
  // A soft glow: full colour at the centre fading to nothing at radius r.
  void Glow(float cx, float cy, float r, platform::Color color);
  void RoundedRect(float x, float y, float w, float h, float radius, platform::Color color);
  // Fills everything below the curve y = surface(x), with a smooth edge.
  void FillBelow(const std::function<float(float x)>& surface, platform::Color color);
  // A four-pointed sparkle.
  void Sparkle(float cx, float cy, float r, platform::Color color);
  // A thick line with round ends.
  void Line(float x0, float y0, float x1, float y1, float thickness, platform::Color color);
  // Pastes an image (its pixels tinted by `tint`) with its top-left corner at (x, y).
  void Paste(const platform::Texture& image, int x, int y, platform::Color tint = platform::Color::White());

  std::shared_ptr<platform::Texture> ToTexture(const std::string& name) const;
  platform::SpritePtr ToSprite(const std::string& name) const;

  // A piece of art of `width` x `height` that `paint` paints only when its pixels are first needed (drawn,
  // read), and again should they have been let go. The launch keeps it under `key`, which must tell apart
  // everything `paint` depends on: asked for again, by any scene, it is the same sprite, so the screens that
  // share a piece paint it once. `paint` must paint the same picture each time.
  static platform::SpritePtr Kept(const std::string& key, int width, int height, const std::string& name,
                                  std::function<void(Painter&)> paint);

 private:
  void Blend(int x, int y, platform::Color color, float coverage);
  int width_, height_;
  std::vector<float> rgba_;
};

}  // namespace qv
