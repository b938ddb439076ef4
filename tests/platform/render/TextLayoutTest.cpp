/*
 * Checks how LayoutText cuts a string into lines of runs, and beside it the font lookup and the
 * UTF-8 helpers. The wrapping cases first measure a sample with PreferredTextWidth and build the
 * width limit from it, so they don't depend on the pixel widths of the installed face. A limit of
 * 0 leaves that direction unbounded. LineText joins a line's runs again, so text can be compared
 * however it was split.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderText.h"

namespace qv::platform {
namespace {

std::string LineText(const TextLine& line) {
  std::string s;
  for (const auto& run : line.runs) s += run.text;
  return s;
}

TextStyle Style(int size = 20) {
  TextStyle style;
  style.pixelSize = size;
  return style;
}

TEST(TextLayout, LatinWrapsAtSpacesAndJapaneseBetweenCharacters) {
  ASSERT_TRUE(Font::Default()->Available()) << "no CJK font installed";
  float word = PreferredTextWidth("alpha beta", Style());
  // The limit has room for "alpha beta" and 2 pixels more, so "gamma" must move to a second line.
  auto latin = LayoutText("alpha beta gamma", Style(), word + 2, 0);
  ASSERT_EQ(latin.lines.size(), 2u);
  EXPECT_EQ(LineText(latin.lines[0]), "alpha beta ");
  EXPECT_EQ(LineText(latin.lines[1]), "gamma");
  EXPECT_LE(latin.lines[0].width, word + 2);  // the trailing space takes no room

  float three = PreferredTextWidth("日本語", Style());
  auto japanese = LayoutText("日本語のテキスト", Style(), three + 1, 0);
  // Eight characters at three to a line need at least three lines (3 + 3 + 2); more are allowed.
  ASSERT_GE(japanese.lines.size(), 3u);
  EXPECT_EQ(LineText(japanese.lines[0]), "日本語");
  for (const auto& line : japanese.lines) EXPECT_LE(line.width, three + 1);
}

TEST(TextLayout, ClosingPunctuationDoesNotStartALine) {
  float two = PreferredTextWidth("あい", Style());
  auto layout = LayoutText("あい。うえ", Style(), two + 1, 0);
  ASSERT_GE(layout.lines.size(), 2u);
  // rfind with position 0 can match only at the start, so this asks whether the line begins with
  // the mark. Two characters fit, so a break by width alone would put it there.
  EXPECT_NE(LineText(layout.lines[1]).rfind("。", 0), 0u) << LineText(layout.lines[1]);
}

TEST(TextLayout, NewlinesOverflowAndTruncation) {
  auto layout = LayoutText("one\ntwo\nthree", Style(), 0, 0);
  ASSERT_EQ(layout.lines.size(), 3u);
  float lineHeight = layout.lines[0].height;
  EXPECT_GT(lineHeight, 0);
  // Two lines fit with 1 pixel to spare; the third is dropped whole, not shown in part.
  auto cut = LayoutText("one\ntwo\nthree", Style(), 0, lineHeight * 2 + 1);
  EXPECT_EQ(cut.lines.size(), 2u);
  TextStyle overflow = Style();
  overflow.verticalOverflow = VerticalWrapMode::Overflow;
  // There is height for one line only, yet Overflow keeps all three.
  EXPECT_EQ(LayoutText("one\ntwo\nthree", overflow, 0, lineHeight).lines.size(), 3u);
  TextStyle oneLine = Style();
  oneLine.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(LayoutText("alpha beta gamma", oneLine, 10, 0).lines.size(), 1u);
  // A line too small for even one character still shows one per line.
  EXPECT_EQ(LayoutText("ab", Style(), 1, 0).lines.size(), 2u);
}

TEST(TextLayout, RichTextColoursAndTagsThatAreNotTags) {
  auto layout = LayoutText("ab<color=#ffffff00>cd</color>", Style(), 0, 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_TRUE(layout.anyColorTag);
  // The tag splits the line into "ab" and "cd", and its own characters appear in neither run.
  ASSERT_EQ(layout.lines[0].runs.size(), 2u);
  EXPECT_EQ(layout.lines[0].runs[1].text, "cd");
  EXPECT_TRUE(layout.lines[0].runs[1].hasColor);
  // The last two of the eight hex digits are the alpha, here 00.
  EXPECT_EQ(layout.lines[0].runs[1].color.a, 0);
  // The hidden part keeps its room: the width is that of the plain text.
  EXPECT_NEAR(layout.width, PreferredTextWidth("abcd", Style()), 0.5f);

  // A stray "<" or a tag whose value can't be read must come out as typed, with no character lost.
  for (const char* literal : {"a<b", "<color=nope>x", "1 < 2 > 0", "<size=abc>z"}) {
    auto plain = LayoutText(literal, Style(), 0, 0);
    EXPECT_EQ(LineText(plain.lines[0]), literal);
  }
  TextStyle noRich = Style();
  noRich.richText = false;
  EXPECT_EQ(LineText(LayoutText("<b>x</b>", noRich, 0, 0).lines[0]), "<b>x</b>");
}

TEST(TextLayout, FontNamesMapToInstalledFaces) {
  auto japanese = Font::Load("Fonts/TT_Budo-L");
  auto latin = Font::Load("Fonts/calibri");
  auto traditional = Font::Load("Fonts/CangErJinKai01-9128-W03-4");
  auto simplified = Font::Load("Fonts/Noto Sans CJK SC");
  for (const auto& f : {japanese, latin, traditional, simplified}) EXPECT_TRUE(f->Available()) << f->Name();
  EXPECT_NE(japanese->FaceIndex(), traditional->FaceIndex());
  EXPECT_NE(traditional->FaceIndex(), simplified->FaceIndex());
  EXPECT_EQ(latin->File().find("DejaVu") != std::string::npos, true);
  EXPECT_EQ(Font::Load("Fonts/TT_Budo-L"), japanese);  // loaded once
  // Japanese in the Latin face falls back to the CJK face, so it still has width.
  TextStyle style = Style();
  style.font = latin;
  auto mixed = LayoutText("ab日本", style, 0, 0);
  // The run breaks where the face changes: "ab" stays in the style's font, "日本" goes to slot 1.
  ASSERT_EQ(mixed.lines[0].runs.size(), 2u);
  EXPECT_EQ(mixed.lines[0].runs[1].fontSlot, 1);
  EXPECT_GT(mixed.lines[0].runs[1].width, 20);
  // An unknown name gets the default face instead of nothing.
  EXPECT_TRUE(Font::Load("Fonts/NoSuchFace")->Available());
}

TEST(TextLayout, CodePointHelpersCountCharactersNotBytes) {
  EXPECT_EQ(CodePointCount("日本a"), 3u);
  // Offsets are in bytes: each kanji takes three, so character 1 starts at 3 and character 2 at 6.
  // An index past the end gives the byte length, 7.
  EXPECT_EQ(CodePointOffset("日本a", 1), 3u);
  EXPECT_EQ(CodePointOffset("日本a", 2), 6u);
  EXPECT_EQ(CodePointOffset("日本a", 9), 7u);
  // Broken UTF-8 is laid out (as replacement characters), never read past its end.
  std::string broken = "a\xE6\x97";
  // E6 announces a three-byte sequence, but only two of its bytes are there.
  EXPECT_EQ(LayoutText(broken, Style(), 0, 0).lines.size(), 1u);
}

}  // namespace
}  // namespace qv::platform
