#pragma once
// Where a part of the battle is drawn, in screen pixels (bottom-left origin): a box or the sprites of the field
// through the world camera, or a UI element through its canvas.

#include <algorithm>

#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Render.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Ui.h"

namespace qv::testing {

// A box of the world, `size` across at the scale of `at`, around its position.
inline platform::Rect BoxOnScreen(const platform::Camera& camera, const platform::Transform& at,
                                  platform::Vector2 size) {
  const platform::Vector3 centre = at.position(), scale = at.lossyScale();
  const platform::Vector2 half{size.x * std::abs(scale.x) / 2, size.y * std::abs(scale.y) / 2};
  const platform::Vector3 a = camera.WorldToScreenPoint({centre.x - half.x, centre.y - half.y, 0});
  const platform::Vector3 b = camera.WorldToScreenPoint({centre.x + half.x, centre.y + half.y, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The sprites under an object, together.
inline platform::Rect DrawnOnScreen(const platform::Camera& camera, platform::GameObject& object) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (platform::SpriteRenderer* sprite : object.GetComponentsInChildren<platform::SpriteRenderer>()) {
    const platform::Rect box = BoxOnScreen(camera, sprite->transform(), sprite->size());
    x0 = std::min(x0, box.xMin()), y0 = std::min(y0, box.yMin()), x1 = std::max(x1, box.xMax()),
    y1 = std::max(y1, box.yMax());
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Empty when the element is under no active canvas.
inline platform::Rect DrawnOnScreen(const platform::RectTransform& element) {
  platform::Vector2 corners[4];
  if (!element.GetScreenCorners(corners)) return {};
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

inline bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.xMin() < b.xMax() && b.xMin() < a.xMax() &&
         a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace qv::testing
