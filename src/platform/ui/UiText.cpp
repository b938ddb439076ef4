/*
 * Lays a text out in output pixels, rasterises it into a texture and draws that as one quad. Draw
 * compares the present settings with those stored in the cache and makes the image again only when
 * one that affects it differs. The preferred sizes are measured separately at the canvas scale and
 * leave the cache alone.
 */
#include "platform/ui/UiText.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace qv::platform {

// A setting that changes the image must be stored here, compared in Draw and copied there, or the
// old image stays up.
struct Text::Cache {
  // What the image was made from.
  std::string text;
  const Font* font = nullptr;
  int pixelSize = 0, style = 0, alignment = 0, hWrap = 0, vWrap = 0;
  float lineSpacing = 0, maxWidth = 0, maxHeight = 0;
  bool rich = false;
  Color baked;
  // The result.
  std::shared_ptr<Texture> texture;
  float width = 0, height = 0;
  int lines = 0;
  bool colorTags = false;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}
// The copy starts with an empty cache and makes its own image when drawn. Members are listed by
// hand, so a new one must be added here too.
Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      lineSpacing_(other.lineSpacing_),
      richText_(other.richText_),
      cache_(std::make_unique<Cache>()) {}
// Defined here because unique_ptr needs the complete Cache to delete it.
Text::~Text() = default;

TextStyle Text::Style(float scale) const {
  TextStyle style;
  style.font = font_;
  // A font size of 14 at scale 1.5 gives 21 pixels; the result is at least 1.
  style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
  style.fontStyle = fontStyle_;
  style.lineSpacing = lineSpacing_;
  style.richText = richText_;
  style.horizontalOverflow = horizontalOverflow_;
  style.verticalOverflow = verticalOverflow_;
  style.alignment = alignment_;
  return style;
}

float Text::preferredWidth() const {
  Canvas* c = canvas();
  float scale = c ? c->scaleFactor() : 1;
  return PreferredTextWidth(text_, Style(scale)) / scale;
}

float Text::preferredHeight() const {
  Canvas* c = canvas();
  float scale = c ? c->scaleFactor() : 1;
  RectTransform* rt = rectTransform();
  TextStyle style = Style(scale);
  // Keeps lines from being cut off, so the full height is measured.
  style.verticalOverflow = VerticalWrapMode::Overflow;
  float width = rt ? rt->rect().width * scale : 0;
  return LayoutText(text_, style, width, 0).height / scale;
}

int Text::lineCount() const { return cache_->lines; }

void Text::Draw(const UiDrawContext& context) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  Rect r = rt->rect();
  float scale = context.scale > 0 ? context.scale : 1;
  TextStyle style = Style(scale);
  float maxWidth = r.width * scale, maxHeight = r.height * scale;
  Cache& c = *cache_;
  // The colour counts only when colour tags are present: a plain image is white and tinted at draw
  // time, so changing its colour doesn't rasterise again.
  bool same = c.texture && c.text == text_ && c.font == font_.get() && c.pixelSize == style.pixelSize &&
              c.style == static_cast<int>(fontStyle_) && c.alignment == static_cast<int>(alignment_) &&
              c.hWrap == static_cast<int>(horizontalOverflow_) && c.vWrap == static_cast<int>(verticalOverflow_) &&
              c.lineSpacing == lineSpacing_ && c.maxWidth == maxWidth && c.maxHeight == maxHeight &&
              c.rich == richText_ && (!c.colorTags || c.baked == color());
  if (!same) {
    auto layout = LayoutText(text_, style, maxWidth, maxHeight);
    c.text = text_;
    c.font = font_.get();
    c.pixelSize = style.pixelSize;
    c.style = static_cast<int>(fontStyle_);
    c.alignment = static_cast<int>(alignment_);
    c.hWrap = static_cast<int>(horizontalOverflow_);
    c.vWrap = static_cast<int>(verticalOverflow_);
    c.lineSpacing = lineSpacing_;
    c.maxWidth = maxWidth;
    c.maxHeight = maxHeight;
    c.rich = richText_;
    c.colorTags = layout.anyColorTag;
    c.baked = color();
    c.lines = static_cast<int>(layout.lines.size());
    // Tagged runs keep their own colours, so such a text is drawn in its colours and only tinted after.
    c.texture = RasterizeText(layout, style, c.colorTags ? color() : Color::White());
    c.width = c.texture ? static_cast<float>(c.texture->Width()) : 0;
    c.height = c.texture ? static_cast<float>(c.texture->Height()) : 0;
  }
  if (!c.texture || (c.width <= 1 && c.height <= 1)) return;
  float w = c.width / scale, h = c.height / scale;
  // The anchors run in rows of three from the upper left: 5 gives column 2 and row 1, so right and
  // middle.
  int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
  float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
  float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
  // Snap to whole output pixels so glyphs stay crisp.
  Vector2 px = context.ToPixels(*rt, Vector2(x, y + h));
  // px is the top left corner. At 10.3 pixels and scale 2, dx is -0.15 units; dy is subtracted
  // because pixel y runs down.
  float dx = (std::round(px.x) - px.x) / scale, dy = (std::round(px.y) - px.y) / scale;
  // A tagged image already has color() baked in, so only tintColor() is applied.
  Color tint = (c.colorTags ? Color(1, 1, 1, 1) : color()) * tintColor();
  context.DrawQuad(*rt, Rect{x + dx, y - dy, w, h}, c.texture.get(), Rect{0, 0, c.width, c.height}, tint);
}

}  // namespace qv::platform
