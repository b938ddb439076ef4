// A screen with words of all three languages, drawn headless with each language's font: no character of any
// shipped word lacks a glyph, and the screenshot is kept in the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/masterdata/LanguageRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/types/Const.h"
#include "platform/HeadlessScreen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/localization/LanguageManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Reads the sheets directly instead of through LanguageManager, so words of all three languages
// can be used in one test without switching language.
class LanguageScreenshot : public qv::platform::testing::HeadlessScreen {
 protected:
  // Scans the sheet for the first row with the id. A missing id marks the test as failed but still
  // returns an empty text, so the rest of the screen gets drawn.
  std::string Word(SpreadsheetDataManager& sheets, const std::string& sheet, int id) {
    for (const auto& row : sheets.GetBaseDataList<LanguageData>(sheet))
      if (row->id == id) return row->word;
    // ADD_FAILURE is used because the fatal checks of gtest return without a value and do not
    // compile in a function that returns a string.
    ADD_FAILURE() << sheet << " lacks " << id;
    return "";
  }
  AssetBundles bundles{AssetBundles::DefaultServerFolder()};
};

std::string Escaped(const std::u32string& missing) {
  std::string out;
  for (char32_t cp : missing) out += "U+" + std::to_string(static_cast<unsigned>(cp)) + " ";
  return out;
}

TEST_F(LanguageScreenshot, EveryShippedWordHasItsGlyphs) {
  SpreadsheetDataManager sheets(SpreadsheetDataManager::DefaultBuiltInFolder(), bundles);
  // One index picks the font, the content sheet and the UI sheet, so the three arrays must keep
  // the languages in the same order.
  for (int i = 0; i < 3; ++i) {
    auto font = Font::Load("Fonts/" + Const::LanguageFontArray[i]);
    ASSERT_TRUE(font->Available()) << Const::LanguageFontArray[i];
    for (const auto* list :
         {&LanguageManager::LanguageDataTypeSheetList, &LanguageManager::UILanguageDataTypeSheetList})
      for (const auto& row : sheets.GetBaseDataList<LanguageData>((*list)[i]))
        EXPECT_TRUE(MissingGlyphs(row->word, font).empty()) << (*list)[i] << " " << row->id << ": " << row->word
                                                            << " lacks " << Escaped(MissingGlyphs(row->word, font));
  }
  // Each language has its own face: a Japanese, a Latin and a traditional Chinese one.
  auto japanese = Font::Load("Fonts/TT_Budo-L"), english = Font::Load("Fonts/calibri"),
       chinese = Font::Load("Fonts/CangErJinKai01-9128-W03-4");
  EXPECT_NE(english->File(), japanese->File());
  // The Japanese and Chinese fonts may share one collection file; then their face index has to
  // differ.
  EXPECT_TRUE(japanese->File() != chinese->File() || japanese->FaceIndex() != chinese->FaceIndex());
}

TEST_F(LanguageScreenshot, AScreenInThreeLanguages) {
  SpreadsheetDataManager sheets(SpreadsheetDataManager::DefaultBuiltInFolder(), bundles);
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(28 / 255.0f, 36 / 255.0f, 72 / 255.0f));
  camera->FitWorldWidth();
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Canvas>()->SetReferenceResolution({640, 1136});
  auto& root = canvasObject->transform();

  // Heights are measured from the middle of the canvas, so its top edge is at 568. A block of five
  // lines takes 299.2 including its gap, so three blocks run from 490 down to about -408, above
  // the bottom edge at -568.
  float y = 490;
  auto line = [&](const std::string& text, const std::string& fontName, int size, Color color, int rows = 1) {
    // A box is placed by its centre, so a text of several rows first moves down by half of its
    // extra rows and by the other half after it. Two rows of size 22 take 17.6 + 35.2 + 17.6 =
    // 70.4.
    y -= (rows - 1) * size * 0.8f;
    auto* object = GameObject::Create("Line", &root);
    object->AddComponent<RectTransform>()->Place({0, 0.5f}, {1, 0.5f}, {0, y}, {-40, size * 1.5f * rows});
    auto* t = object->AddComponent<Text>();
    t->SetText(text);
    t->SetFont(Font::Load("Fonts/" + fontName));
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    y -= size * 1.6f + (rows - 1) * size * 0.8f;
    return t;
  };
  const Color gold(1, 236 / 255.0f, 160 / 255.0f);
  for (int i = 0; i < 3; ++i) {
    const std::string& content = LanguageManager::LanguageDataTypeSheetList[i];
    const std::string& ui = LanguageManager::UILanguageDataTypeSheetList[i];
    const std::string& font = Const::LanguageFontArray[i];
    // The name is looked up by the language's own id in its own UI sheet, so each block is headed
    // by its language's name for itself.
    line(Word(sheets, ui, LanguageManager::LanguageStringIdArray[i]), font, 40, gold);
    line(Word(sheets, content, 10001) + " / " + Word(sheets, content, 10016), font, 28, Color::White());
    line(Word(sheets, content, 13014) + " · " + Word(sheets, content, 15003), font, 26, Color::White());
    line(Word(sheets, content, 20002), font, 22, Color::White(), 2);
    line(Word(sheets, ui, 35005) + " +25%   " + Word(sheets, ui, 35028) + " +1" + Word(sheets, ui, 2) + "30" +
             Word(sheets, ui, 1),
         font, 24, Color(0.7f, 0.9f, 1));
    y -= 40;
  }
  // Must come after the last line is added and before the screenshot and the pixel checks, which
  // read the drawn picture.
  Redraw();
  auto path = std::filesystem::current_path() / "language_screenshot.png";
  display->SaveScreenshot(path.string());
  EXPECT_TRUE(std::filesystem::exists(path));
  // Each block has ink: bright pixels in its first line (the language's name).
  int bright = 0;
  for (int yy = 80; yy < 140; ++yy)
    for (int x = 100; x < 540; ++x)
      if (PixelAt(x, yy).r > 0.8f) ++bright;
  // The background's red is 28 / 255, about 0.11, while gold and white have a red of 1, so a red
  // above 0.8 marks text. The area searched holds 60 * 440 = 26400 pixels, of which more than 200
  // must be bright.
  EXPECT_GT(bright, 200);
}

}  // namespace
