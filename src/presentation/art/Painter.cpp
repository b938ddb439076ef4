/*
 * Draws shapes into an array of floats, four per pixel, and converts it to bytes only when a
 * texture is asked for. Most shapes work out, for each pixel centre near them, how far it lies
 * from their edge, turn that into a coverage from 0 to 1 and hand it to Blend. Later shapes
 * therefore cover earlier ones, and call order is the picture's depth order. Kept wraps all this
 * in a sprite whose painting is put off and shared by key.
 */
#include "presentation/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/scene/Engine.h"

namespace qv {

using platform::Color;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Sizes below 1 become 1, so there is at least one pixel. Pixels lie row by row from the top.
Painter::Painter(int width, int height, Color fill)
    : width_(std::max(1, width)), height_(std::max(1, height)), rgba_(static_cast<std::size_t>(width_ * height_) * 4) {
  for (std::size_t i = 0; i < rgba_.size(); i += 4) {
    rgba_[i] = fill.r;
    rgba_[i + 1] = fill.g;
    rgba_[i + 2] = fill.b;
    rgba_[i + 3] = fill.a;
  }
}

// Draws `c` over the pixel and divides by the resulting alpha, because stored colours are not
// premultiplied. Red at coverage 0.5 on a clear pixel gives outA 0.5 and red 1 * 0.5 / 0.5 = 1, so
// soft edges don't darken.
void Painter::Blend(int x, int y, Color c, float coverage) {
  // Pixels outside the image are dropped here, which lets Paste place an image partly off the
  // edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float a = Clamp01(c.a * coverage);
  if (a <= 0) return;
  float* p = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
  float outA = a + p[3] * (1 - a);
  if (outA <= 0) return;
  p[0] = (c.r * a + p[0] * p[3] * (1 - a)) / outA;
  p[1] = (c.g * a + p[1] * p[3] * (1 - a)) / outA;
  p[2] = (c.b * a + p[2] * p[3] * (1 - a)) / outA;
  p[3] = outA;
}

void Painter::VerticalGradient(Color top, Color bottom) {
  for (int y = 0; y < height_; ++y) {
    // The last row gets exactly `bottom`; an image one row high gets `top` and avoids a division
    // by zero.
    float t = height_ > 1 ? float(y) / float(height_ - 1) : 0;
    Color c(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t);
    for (int x = 0; x < width_; ++x) {
      float* p = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
}

void Painter::Ellipse(float cx, float cy, float rx, float ry, Color color) {
  if (rx <= 0 || ry <= 0) return;
  // One extra pixel on each side leaves room for the soft edge.
  int x0 = int(std::floor(cx - rx - 1)), x1 = int(std::ceil(cx + rx + 1));
  int y0 = int(std::floor(cy - ry - 1)), y1 = int(std::ceil(cy + ry + 1));
  float scale = std::min(rx, ry);
  for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
      float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
      float d = (std::sqrt(dx * dx + dy * dy) - 1) * scale;  // about pixels outside the edge
      // The edge fades over one pixel: in a circle of radius 10, a pixel centre 10.2 from the
      // middle has d = 0.2 and coverage 0.3.
      Blend(x, y, color, Clamp01(0.5f - d));
    }
}

void Painter::Glow(float cx, float cy, float r, Color color) {
  int x0 = int(cx - r), x1 = int(cx + r + 1), y0 = int(cy - r), y1 = int(cy + r + 1);
  for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
      float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / r;
      // The squared falloff drops quickly: halfway out, coverage is already 0.25.
      if (d < 1) Blend(x, y, color, (1 - d) * (1 - d));
    }
}

void Painter::RoundedRect(float x, float y, float w, float h, float radius, Color color) {
  // A larger radius is cut to half the shorter side, which makes the ends full half circles.
  radius = std::min({radius, w / 2, h / 2});
  for (int py = std::max(0, int(y) - 1); py <= std::min(height_ - 1, int(y + h) + 1); ++py)
    for (int px = std::max(0, int(x) - 1); px <= std::min(width_ - 1, int(x + w) + 1); ++px) {
      float fx = float(px) + 0.5f, fy = float(py) + 0.5f;
      // Signed distance to the edge, negative inside. For w = 100, h = 40 and radius 10, the
      // centre has qx = -40 and qy = -10, so outside = -10 - 10 = -20, the 20 pixels to the
      // nearest side.
      float qx = std::abs(fx - (x + w / 2)) - (w / 2 - radius);
      float qy = std::abs(fy - (y + h / 2)) - (h / 2 - radius);
      float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
      Blend(px, py, color, Clamp01(0.5f - outside));
    }
}

void Painter::FillBelow(const std::function<float(float)>& surface, Color color) {
  for (int x = 0; x < width_; ++x) {
    float top = surface(float(x) + 0.5f);
    // Starts a row early for the edge. With top = 10.5, row 10 gets coverage 0.5 and row 11 gets
    // 1.
    for (int y = std::max(0, int(std::floor(top)) - 1); y < height_; ++y)
      Blend(x, y, color, Clamp01(float(y) + 0.5f - top + 0.5f));
  }
}

void Painter::Sparkle(float cx, float cy, float r, Color color) {
  for (int y = std::max(0, int(cy - r) - 1); y <= std::min(height_ - 1, int(cy + r) + 1); ++y)
    for (int x = std::max(0, int(cx - r) - 1); x <= std::min(width_ - 1, int(cx + r) + 1); ++x) {
      float dx = std::abs(float(x) + 0.5f - cx) / r, dy = std::abs(float(y) + 0.5f - cy) / r;
      // An astroid-like star: sqrt|x| + sqrt|y| <= 1.
      float v = std::sqrt(dx) + std::sqrt(dy);
      // Scaling by r keeps the edge of a large star about as crisp as that of a small one.
      Blend(x, y, color, Clamp01((1 - v) * r * 0.6f));
    }
}

void Painter::Line(float x0, float y0, float x1, float y1, float thickness, Color color) {
  float half = thickness / 2;
  float minX = std::min(x0, x1) - half - 1, maxX = std::max(x0, x1) + half + 1;
  float minY = std::min(y0, y1) - half - 1, maxY = std::max(y0, y1) + half + 1;
  float vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  for (int y = std::max(0, int(minY)); y <= std::min(height_ - 1, int(maxY)); ++y)
    for (int x = std::max(0, int(minX)); x <= std::min(width_ - 1, int(maxX)); ++x) {
      float px = float(x) + 0.5f - x0, py = float(y) + 0.5f - y0;
      // Finds the nearest point of the segment. The clamp to its ends rounds them off, and a
      // segment of no length becomes a dot.
      float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0;
      float d = std::hypot(px - vx * t, py - vy * t) - half;
      Blend(x, y, color, Clamp01(0.5f - d));
    }
}

void Painter::Paste(const platform::Texture& image, int x, int y, Color tint) {
  for (int sy = 0; sy < image.Height(); ++sy)
    for (int sx = 0; sx < image.Width(); ++sx) {
      Color c = image.GetPixel(sx, sy);
      if (c.a <= 0) continue;
      // The image's alpha goes in as coverage, so it multiplies with the tint's: 0.5 and 0.5 give
      // 0.25.
      Blend(x + sx, y + sy, Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, tint.a), c.a);
    }
}

std::shared_ptr<platform::Texture> Painter::ToTexture(const std::string& name) const {
  std::vector<std::uint8_t> bytes(rgba_.size());
  for (std::size_t i = 0; i < rgba_.size(); ++i) bytes[i] = Color::ToByte(Clamp01(rgba_[i]));
  return platform::Texture::FromRgba(width_, height_, bytes, name);
}

platform::SpritePtr Painter::ToSprite(const std::string& name) const {
  auto sprite = platform::Sprite::Create(ToTexture(name));
  if (sprite) sprite->name = name;
  return sprite;
}

namespace {
// The painted pieces of the launch, by key.
struct PaintedPieces {
  std::map<std::string, platform::SpritePtr, std::less<>> kept;
};
}  // namespace

platform::SpritePtr Painter::Kept(const std::string& key, int width, int height, const std::string& name,
                                  std::function<void(Painter&)> paint) {
  auto& kept = platform::Engine::Current().Get<PaintedPieces>().kept;
  // The key alone decides: on a hit, the size, name and `paint` of this call are ignored.
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  // Clamped before the texture is made, so its declared size matches the one the Painter will
  // have.
  width = std::max(1, width);
  height = std::max(1, height);
  auto texture = platform::Texture::Deferred(
      width, height,
      [width, height, name, paint = std::move(paint)] {
        // Runs after Kept has returned, so the lambda owns copies of all it uses.
        Painter painter(width, height);
        paint(painter);
        return painter.ToTexture(name);
      },
      name);
  auto sprite = platform::Sprite::Create(std::move(texture));
  if (sprite) sprite->name = name;
  kept.emplace(key, sprite);
  return sprite;
}

}  // namespace qv
