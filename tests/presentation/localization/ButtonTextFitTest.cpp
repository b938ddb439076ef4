// The buttons whose words are the longest in some language (the title's, the settings dialog's links, the web page,
// share and data dialogs') hold their words on one line in every language, measured in the language's own font by
// the text renderer. Each dialog builds its portrait and its landscape window at once, so both are measured.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/WebView.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/EnglishDialogGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/settings/SettingsManager.h"
#include "services/device/ShareDialogManager.h"
#include "services/device/WebViewDialogManager.h"
#include "services/download/DeleteCacheConfirmDialogManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

constexpr const char* kCross = "×";  // the dialogs' close mark

class ButtonTextFit : public qv::testing::EnglishDialogGame, public ::testing::WithParamInterface<LanguageDataType> {
 protected:
  LanguageDataType RunLanguage() const override { return GetParam(); }
  void BeforeLaunch() override {
    EnglishDialogGame::BeforeLaunch();
    PlaceholderScreen::SetDialogCloseHandler([](GameScenes scene) { DialogScene::Closed(scene); });
    WebView::SetBrowserOpener([](const std::string&) { return true; });
  }
  void TearDown() override {
    WebView::SetBrowserOpener({});
    PlaceholderScreen::SetDialogCloseHandler({});
    EnglishDialogGame::TearDown();
  }

  // Every caption of every button of the scene, shown or hidden (the other orientation's window), must fit its
  // rectangle on one line with a fifth of the font size to spare at each end.
  void ExpectCaptionsFit(GameScenes scene) {
    SCOPED_TRACE(ToString(scene));
    int measured = 0;
    for (GameObject* root : SceneManager::GetSceneByName(ToString(scene)).GetRootGameObjects())
      for (Button* button : root->GetComponentsInChildren<Button>(true))
        for (Text* caption : button->gameObject().GetComponentsInChildren<Text>(true)) {
          if (caption->text().empty() || caption->text() == kCross) continue;  // an icon, not a word
          ++measured;
          const float room = caption->rectTransform()->rect().width - caption->fontSize() * 0.4f;
          EXPECT_LE(caption->preferredWidth(), room)
              << button->gameObject().name() << " in " << root->name() << ": \"" << caption->text() << "\"";
        }
    EXPECT_GT(measured, 0) << "no button captions found";
  }

  void ShowAndMeasure(GameScenes scene, const std::function<void()>& show) {
    show();
    Frames(40);
    ASSERT_TRUE(SceneManager::GetSceneByName(ToString(scene)).isLoaded()) << ToString(scene);
    ExpectCaptionsFit(scene);
  }
};

TEST_P(ButtonTextFit, TitleButtons) { ExpectCaptionsFit(GameScenes::Title); }

TEST_P(ButtonTextFit, SettingsDialogButtons) {
  ShowAndMeasure(GameScenes::SettingsDialog, [] { SettingsManager::ShowDialog(); });
}

TEST_P(ButtonTextFit, WebPageDialogButtons) {
  ShowAndMeasure(GameScenes::WebViewDialog,
                 [] { WebViewDialogManager::ShowWebViewDialog("", "https://example.invalid/help.html", [] {}); });
}

TEST_P(ButtonTextFit, ShareDialogButtons) {
  ShowAndMeasure(GameScenes::ShareDialog, [] { ShareDialogManager::ShowDialog(); });
}

TEST_P(ButtonTextFit, RedownloadDialogButtons) {
  ShowAndMeasure(GameScenes::DeleteCacheConfirmDialog, [] { DeleteCacheConfirmDialogManager::ShowDialog([] {}); });
}

INSTANTIATE_TEST_SUITE_P(Languages, ButtonTextFit,
                         ::testing::Values(LanguageDataType::Japan, LanguageDataType::English,
                                           LanguageDataType::ChinaTw),
                         [](const auto& info) {
                           switch (info.param) {
                             case LanguageDataType::Japan:
                               return std::string("Japanese");
                             case LanguageDataType::English:
                               return std::string("English");
                             default:
                               return std::string("TraditionalChinese");
                           }
                         });

}  // namespace
