#pragma once
// An image on a canvas: a sprite (or a plain colour without one) over its rectangle, with the fill modes
// used for gauges (horizontal, vertical and radial, by amount from an origin). Sliced, a sprite with a border
// keeps its corners and edges at their size (frames, buttons).

#include "platform/render/Sprite.h"
#include "platform/ui/Ui.h"

namespace qv::platform {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Origins by method: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90 BottomLeft 0,
  // TopLeft 1, TopRight 2, BottomRight 3; radial 180 Bottom 0, Left 1, Top 2, Right 3; radial 360 Bottom 0,
  // Right 1, Top 2, Left 3.

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  // Sizes the rect transform to the sprite's pixel size.
  void SetNativeSize();

  void Draw(const UiDrawContext& context) override;

 private:
  void DrawRadial(const UiDrawContext& context, const RectTransform& rt, const Rect& r, Color color) const;
  // Nine parts: the corners at their pixel size (one canvas unit a pixel), the edges stretched along one axis,
  // the middle along both. A rectangle smaller than its borders shrinks them in proportion.
  static void DrawSliced(const UiDrawContext& context, const RectTransform& rt, const Rect& r, const Sprite& sprite,
                         Color color);
  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace qv::platform
