/*
 * Draws a sprite or a flat colour into the rectangle of its transform. Draw settles the sprite,
 * colour and aspect-corrected rectangle, then takes one path: up to nine quads for a bordered
 * sprite, a plain quad with an optional blended texture over it, a cropped quad for linear fills,
 * or a fan of triangles for radial ones. Local space has y up while texture rows run down, so
 * vertical source coordinates are flipped along the way.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/AnimatedLook.h"
#include "platform/scene/GameObject.h"

namespace qv::platform {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  rt->SetSizeWithCurrentAnchors(Axis::Horizontal, sprite_->rect.width);
  rt->SetSizeWithCurrentAnchors(Axis::Vertical, sprite_->rect.height);
}

void Image::Draw(const UiDrawContext& context) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color c = color() * tintColor();
  // An animator's sprite track on this object swaps the drawn sprite.
  const SpritePtr& sprite = context.look && context.look->sprite ? context.look->sprite : sprite_;
  const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  Rect source = sprite ? sprite->rect : Rect{};
  // Shrinks the rectangle to the sprite's proportions and shares out the spare space by the pivot.
  // A 100 x 100 sprite in a 300 x 100 rectangle gets a width of 100, and a pivot x of 0.5 shifts
  // it by half of the spare 200. The height checks prevent a division by zero.
  if (preserveAspect_ && sprite && sprite->rect.height > 0 && r.height > 0) {
    float spriteAspect = sprite->rect.width / sprite->rect.height, aspect = r.width / r.height;
    if (aspect > spriteAspect) {
      float w = r.height * spriteAspect;
      r.x += (r.width - w) * rt->pivot().x;
      r.width = w;
    } else {
      float h = r.width / spriteAspect;
      r.y += (r.height - h) * rt->pivot().y;
      r.height = h;
    }
  }
  // A sliced image without a texture or border falls through to the plain quad.
  if (type_ == Type::Sliced && sprite && texture && sprite->border.Any()) {
    DrawSliced(context, *rt, r, *sprite, c);
    return;
  }
  if (type_ != Type::Filled) {
    context.DrawQuad(*rt, r, texture, source, c);
    const Material* m = material().get();
    // The second texture is drawn whole over the first, with its alpha scaled by the blend: alpha
    // 0.8 at a blend of 0.25 gives 0.2.
    if (m && m->shader() && m->shader()->blendsTextures()) {
      float blend = Mathf::Clamp01(m->GetFloat("_TexLerp"));
      auto sub = m->GetTexture("_SubTex");
      Color over = c;
      over.a *= blend;
      if (sub && blend > 0)
        context.DrawQuad(*rt, r, sub.get(),
                         Rect{0, 0, static_cast<float>(sub->Width()), static_cast<float>(sub->Height())}, over);
    }
    return;
  }
  if (fillAmount_ <= 0) return;
  if (fillMethod_ == FillMethod::Horizontal) {
    // Rectangle and source are cropped by the same share, so the picture is uncovered rather than
    // squeezed. At 0.25, a 200 wide rectangle with a 64 pixel wide source draws 50 units from 16
    // pixels. Origin 1 keeps the right end of both.
    float a = fillAmount_;
    Rect part = r, src = source;
    part.width = r.width * a;
    src.width = source.width * a;
    if (fillOrigin_ == 1) part.x = r.xMax() - part.width, src.x = source.xMax() - src.width;
    context.DrawQuad(*rt, part, texture, src, c);
  } else if (fillMethod_ == FillMethod::Vertical) {
    float a = fillAmount_;
    Rect part = r, src = source;
    part.height = r.height * a;
    src.height = source.height * a;
    if (fillOrigin_ == 1)
      part.y = r.yMax() - part.height;  // from the top: the sprite's top part (texture rows from the top)
    else
      src.y = source.yMax() - src.height;
    context.DrawQuad(*rt, part, texture, src, c);
  } else {
    DrawRadial(context, *rt, r, c);
  }
}

void Image::DrawSliced(const UiDrawContext& context, const RectTransform& rt, const Rect& r, const Sprite& sprite,
                       Color color) {
  const Sprite::Border& b = sprite.border;
  const Rect& src = sprite.rect;
  // Shrink the borders in proportion when the rectangle is smaller than they are.
  const float sx = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1;
  // For example, borders of 20 and 20 in a height of 30 scale by 30 / 40 = 0.75 to 15 each,
  // leaving no middle row.
  const float sy = b.bottom + b.top > r.height && b.bottom + b.top > 0 ? r.height / (b.bottom + b.top) : 1;
  // Columns and rows of the output (local space, y up) and of the source (texture pixels, y down).
  const float xs[4] = {r.x, r.x + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
  const float ys[4] = {r.y, r.y + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
  // Source borders are not scaled, so a shrunken corner still shows its whole artwork.
  const float us[4] = {src.x, src.x + b.left, src.xMax() - b.right, src.xMax()};
  // Runs from the largest y to the smallest to match ys, which is why vs[row + 1] is the top of a
  // source cell below.
  const float vs[4] = {src.yMax(), src.yMax() - b.bottom, src.y + b.top, src.y};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      const Rect from{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
      // Skips cells with no area, such as those of a missing border or a collapsed middle.
      if (part.width <= 0 || part.height <= 0 || from.width <= 0 || from.height <= 0) continue;
      context.DrawQuad(rt, part, sprite.texture.get(), from, color);
    }
}

// Works in unit coordinates, (0, 0) bottom left to (1, 1) top right, and converts them only in
// vertex. Angles therefore belong to the unit square: half of a Radial90 fill ends at the opposite
// corner even in a wide rectangle.
void Image::DrawRadial(const UiDrawContext& context, const RectTransform& rt, const Rect& r, Color color) const {
  constexpr float pi = Mathf::PI;
  Vector2 center;
  float start = 0, total = 2 * pi;
  // Keeps the table index within 0 to 3 for any origin that was set.
  int o = fillOrigin_ & 3;
  switch (fillMethod_) {
    case FillMethod::Radial90: {
      static const Vector2 centers[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const float starts[4] = {pi / 2, 0, -pi / 2, pi};
      center = centers[o], start = starts[o], total = pi / 2;
      break;
    }
    case FillMethod::Radial180: {
      static const Vector2 centers[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static const float starts[4] = {pi, pi / 2, 0, -pi / 2};
      center = centers[o], start = starts[o], total = pi;
      break;
    }
    default: {
      static const float starts[4] = {-pi / 2, 0, pi / 2, pi};
      center = {0.5f, 0.5f}, start = starts[o], total = 2 * pi;
      break;
    }
  }
  float span = total * fillAmount_;
  // Clockwise turns from the start; counter-clockwise fills from the other end of the sweep.
  float from = fillClockwise_ ? start : start - total;
  // Radial90 at origin 0 and amount 0.5 sweeps from pi/2 down to pi/4 clockwise, or from 0 up to
  // pi/4 the other way.
  float dir = fillClockwise_ ? -1.0f : 1.0f;
  if (!fillClockwise_) from = start - total, dir = 1;
  std::vector<float> angles;
  // A full circle gets 64 steps; small fills get at least two.
  int steps = std::max(2, static_cast<int>(std::ceil(span / (pi / 32))));
  for (int i = 0; i <= steps; ++i)
    angles.push_back(from + dir * span * static_cast<float>(i) / static_cast<float>(steps));
  // Follows the ray at angle a from the centre to the nearest side of the unit square. From (0.5,
  // 0.5) at angle 0, t is 0.5 and the point is (1, 0.5). The 1e-6 limits avoid dividing by almost
  // zero.
  auto boundary = [&](float a) {
    Vector2 d(std::cos(a), std::sin(a));
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - center.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -center.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - center.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -center.y / d.y);
    if (t > 1e8f) t = 0;
    return center + d * t;
  };
  const SpritePtr& sprite = context.look && context.look->sprite ? context.look->sprite : sprite_;
  const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  Rect src = sprite ? sprite->rect : Rect{};
  float tw = texture ? static_cast<float>(texture->Width()) : 1,
        th = texture ? static_cast<float>(texture->Height()) : 1;
  auto vertex = [&](Vector2 uv) {
    Vector2 pos(r.x + uv.x * r.width, r.y + uv.y * r.height);
    Vector2 tex((src.x + uv.x * src.width) / tw, (src.y + (1 - uv.y) * src.height) / th);
    return Vertex{pos, color, tex};
  };
  // Sample the sweep and also each corner it passes, so the filled shape keeps the rectangle's corners.
  std::vector<float> all = angles;
  float lo = std::min(angles.front(), angles.back()), hi = std::max(angles.front(), angles.back());
  // atan2 gives angles from -pi to pi, but a sweep can leave that range, so whole turns are added.
  // A full clockwise turn from -pi/2 reaches -5pi/2, and the corner at pi/4 is found there as
  // -7pi/4.
  for (int k = -8; k <= 8; ++k) {
    for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
      Vector2 d = corner - center;
      // A corner that is itself the centre, as in Radial90, has no direction.
      if (d.SqrMagnitude() < 1e-9f) continue;
      float a = std::atan2(d.y, d.x) + static_cast<float>(k) * 2 * pi;
      if (a > lo && a < hi) all.push_back(a);
    }
  }
  // Puts the added corners in their place and gives both fill directions the same triangle
  // winding.
  std::sort(all.begin(), all.end());
  std::vector<Vertex> tris;
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    tris.push_back(vertex(center));
    tris.push_back(vertex(boundary(all[i])));
    tris.push_back(vertex(boundary(all[i + 1])));
  }
  context.DrawTriangles(rt, texture, tris);
}

}  // namespace qv::platform
