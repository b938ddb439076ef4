// The placeholder of a screen a player can reach: a window of the dialog kit with the screen's own title and
// "Coming soon" in the player's language, closed by its button or the back key through its closing clip.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameSceneRegistry.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/story/ScreenFlowFixture.h"

using namespace qv;
using namespace qv::platform;

namespace {

class PlaceholderScreenTest : public qv::testing::ScreenFlowFixture {
 protected:
  void TearDown() override {
    LanguageManager::SetRunLanguage(LanguageDataType::English);
    ScreenFlowFixture::TearDown();
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  static std::vector<std::string> TextsOf(GameScenes scene) {
    std::vector<std::string> texts;
    for (Text* text : FindObjectsOfType<Text>())
      if (text->gameObject().scene().name() == ToString(scene)) texts.push_back(text->text());
    return texts;
  }
  // A dialog still shown as the placeholder (the list shrinks as the screens are built).
  static std::optional<GameScenes> SomePlaceholderDialog() {
    for (GameScenes scene : GameSceneRegistry::Placeholders())
      if (!PlaceholderScreen::IsFullScreen(scene)) return scene;
    return std::nullopt;
  }
  static bool HasJapaneseKana(const std::string& text) {
    // Hiragana and katakana are U+3040 to U+30FF: E3 81 80 to E3 83 BF in UTF-8.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
      if (static_cast<unsigned char>(text[i]) == 0xE3 && (static_cast<unsigned char>(text[i + 1]) & 0xFC) == 0x80)
        return true;
    return false;
  }
};

// Every placeholder dialog, in every language: its own title, "Coming soon" and "Close" in that language, never
// the scene's name; an English one holds no Japanese.
TEST_F(PlaceholderScreenTest, EveryPlaceholderDialogSpeaksThePlayersLanguage) {
  Launch();
  struct Language {
    LanguageDataType type;
    const char* comingSoon;
    const char* close;
  };
  for (const Language& language : {Language{LanguageDataType::English, "Coming soon", "Close"},
                                   Language{LanguageDataType::Japan, "準備中です", "閉じる"},
                                   Language{LanguageDataType::ChinaTw, "準備中", "關閉"}}) {
    LanguageManager::SetRunLanguage(language.type);
    LanguageManager::Instance()->UpdateLang();
    for (GameScenes scene : GameSceneRegistry::Placeholders()) {
      if (PlaceholderScreen::IsFullScreen(scene)) continue;
      SCOPED_TRACE(ToString(language.type) + " " + ToString(scene));
      TransitionManager::Instance()->LoadSceneAdditive(scene, SceneType::Default);
      Frames(3);
      ASSERT_TRUE(Loaded(scene));
      const std::string title = LanguageManager::Instance()->GetWordUI(PlaceholderScreen::TitleTextId(scene));
      const std::vector<std::string> texts = TextsOf(scene);
      auto has = [&](const std::string& word) { return std::find(texts.begin(), texts.end(), word) != texts.end(); };
      EXPECT_NE(title, " ") << "the screen's title is in the sheet";
      EXPECT_TRUE(has(title));
      EXPECT_TRUE(has(language.comingSoon));
      EXPECT_TRUE(has(language.close));
      if (title != ToString(scene)) {
        EXPECT_FALSE(has(ToString(scene)));
      }
      if (language.type == LanguageDataType::English) {
        for (const std::string& text : texts) EXPECT_FALSE(HasJapaneseKana(text)) << text;
      }
      auto* screen = FindObjectOfType<PlaceholderScreen>();
      ASSERT_NE(screen, nullptr);
      EXPECT_EQ(screen->dialogAnimatorArray.size(), 2u) << "a window of the dialog kit in each shape";
      if (scene == SomePlaceholderDialog()) {  // kept in the build folder, to look at
        Frames(20);
        Screenshot("placeholder-" + ToString(language.type) + ".png");
      }
      TransitionManager::Instance()->UnloadScene(scene);
      Frames(2);
    }
  }
}

// The close button and the back key both play the closing clip and close the placeholder.
TEST_F(PlaceholderScreenTest, TheButtonAndTheBackKeyCloseItThroughTheClosingClip) {
  const std::optional<GameScenes> placeholder = SomePlaceholderDialog();
  if (!placeholder) GTEST_SKIP() << "every dialog has its own screen";
  const GameScenes dialog = *placeholder;
  Launch();
  const std::size_t entries = BackButtonManager::Instance()->stackCount();  // the story's own
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "button");
    TransitionManager::Instance()->LoadSceneAdditive(dialog, SceneType::Default);
    Frames(20);
    ASSERT_TRUE(Loaded(dialog));
    if (byKey) {
      Input::InjectKeyDown(KeyCode::Escape);
    } else {
      for (Button* b : FindObjectsOfType<Button>())
        if (b->gameObject().scene().name() == ToString(dialog) && b->gameObject().name() == "CloseButton") b->Press();
    }
    Frames(2);
    auto* screen = FindObjectOfType<PlaceholderScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isClosing);
    EXPECT_TRUE(Loaded(dialog)) << "while its clip plays";
    Frames(30);
    EXPECT_FALSE(Loaded(dialog));
    EXPECT_EQ(BackButtonManager::Instance()->stackCount(), entries);
  }
}

}  // namespace
