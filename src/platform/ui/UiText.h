#pragma once
// A text on a canvas: UTF-8, font (by resource path, see RenderText.h), size in canvas units, colour,
// alignment in its rectangle, line wrap and rich-text tags. The drawn image is kept until something that
// changes it changes.

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/RenderText.h"
#include "platform/ui/Ui.h"

namespace qv::platform {

class Text : public Graphic {
 public:
  Text();
  Text(const Text& other);
  ~Text() override;

  const std::string& text() const { return text_; }
  // Copied into the text's own string, which keeps its room: setting texts of a like length again and again
  // allocates nothing.
  virtual void SetText(std::string_view text) { text_.assign(text); }
  const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool rich) { richText_ = rich; }

  // Width and height of the text laid out without wrapping (width) or wrapped to the rectangle (height),
  // in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;
  // The lines as laid out at the last draw (for tests and typewriter effects).
  int lineCount() const;

  void Draw(const UiDrawContext& context) override;

 private:
  TextStyle Style(float scale) const;
  struct Cache;
  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool richText_ = true;
  std::unique_ptr<Cache> cache_;
};

}  // namespace qv::platform
