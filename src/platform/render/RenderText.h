#pragma once
// Fonts and text layout. Font resources are addressed by path ("Fonts/<name>"): a file of that name under
// assets/Fonts wins; otherwise the game's font names map to the system faces (Noto Sans CJK for Japanese
// and both Chinese scripts, DejaVu Sans as the Latin face). Characters a face lacks are drawn with the
// Japanese CJK face. Texts are UTF-8; rich text understands <color=#rrggbb[aa]>, <b>, <i> and <size=n>.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Sprite.h"

namespace qv::platform {

class Font {
 public:
  // The font of a resource path such as "Fonts/TT_Budo-L". Never null: an unknown name gets the default
  // face, with one warning per name.
  static std::shared_ptr<Font> Load(const std::string& resourcePath);
  // Noto Sans CJK JP (or the Latin face when no CJK font is installed).
  static std::shared_ptr<Font> Default();

  const std::string& Name() const { return name_; }
  const std::string& File() const { return file_; }
  int FaceIndex() const { return faceIndex_; }
  bool Available() const { return !file_.empty(); }

  Font(std::string name, std::string file, int faceIndex)
      : name_(std::move(name)), file_(std::move(file)), faceIndex_(faceIndex) {}

 private:
  std::string name_, file_;
  int faceIndex_ = 0;
};

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextStyle {
  std::shared_ptr<Font> font;  // empty: the default face
  int pixelSize = 14;          // font size in output pixels
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  bool richText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// One laid-out line: UTF-8 pieces with their pixel x, font and colour.
struct TextRun {
  std::string text;
  float x = 0;
  float width = 0;
  int fontSlot = 0;       // 0 the text's face, 1 the fallback face
  int style = 0;          // TTF style bits
  int size = 0;           // pixel size
  bool hasColor = false;  // coloured by a rich-text tag
  Color color;
};
struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;  // line advance
  float ascent = 0;
};
struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;   // widest line
  float height = 0;  // all lines
  bool anyColorTag = false;
};

// Lays text out; maxWidth <= 0 or Overflow means no wrapping; maxHeight > 0 with Truncate drops lines that
// do not fit whole.
TextLayout LayoutText(std::string_view text, const TextStyle& style, float maxWidth, float maxHeight);
// Width in pixels of the text on one line (no wrapping), the widest line when it holds line breaks.
float PreferredTextWidth(std::string_view text, const TextStyle& style);

// Draws the laid-out lines into a transparent image, each line placed by the style's horizontal alignment.
// Runs without a colour tag are drawn in `baseColor`.
std::shared_ptr<Texture> RasterizeText(const TextLayout& layout, const TextStyle& style, Color baseColor);

// The code points of the text (rich-text tags included as written) that neither the font nor the fallback face
// can draw, so they would show as missing-glyph boxes; line breaks and other control characters aside. Empty when
// every character is covered; the whole text when no font can be opened.
std::u32string MissingGlyphs(std::string_view text, const std::shared_ptr<Font>& font);

// Number of code points in UTF-8 text, and the byte offset of code point n (size() when past the end).
std::size_t CodePointCount(std::string_view text);
std::size_t CodePointOffset(std::string_view text, std::size_t n);

}  // namespace qv::platform
