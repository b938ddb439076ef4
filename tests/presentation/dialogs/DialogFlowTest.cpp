// Dialogs on the real scene stack: the launch scene, the persistent back key, and dialog scenes built on the kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/WebView.h"
#include "platform/ui/UiButton.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "presentation/scenes/TransitionManager.h"
#include "services/device/ScreenRotationDialogManager.h"
#include "services/device/WebViewDialogManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Runs dialogs in the launched game with the story already left, so no story scene competes for
// the back key. Each test counts how often the key reaches the generic action instead of a dialog.
class DialogFlow : public qv::testing::LaunchedGame {
 protected:
  void SetUp() override {
    LaunchedGame::SetUp();
    LeaveStory();
  }
  void BeforeLaunch() override {
    // The back key handler sits on an object kept across scene changes. If it belonged to a scene,
    // a full change would take it away along with its stack of open dialogs.
    auto* persistent = GameObject::Create("DontDestroyObject");
    back = persistent->AddComponent<BackButtonManager>();
    back->SetGenericAction([this] { ++generic; });
    DontDestroyOnLoad(persistent);
    // Placeholder dialogs report their closing through this handler, so they end in
    // DialogScene::Closed even though they have no manager of their own.
    PlaceholderScreen::SetDialogCloseHandler([](GameScenes scene) { DialogScene::Closed(scene); });
  }
  void TearDown() override {
    // The handler is static and outlives the fixture, so it is emptied before the next test.
    PlaceholderScreen::SetDialogCloseHandler({});
    LaunchedGame::TearDown();
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  // The scene name is part of the match because several loaded scenes can each hold a
  // "CloseButton". Returns null when nothing matches, and the last match when there are several.
  Button* ButtonIn(GameScenes scene, const std::string& name) {
    Button* found = nullptr;
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().scene().name() == ToString(scene) && b->gameObject().name() == name) found = b;
    return found;
  }
  void PressBack() {
    Input::InjectKeyDown(KeyCode::Escape);
    Frames(1);
  }
  // Long enough for the opening, the closing clip, the one-frame wait and the unload.
  void Settle() { Frames(40); }

  BackButtonManager* back = nullptr;
  int generic = 0;
};

TEST_F(DialogFlow, TheBackKeyAndTheCloseButtonTakeTheSamePath) {
  ScreenRotationDialogManager::ShowDialog();
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::ScreenRotationDialog));
  // The open dialog has put exactly one entry on the back key's stack. The press below must use up
  // that entry and leave the generic count at 0.
  EXPECT_EQ(back->stackCount(), 1u);
  PressBack();
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::ScreenRotationDialog));
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_EQ(generic, 0);

  ScreenRotationDialogManager::ShowDialog();
  Settle();
  Button* close = ButtonIn(GameScenes::ScreenRotationDialog, "CloseButton");
  ASSERT_NE(close, nullptr);
  // Both presses land before any frame runs, so the dialog is still loaded for the second one.
  close->Press();
  close->Press();  // a second tap during the closing clip closes nothing else
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::ScreenRotationDialog));
  EXPECT_EQ(back->stackCount(), 0u);
  PressBack();  // nothing open: the generic action
  EXPECT_EQ(generic, 1);
}

TEST_F(DialogFlow, QueuedDialogsFollowOneAnotherAndTheResultRunsBeforeTheNext) {
  std::vector<std::string> order;
  WebViewDialogManager::ShowWebViewDialog("Help", "https://example.invalid/help.html",
                                          [&] { order.push_back("help closed"); });
  // The help dialog is showing, so this action only joins the queue. Its scene is loaded when the
  // action runs, which is why ScreenRotationDialog must still be absent after the first Settle.
  DialogManager::ShowDialog([&] {
    order.push_back("next shown");
    TransitionManager::Instance()->LoadSceneAdditive(GameScenes::ScreenRotationDialog, SceneType::Default);
  });
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::WebViewDialog));
  EXPECT_FALSE(Loaded(GameScenes::ScreenRotationDialog));
  ButtonIn(GameScenes::WebViewDialog, "CloseButton")->Press();
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"help closed", "next shown"}));
  EXPECT_FALSE(Loaded(GameScenes::WebViewDialog));
  EXPECT_TRUE(Loaded(GameScenes::ScreenRotationDialog));
  PressBack();
  Settle();
  EXPECT_FALSE(DialogManager::isShowing());
}

TEST_F(DialogFlow, WithTwoDialogsOpenOnePressClosesOnlyTheNewer) {
  ScreenRotationDialogManager::ShowDialog();
  Settle();
  // ResetAll frees the queue but leaves the rotation dialog's scene loaded, which is how two
  // dialog scenes come to be open together here.
  DialogManager::ResetAll();                      // a full change from a dialog would do this
  DialogScene::Show(GameScenes::SettingsDialog);  // a placeholder dialog, on top
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::SettingsDialog));
  PressBack();
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::SettingsDialog));
  EXPECT_TRUE(Loaded(GameScenes::ScreenRotationDialog));
  PressBack();
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::ScreenRotationDialog));
}

TEST_F(DialogFlow, TheWebViewFollowsTheFrameAndOpensThePageInTheBrowser) {
  std::vector<std::string> opened;
  // The opener takes the place of the real browser and records the address. It refers to the local
  // vector, so it has to be removed before the test returns.
  WebView::SetBrowserOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  WebViewDialogManager::ShowWebViewDialog("Privacy policy", "https://example.invalid/policy.html", {});
  Settle();
  auto* dialog = FindObjectOfType<WebViewDialogManager>();
  ASSERT_NE(dialog, nullptr);
  Screen::SetResolution(1136, 640, false);  // turned: the view is set again for the landscape frame
  Frames(3);
  // The turn must keep the same view in use: lastOpen is still 0, and webViewArray[0] still shows
  // the page.
  EXPECT_EQ(dialog->lastOpen, 0);
  const WebView& view = dialog->webViewArray[0];
  EXPECT_TRUE(view.visible());
  EXPECT_EQ(view.url(), "https://example.invalid/policy.html");
  // Margins above zero mean the page is inset from the screen edges, leaving room for the dialog's
  // frame and buttons around it.
  EXPECT_GT(view.margins().left, 0);
  EXPECT_GT(view.margins().top + view.margins().bottom, 0);
  ButtonIn(GameScenes::WebViewDialog, "OpenButton")->Press();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/policy.html"});
  WebView::SetBrowserOpener({});
}

}  // namespace
