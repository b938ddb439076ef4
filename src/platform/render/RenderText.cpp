/*
 * Turns a string into lines of styled runs and paints them into a texture with SDL_ttf. LayoutText
 * calls Shape, which has ParseRichText cut the tags out and gives each code point an open face and
 * an advance; LayoutText then chooses the line breaks and MakeLine merges neighbouring glyphs into
 * runs. RasterizeText opens the faces again from each run's slot, size and style, so it needs the
 * style the layout was made with. Loaded fonts, open faces, advances and glyph coverage stay
 * cached in function statics for the process.
 */
#include "platform/render/RenderText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/io/Log.h"
#include "platform/render/RenderSdl.h"
#include "platform/scene/Application.h"

namespace qv::platform {

namespace {

namespace fs = std::filesystem;

// Must equal the family name stored in the font file letter for letter, because FaceIndexOf
// compares it with what SDL_ttf reports.
constexpr const char* kJapaneseFamily = "Noto Sans CJK JP";
constexpr const char* kLatinFamily = "DejaVu Sans";

const std::vector<std::string>& CjkFiles() {
  static const std::vector<std::string> files = {
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc",
  };
  return files;
}
const std::vector<std::string>& LatinFiles() {
  static const std::vector<std::string> files = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  return files;
}

// The game's font names and the face each stands for.
const std::map<std::string, std::string>& FamilyOfName() {
  static const std::map<std::string, std::string> names = {
      {"TT_Budo-L", kJapaneseFamily},
      {"calibri", kLatinFamily},
      {"CangErJinKai01-9128-W03-4", "Noto Sans CJK TC"},
      {"Noto Sans CJK JP", kJapaneseFamily},
      {"Noto Sans CJK SC", "Noto Sans CJK SC"},
      {"Noto Sans CJK TC", "Noto Sans CJK TC"},
      {"DejaVu Sans", kLatinFamily},
  };
  return names;
}

// The collection index of a family inside a font file (the CJK file holds JP, KR, SC, TC and HK faces).
int FaceIndexOf(const std::string& file, const std::string& family) {
  static std::map<std::pair<std::string, std::string>, int> cache;
  auto key = std::make_pair(file, family);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  int found = -1;
  // The first index that does not open ends the search, since it lies past the last face of the
  // collection; 12 is only an upper limit.
  for (int i = 0; i < 12 && found < 0; ++i) {
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), 12, i);
    if (!f) break;
    const char* name = TTF_FontFaceFamilyName(f);
    if (name && family == name) found = i;
    TTF_CloseFont(f);
  }
  // A failed search is stored as well, as -1, so the file is not opened again for a family it
  // lacks.
  cache[key] = found;
  return found;
}

// The Latin family takes face 0 of its file without a name check; other families are looked up by
// name in the CJK files, in list order. Returns null when no installed file holds the family, and
// the callers then choose a substitute.
std::shared_ptr<Font> FaceOfFamily(const std::string& resourceName, const std::string& family) {
  const auto& files = family == kLatinFamily ? LatinFiles() : CjkFiles();
  for (const auto& file : files) {
    if (!fs::exists(file)) continue;
    if (family == kLatinFamily) return std::make_shared<Font>(resourceName, file, 0);
    int index = FaceIndexOf(file, family);
    if (index >= 0) return std::make_shared<Font>(resourceName, file, index);
  }
  return nullptr;
}

// Does not return null: with no usable face it gives a Font with an empty file name, so callers
// can dereference the default without a check.
std::shared_ptr<Font> MakeDefault() {
  if (!render::EnsureTtf()) return std::make_shared<Font>("default", "", 0);
  if (auto f = FaceOfFamily("default", kJapaneseFamily)) return f;
  if (auto f = FaceOfFamily("default", kLatinFamily)) return f;
  Log::Warning("no font is installed: texts will not be drawn");
  return std::make_shared<Font>("default", "", 0);
}

struct FontKey {
  std::string file;
  int face, size, style;
  // All four fields take part, because size and style are set on the SDL_ttf handle itself: two
  // sizes of one face need two handles.
  bool operator<(const FontKey& o) const {
    return std::tie(file, face, size, style) < std::tie(o.file, o.face, o.size, o.style);
  }
};

// One face at one size and style, with its metrics and the per-character answers found so far. A
// null font records that opening failed.
struct OpenFont {
  TTF_Font* font = nullptr;
  std::unordered_map<char32_t, int> advances;
  std::unordered_map<char32_t, bool> provided;
  int lineSkip = 0, ascent = 0;
};

// Open faces live for the process; they are closed (and SDL_ttf stopped) at exit.
struct FontCache {
  // A map keeps its elements in place when others are added. Glyphs hold OpenFont pointers while
  // further faces are opened, so a container that moves its elements would leave them dangling.
  std::map<FontKey, OpenFont> fonts;
  ~FontCache() {
    for (auto& [key, open] : fonts)
      if (open.font) TTF_CloseFont(open.font);
    // Comes after the loop because the fonts must be closed while SDL_ttf is still running.
    if (TTF_WasInit()) TTF_Quit();
  }
};

// Returns the cached face for this size and style, opening it on first use, or null for an
// unavailable font, a size of zero or less, or a file that does not open. The cache keeps
// ownership, so callers must not close the font.
OpenFont* Open(const Font& font, int size, int style) {
  static FontCache cache;
  auto& fonts = cache.fonts;
  if (!font.Available() || size <= 0) return nullptr;
  FontKey key{font.File(), font.FaceIndex(), size, style};
  auto it = fonts.find(key);
  if (it == fonts.end()) {
    OpenFont open;
    open.font = TTF_OpenFontIndex(font.File().c_str(), size, font.FaceIndex());
    if (!open.font) {
      Log::Warning("font {} could not be opened: {}", font.File(), TTF_GetError());
    } else {
      TTF_SetFontStyle(open.font, style);
      open.lineSkip = TTF_FontLineSkip(open.font);
      open.ascent = TTF_FontAscent(open.font);
    }
    // Stored even when opening failed, so the warning appears once per key and the file is not
    // tried again for every text.
    it = fonts.emplace(key, std::move(open)).first;
  }
  return it->second.font ? &it->second : nullptr;
}

// Pen movement in pixels for one character, cached per open face. A character whose metrics cannot
// be read counts as zero wide and is cached that way.
int Advance(OpenFont& f, char32_t cp) {
  if (auto it = f.advances.find(cp); it != f.advances.end()) return it->second;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(f.font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  f.advances[cp] = advance;
  return advance;
}

bool Provides(OpenFont& f, char32_t cp) {
  if (auto it = f.provided.find(cp); it != f.provided.end()) return it->second;
  bool has = TTF_GlyphIsProvided32(f.font, static_cast<Uint32>(cp)) != 0;
  f.provided[cp] = has;
  return has;
}

// Reads one UTF-8 code point at byte i and moves i past it; i must be inside the string. A bad
// lead byte, a cut-off sequence or a wrong continuation byte gives U+FFFD and moves on by one byte
// only, so decoding picks up again at the next valid character and callers' loops always advance.
char32_t Decode(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return 0xFFFD;
  }
  if (extra == 0) return s[i++] & 0x7F;
  // The mask keeps the payload bits of the lead byte. For E3 81 82, extra is 2 and the mask 0x0F,
  // leaving 3; the two following bytes add 1 and 2 in six-bit steps, which gives U+3042.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = byte(i + static_cast<std::size_t>(k));
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Characters beside which LayoutText may break a line without a space: CJK ideographs, kana,
// Hangul syllables and full-width forms.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}
// Characters a line should not start with, and ones it should not end with.
bool NoLineStart(char32_t c) {
  static const std::u32string chars = U"、。，．！？）」』】〕〉》ー・：；,.!?)]}ぁぃぅぇぉっゃゅょァィゥェォッャュョ…";
  return chars.find(c) != std::u32string::npos;
}
bool NoLineEnd(char32_t c) {
  static const std::u32string chars = U"（「『【〔〈《([{";
  return chars.find(c) != std::u32string::npos;
}

// One code point on its way from Shape to MakeLine. Slot 0 means the style's own font and 1 the
// default font as fallback; font is null when no face could be opened.
struct Glyph {
  char32_t cp;
  std::size_t start, length;  // bytes in the source text
  int slot, style, size;
  bool hasColor;
  Color color;
  float advance;
  OpenFont* font;
};

// Accepts six digits (RGB, alpha stays 255) or eight (RGBA), without the leading #. "FF8000" gives
// 255, 128, 0, 255, so about (1, 0.5, 0, 1). On failure out is left untouched.
bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t k = 0; k < hex.size() / 2; ++k) {
    unsigned b = 0;
    for (int d = 0; d < 2; ++d) {
      char ch = hex[k * 2 + static_cast<std::size_t>(d)];
      int n = ch >= '0' && ch <= '9'   ? ch - '0'
              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                       : -1;
      if (n < 0) return false;
      b = b * 16 + static_cast<unsigned>(n);
    }
    v[k] = b;
  }
  out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
  return true;
}

// Names are matched exactly, in lower case and without quotes; a value starting with # goes to the
// hex parser. When this returns false, ParseRichText leaves the tag in the text.
bool ParseColorName(std::string_view value, Color& out) {
  static const std::map<std::string, Color, std::less<>> names = {
      {"white", Color::White()},    {"black", Color::Black()}, {"red", Color::Red()},
      {"green", Color(0, 0.5f, 0)}, {"blue", Color::Blue()},   {"yellow", Color(1, 0.92f, 0.016f)},
      {"grey", Color::Gray()},      {"gray", Color::Gray()},   {"orange", Color(1, 0.647f, 0)},
      {"lime", Color::Green()},     {"clear", Color::Clear()}};
  if (!value.empty() && value[0] == '#') return ParseHexColor(value.substr(1), out);
  if (auto it = names.find(value); it != names.end()) {
    out = it->second;
    return true;
  }
  return false;
}

// A stretch of text between tags with the attributes in force there. The offsets refer to the
// source string with its tags, so Shape can decode straight from it.
struct Span {
  std::size_t start, end;  // bytes of plain text
  bool hasColor = false;
  Color color;
  int style = 0;
  int size = 0;
};

// Splits rich text into spans of plain text with their attributes. Unknown or malformed tags stay text.
std::vector<Span> ParseRichText(std::string_view text, bool rich, int baseSize, int baseStyle, bool& anyColor) {
  std::vector<Span> spans;
  struct Attr {
    bool hasColor;
    Color color;
    int style, size;
  };
  std::vector<Attr> colorStack, sizeStack;
  // Bold and italic are counters, so nested tags need as many closing tags; a surplus closing tag
  // is dropped and the count stays at 0.
  int bold = 0, italic = 0;
  Attr cur{false, {}, baseStyle, baseSize};
  std::size_t runStart = 0;
  // Must run before a tag changes any attribute, so that the text before the tag keeps the old
  // ones. In "<b>hi</b>" the flush at byte 5 emits bytes 3 to 5 as bold, and runStart then moves
  // to 9, past the closing tag. Empty stretches emit nothing.
  auto flush = [&](std::size_t end) {
    if (end > runStart) {
      int style = baseStyle | (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
      spans.push_back(Span{runStart, end, cur.hasColor, cur.color, style, cur.size});
    }
  };
  std::size_t i = 0;
  while (rich && i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    auto close = text.find('>', i);
    // Without another > no tag can follow, so the rest of the text is emitted as it stands by the
    // flush after the loop.
    if (close == std::string_view::npos) break;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    bool known = true;
    if (tag == "b") {
      flush(i), ++bold;
    } else if (tag == "/b") {
      flush(i), bold = std::max(0, bold - 1);
    } else if (tag == "i") {
      flush(i), ++italic;
    } else if (tag == "/i") {
      flush(i), italic = std::max(0, italic - 1);
    } else if (tag.starts_with("color=")) {
      Color c;
      if (ParseColorName(tag.substr(6), c)) {
        flush(i);
        colorStack.push_back(cur);
        cur.hasColor = true;
        cur.color = c;
        anyColor = true;
      } else {
        known = false;
      }
    } else if (tag == "/color") {
      flush(i);
      if (!colorStack.empty()) {
        // Only the colour is taken from the saved state. Restoring all of it would undo a size tag
        // opened inside the colour tag and still open.
        cur.hasColor = colorStack.back().hasColor;
        cur.color = colorStack.back().color;
        colorStack.pop_back();
      }
    } else if (tag.starts_with("size=")) {
      int n = 0;
      bool ok = tag.size() > 5;
      for (char ch : tag.substr(5)) ok = ok && ch >= '0' && ch <= '9', n = n * 10 + (ch - '0');
      if (ok && n > 0 && n < 1000) {
        flush(i);
        sizeStack.push_back(cur);
        cur.size = n;
      } else {
        known = false;
      }
    } else if (tag == "/size") {
      flush(i);
      if (!sizeStack.empty()) cur.size = sizeStack.back().size, sizeStack.pop_back();
    } else {
      known = false;
    }
    if (known) {
      i = close + 1;
      runStart = i;
    } else {
      // Steps over the < alone, not the whole would-be tag, so a real tag that starts before the
      // next > is still found.
      ++i;
    }
  }
  if (!rich) runStart = 0;
  flush(text.size());
  return spans;
}

// Gives one glyph per code point in text order, newlines included, because LayoutText breaks on
// them. Returns nothing when SDL_ttf cannot start.
std::vector<Glyph> Shape(std::string_view text, const TextStyle& style, bool& anyColor) {
  auto font = style.font ? style.font : Font::Default();
  auto fallback = Font::Default();
  int baseStyle =
      (style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic ? TTF_STYLE_BOLD : 0) |
      (style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic ? TTF_STYLE_ITALIC : 0);
  std::vector<Glyph> glyphs;
  if (!render::EnsureTtf()) return glyphs;
  for (const auto& span : ParseRichText(text, style.richText, style.pixelSize, baseStyle, anyColor)) {
    OpenFont* primary = Open(*font, span.size, span.style);
    OpenFont* second = fallback.get() != font.get() ? Open(*fallback, span.size, span.style) : nullptr;
    std::size_t i = span.start;
    while (i < span.end) {
      std::size_t start = i;
      char32_t cp = Decode(text, i);
      if (i > span.end) i = span.end;
      int slot = 0;
      OpenFont* f = primary;
      // The fallback is chosen character by character, and only when it has the glyph the primary
      // face lacks. If neither has it, the character stays with the primary face.
      if (cp != '\n' && primary && second && !Provides(*primary, cp) && Provides(*second, cp)) slot = 1, f = second;
      if (!f) f = second;
      float advance = (f && cp != '\n') ? static_cast<float>(Advance(*f, cp)) : 0.0f;
      glyphs.push_back(Glyph{cp, start, i - start, slot, span.style, span.size, span.hasColor, span.color, advance, f});
    }
  }
  return glyphs;
}

// Builds the line for glyphs from up to, but not including, to. Trailing spaces stay in the run
// texts and are left out of the width only, so they do not shift centred or right-aligned lines.
TextLine MakeLine(std::string_view text, const std::vector<Glyph>& g, std::size_t from, std::size_t to,
                  const TextStyle& style) {
  TextLine line;
  // Trailing spaces take no room at a line's end.
  std::size_t visibleEnd = to;
  while (visibleEnd > from && (g[visibleEnd - 1].cp == ' ' || g[visibleEnd - 1].cp == '\n')) --visibleEnd;
  float x = 0;
  int lineSkip = 0, ascent = 0;
  for (std::size_t k = from; k < to; ++k) {
    const Glyph& gl = g[k];
    // Runs before the newline check, so a line holding just a newline still gets its height from
    // that glyph's face. The largest face on the line decides.
    if (gl.font) lineSkip = std::max(lineSkip, gl.font->lineSkip), ascent = std::max(ascent, gl.font->ascent);
    if (gl.cp == '\n') continue;
    // A run is painted by a single SDL_ttf call with one face and one colour, so any difference in
    // these starts a new run, placed at the current pen position.
    bool same = !line.runs.empty() && line.runs.back().fontSlot == gl.slot && line.runs.back().style == gl.style &&
                line.runs.back().size == gl.size && line.runs.back().hasColor == gl.hasColor &&
                (!gl.hasColor || line.runs.back().color == gl.color);
    if (!same) line.runs.push_back(TextRun{{}, x, 0, gl.slot, gl.style, gl.size, gl.hasColor, gl.color});
    line.runs.back().text.append(text.substr(gl.start, gl.length));
    line.runs.back().width += gl.advance;
    x += gl.advance;
    if (k + 1 == visibleEnd) line.width = x;
  }
  // No glyph brought a face, as with empty text or the blank line after a final newline; the
  // style's own font then gives the height, so the line still takes up room.
  if (lineSkip == 0) {
    auto font = style.font ? style.font : Font::Default();
    if (OpenFont* f = Open(*font, style.pixelSize, 0)) lineSkip = f->lineSkip, ascent = f->ascent;
  }
  line.height = static_cast<float>(lineSkip) * style.lineSpacing;
  line.ascent = static_cast<float>(ascent);
  return line;
}

}  // namespace

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = MakeDefault();
  return font;
}

// Tries a file under assets/Fonts, then the table of known names, then the default face under the
// requested name. "Fonts/calibri" is looked up as "calibri" and, without such a file, becomes
// DejaVu Sans. The result is not null and is cached by the full path, substitutes included.
std::shared_ptr<Font> Font::Load(const std::string& resourcePath) {
  static std::map<std::string, std::shared_ptr<Font>> cache;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::string name = resourcePath;
  if (name.starts_with("Fonts/")) name = name.substr(6);
  std::shared_ptr<Font> font;
  for (auto* ext : {".ttf", ".otf", ".ttc"}) {
    auto file = Application::ResourceRoot() / "assets" / "Fonts" / (name + ext);
    if (!font && fs::exists(file)) font = std::make_shared<Font>(resourcePath, file.string(), 0);
  }
  if (!font && render::EnsureTtf()) {
    auto known = FamilyOfName().find(name);
    if (known != FamilyOfName().end()) font = FaceOfFamily(resourcePath, known->second);
    // Also reached when the name is in the table but no installed file holds its family.
    if (!font) {
      Log::Warning("font {} is not known; the default face is used", resourcePath);
      auto d = Font::Default();
      font = std::make_shared<Font>(resourcePath, d->File(), d->FaceIndex());
    }
  }
  if (!font) font = std::make_shared<Font>(resourcePath, "", 0);
  cache[resourcePath] = font;
  return font;
}

// Breaks greedily: glyphs are added until one no longer fits, then the line is cut at the last
// allowed place. A maxWidth or maxHeight of 0 or less means no limit in that direction.
TextLayout LayoutText(std::string_view text, const TextStyle& style, float maxWidth, float maxHeight) {
  TextLayout layout;
  auto glyphs = Shape(text, style, layout.anyColorTag);
  bool wrap = style.horizontalOverflow == HorizontalWrapMode::Wrap && maxWidth > 0;
  std::size_t lineStart = 0, lastBreak = 0;
  float width = 0;
  auto emit = [&](std::size_t end) {
    layout.lines.push_back(MakeLine(text, glyphs, lineStart, end, style));
    lineStart = end;
    lastBreak = end;
    width = 0;
    for (std::size_t k = lineStart; k < glyphs.size() && k < end; ++k) width += glyphs[k].advance;
  };
  for (std::size_t k = 0; k < glyphs.size(); ++k) {
    const Glyph& g = glyphs[k];
    if (g.cp == '\n') {
      emit(k + 1);
      continue;
    }
    if (k > lineStart) {
      char32_t prev = glyphs[k - 1].cp;
      // A break before glyph k is allowed after a run of spaces, or next to a wide character
      // unless the pair would start or end a line with forbidden punctuation.
      bool breakable = (prev == ' ' && g.cp != ' ') ||
                       ((IsWide(g.cp) || IsWide(prev)) && g.cp != ' ' && !NoLineStart(g.cp) && !NoLineEnd(prev));
      if (breakable) lastBreak = k;
    }
    // Spaces do not cause a wrap, and the first glyph of a line is accepted even if it is wider
    // than the box, so each line holds at least one glyph. The small tolerance keeps a line that
    // fits exactly from wrapping through rounding.
    if (wrap && g.cp != ' ' && k > lineStart && width + g.advance > maxWidth + 0.01f) {
      // Without an allowed place the word is cut before glyph k. With advances of 10 and maxWidth
      // 50, "abc defg" overflows at e; the break lies before d, the first line is "abc " with
      // width 30, and d carries its 10 over to the next line.
      std::size_t at = lastBreak > lineStart ? lastBreak : k;
      layout.lines.push_back(MakeLine(text, glyphs, lineStart, at, style));
      lineStart = at;
      lastBreak = at;
      width = 0;
      for (std::size_t j = at; j < k; ++j) width += glyphs[j].advance;
    }
    width += g.advance;
  }
  // Adds what is left after the last break. Empty text still gives one line, and "a\n" gives two,
  // the second blank.
  if (lineStart < glyphs.size() || glyphs.empty() || glyphs.back().cp == '\n')
    layout.lines.push_back(MakeLine(text, glyphs, lineStart, glyphs.size(), style));

  if (maxHeight > 0 && style.verticalOverflow == VerticalWrapMode::Truncate) {
    float h = 0;
    std::size_t keep = 0;
    for (const auto& line : layout.lines) {
      // The first line stays even if it is too tall. With lines of 20 and maxHeight 45, two are
      // kept, as the third would reach 60.
      if (keep > 0 && h + line.height > maxHeight + 0.5f) break;
      h += line.height;
      ++keep;
    }
    layout.lines.resize(keep);
  }
  for (const auto& line : layout.lines) {
    layout.width = std::max(layout.width, line.width);
    layout.height += line.height;
  }
  return layout;
}

// Lays the text out without wrapping; newlines still split it, so the result is the width of the
// widest line.
float PreferredTextWidth(std::string_view text, const TextStyle& style) {
  TextStyle oneLine = style;
  oneLine.horizontalOverflow = HorizontalWrapMode::Overflow;
  oneLine.verticalOverflow = VerticalWrapMode::Overflow;
  return LayoutText(text, oneLine, 0, 0).width;
}

// The size is rounded up and at least 1 by 1, so empty text also gives a texture. Returns null
// when the surface cannot be created.
std::shared_ptr<Texture> RasterizeText(const TextLayout& layout, const TextStyle& style, Color baseColor) {
  int w = std::max(1, static_cast<int>(std::ceil(layout.width)));
  int h = std::max(1, static_cast<int>(std::ceil(layout.height)));
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!target) return nullptr;
  SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 0, 0, 0, 0));
  auto font = style.font ? style.font : Font::Default();
  auto fallback = Font::Default();
  // Relies on the alignment values running left, centre, right within each group of three.
  int column = static_cast<int>(style.alignment) % 3;
  float y = 0;
  for (const auto& line : layout.lines) {
    float offset = column == 0   ? 0
                   : column == 1 ? std::floor((layout.width - line.width) / 2)
                                 : layout.width - line.width;
    for (const auto& run : line.runs) {
      OpenFont* f = Open(run.fontSlot == 0 ? *font : *fallback, run.size, run.style);
      if (!f || run.text.empty()) continue;
      Color c = run.hasColor ? run.color : baseColor;
      SDL_Color fg{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f->font, run.text.c_str(), fg);
      if (!glyphs) continue;
      // Copies the pixels with their alpha. Blending them onto the transparent black target would
      // darken the soft edges of the letters.
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
      // Lowers smaller faces onto the line's common baseline: at y 40, with a line ascent of 30
      // and a run ascent of 18, the run's top is at 52.
      SDL_Rect dest{static_cast<int>(std::lround(offset + run.x)),
                    static_cast<int>(std::lround(y + line.ascent - static_cast<float>(f->ascent))), glyphs->w,
                    glyphs->h};
      if (fg.a == 0) {
        SDL_FreeSurface(glyphs);
        continue;  // hidden text keeps its place and draws nothing
      }
      SDL_BlitSurface(glyphs, nullptr, target, &dest);
      SDL_FreeSurface(glyphs);
    }
    y += line.height;
  }
  return render::WrapSurface(target, "text");
}

// Counts the bytes that do not continue a sequence, so the three bytes of "aé" count as 2.
// Rich-text tags are counted like other characters.
std::size_t CodePointCount(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byte offset at which code point n, counted from 0, starts; for "aé", 1 gives 1. An n past the
// end gives the text's size, so the result can serve as a prefix length.
std::size_t CodePointOffset(std::string_view text, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (count == n) return i;
      ++count;
    }
  }
  return text.size();
}

// Lists, in text order and with repeats, the characters that neither the font nor the default
// covers; control characters are skipped. The result is also empty when SDL_ttf cannot start, so
// empty alone does not prove coverage.
std::u32string MissingGlyphs(std::string_view text, const std::shared_ptr<Font>& font) {
  std::u32string missing;
  if (!render::EnsureTtf()) return missing;
  auto face = font ? font : Font::Default();
  auto fallback = Font::Default();
  OpenFont* primary = Open(*face, 16, 0);
  OpenFont* second = fallback.get() != face.get() ? Open(*fallback, 16, 0) : nullptr;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = Decode(text, i);
    if (cp < 0x20 || cp == 0x7F) continue;
    bool drawn = (primary && Provides(*primary, cp)) || (second && Provides(*second, cp));
    if (!drawn) missing.push_back(cp);
  }
  return missing;
}

}  // namespace qv::platform
