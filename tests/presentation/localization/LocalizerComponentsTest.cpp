/*
 * Checks that the localizer components put the right words, fonts and pictures on a screen for
 * each language. Build makes the screen inactive and fills in its fields; the test creates the
 * LanguageManager and then activates the root, which lets the components run. Words and pictures
 * change on activation, fonts only on the next frame, so font checks come after a StepFrame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LocalizationFixture.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/localization/FontChanger.h"
#include "presentation/localization/ImageLocalizer.h"
#include "presentation/localization/TextLocalizer.h"
#include "presentation/localization/TextWithFontChanger.h"

using namespace qv;
using namespace qv::platform;
using qv::testing::LocalizationFixture;

namespace {

SpritePtr Picture(std::uint8_t shade) { return Sprite::Create(Texture::FromRgba(1, 1, {shade, shade, shade, 255})); }

class LocalizerComponents : public LocalizationFixture {
 protected:
  // A screen as a scene file would hold it: every field set before the components wake up.
  struct Screen {
    GameObject* root;
    Text* title;
    Text* label;
    Text* withChanger;
    TextWithFontChanger* selfChanging;
    Image* banner;
    // The Japanese picture is the one set on the image itself; the other two go into the
    // ImageLocalizer's list.
    SpritePtr japaneseBanner = Picture(10), englishBanner = Picture(20), chineseBanner = Picture(30);
    std::shared_ptr<Font> authoredFont = Font::Load("Fonts/TT_Budo-L");
  };

  // Returns the screen still inactive. The caller needs a LanguageManager before it activates the
  // root, since the localizers then look up their words.
  Screen Build() {
    Screen s;
    s.root = GameObject::Create("Screen");
    // Must come before any AddComponent: on an active root the localizers would wake with empty
    // arrays.
    s.root->SetActive(false);
    s.title = GameObject::Create("Title", &s.root->transform())->AddComponent<Text>();
    s.label = GameObject::Create("Label", &s.root->transform())->AddComponent<Text>();
    auto* changerObject = GameObject::Create("WithChanger", &s.root->transform());
    s.withChanger = changerObject->AddComponent<Text>();
    s.withChanger->SetFont(s.authoredFont);
    changerObject->AddComponent<FontChanger>();
    s.selfChanging = GameObject::Create("SelfChanging", &s.root->transform())->AddComponent<TextWithFontChanger>();
    s.selfChanging->SetFont(s.authoredFont);
    s.banner = GameObject::Create("Banner", &s.root->transform())->AddComponent<Image>();
    s.banner->SetSprite(s.japaneseBanner);

    // In English the label first gets "Stage {0}" from 15002 and then "Traditional Chinese" from
    // 103, while the title keeps the former. The entry for 10001 has no texts and must do no harm.
    auto* localizer = s.root->AddComponent<TextLocalizer>();
    localizer->localizeDataArray = {
        {{{15002, {s.title, s.label}}, {10001, {}}}},
        {{{103, {s.label}}}},  // a later entry overwrites an earlier one on the same text
    };
    auto* images = s.root->AddComponent<ImageLocalizer>();
    // The list starts at English: index 0 is English and index 1 Chinese. Japanese has no entry,
    // as its picture is already on the image.
    images->localizeDataArray = {{s.banner, {s.englishBanner, s.chineseBanner}}};
    return s;
  }
};

TEST_F(LocalizerComponents, EnglishScreenGetsItsWordsFontAndPictures) {
  CreateManager();
  Screen s = Build();
  s.root->SetActive(true);
  // The placeholder stays in the text: the localizer writes the word as the sheet has it and fills
  // in no number.
  EXPECT_EQ(s.title->text(), "Stage {0}");
  EXPECT_EQ(s.label->text(), "Traditional Chinese");
  EXPECT_EQ(s.banner->sprite(), s.englishBanner);
  // The font changers act on their first frame.
  EXPECT_EQ(s.withChanger->font(), s.authoredFont);
  PlayerLoop::StepFrame(1.0 / 60);
  ASSERT_TRUE(s.withChanger->font());
  EXPECT_EQ(s.withChanger->font()->Name(), "Fonts/calibri");
  EXPECT_EQ(s.selfChanging->font()->Name(), "Fonts/calibri");
}

TEST_F(LocalizerComponents, ChineseScreenTakesTheSecondPicture) {
  // A device set to simplified Chinese gets the traditional Chinese words, the only Chinese ones
  // in the sheets.
  device = SystemLanguage::ChineseSimplified;
  CreateManager();
  Screen s = Build();
  s.root->SetActive(true);
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_EQ(s.title->text(), "第{0}關");
  EXPECT_EQ(s.banner->sprite(), s.chineseBanner);
  EXPECT_EQ(s.withChanger->font()->Name(), "Fonts/CangErJinKai01-9128-W03-4");
}

TEST_F(LocalizerComponents, JapaneseLeavesFontsAndPicturesAsAuthored) {
  // The stored choice wins over the device, whose default Other would give English.
  StoreLanguage(static_cast<int>(LanguageDataType::Japan));
  CreateManager();
  Screen s = Build();
  s.root->SetActive(true);
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_EQ(s.title->text(), "ステージ {0}");
  EXPECT_EQ(s.banner->sprite(), s.japaneseBanner);
  EXPECT_EQ(s.withChanger->font(), s.authoredFont);
  EXPECT_EQ(s.selfChanging->font(), s.authoredFont);
}

// Chinese needs index 1, but the list holds one picture, so the image keeps its own and a single
// warning is logged.
TEST_F(LocalizerComponents, APictureListTooShortKeepsTheAuthoredPicture) {
  device = SystemLanguage::ChineseTraditional;
  CreateManager();
  auto* root = GameObject::Create("Screen");
  root->SetActive(false);
  auto* image = root->AddComponent<Image>();
  auto japanese = Picture(1);
  image->SetSprite(japanese);
  root->AddComponent<ImageLocalizer>()->localizeDataArray = {{image, {Picture(2)}}};
  // Starts just before activation, so that the count covers only what the localizer logs.
  LogCapture log;
  root->SetActive(true);
  EXPECT_EQ(image->sprite(), japanese);
  EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

}  // namespace
