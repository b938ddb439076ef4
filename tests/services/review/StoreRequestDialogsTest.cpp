// The review request and the version-up dialog on the real scene stack, with the persistent back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/types/Const.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/WebView.h"
#include "platform/ui/UiButton.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/PlaceholderScene.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/VersionUpDialogManager.h"
#include "services/review/ReviewRequestDialogManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class StoreRequestDialogs : public qv::testing::LaunchedGame {
 protected:
  void SetUp() override {
    LaunchedGame::SetUp();
    LeaveStory();
  }
  // The back key and the languages live on an object kept across scene loads, so they are still
  // there when a dialog scene opens or closes.
  void BeforeLaunch() override {
    auto* persistent = GameObject::Create("DontDestroyObject");
    back = persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<LanguageManager>();  // the shipped texts
    // Counts the back presses that no dialog took.
    back->SetGenericAction([this] { ++generic; });
    DontDestroyOnLoad(persistent);
    // Passes the closing of a placeholder screen on to the dialog code.
    PlaceholderScreen::SetDialogCloseHandler([](GameScenes scene) { DialogScene::Closed(scene); });
    // The service set before is kept so that TearDown can put it back; the analytics object here
    // dies with the fixture.
    previous = AnalyticsManager::SetService(&analytics);
    // Records the address instead of opening a browser; returning true reports that it was opened.
    WebView::SetBrowserOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The opener captures this fixture and the service points into it, so both are detached before
  // the base class takes the game down.
  void TearDown() override {
    WebView::SetBrowserOpener({});
    AnalyticsManager::SetService(previous);
    PlaceholderScreen::SetDialogCloseHandler({});
    LaunchedGame::TearDown();
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  // Looks for an active button by scene and object name, so a button of the same name in another
  // scene is not pressed by mistake. Returns null if there is none, and the last match if there
  // are several.
  Button* ButtonIn(GameScenes scene, const std::string& name) {
    Button* found = nullptr;
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().scene().name() == ToString(scene) && b->gameObject().name() == name &&
          b->gameObject().activeInHierarchy())
        found = b;
    return found;
  }
  void PressBack() {
    Input::InjectKeyDown(KeyCode::Escape);
    Frames(1);
  }
  // Forty frames give a dialog time to load or to close fully before its state is checked.
  void Settle() { Frames(40); }
  // Filters by name, since the launched game may report other events to the same service.
  std::vector<AnalyticsEvent> ReviewEvents() const {
    std::vector<AnalyticsEvent> events;
    for (const auto& e : analytics.Events())
      if (e.name == "ReviewTransition") events.push_back(e);
    return events;
  }

  BackButtonManager* back = nullptr;
  int generic = 0;
  LocalAnalytics analytics;
  Analytics* previous = nullptr;
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(StoreRequestDialogs, YesOpensTheReviewPageReportsItOnceAndCloses) {
  ReviewRequestDialogManager::ShowDialog();
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::ReviewRequestDialog));
  // The open dialog holds one back-key action; it must be gone again after closing, or a later
  // back press would reach a closed dialog.
  EXPECT_EQ(back->stackCount(), 1u);
  // The folder may not exist yet, and creating one that does is no error.
  std::filesystem::create_directories("screenshots");
  display->SaveScreenshot("screenshots/review-request-dialog.png");
  Button* yes = ButtonIn(GameScenes::ReviewRequestDialog, "YesButton");
  ASSERT_NE(yes, nullptr);
  yes->Press();
  yes->Press();  // a second tap while it closes does nothing
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::ReviewRequestDialog));
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_EQ(back->stackCount(), 0u);
  // The store link is not a web address on the desktop: the store's web page of the app opens instead.
  EXPECT_EQ(opened, std::vector<std::string>{Const::ShareURLAndroid});
  // One event for two presses: the second tap must not report again, just as it must not open the
  // page again.
  EXPECT_EQ(ReviewEvents(), (std::vector<AnalyticsEvent>{{"ReviewTransition", {{"transition", true}}}}));
}

TEST_F(StoreRequestDialogs, NoReportsThePlayerStayedAndTheBackKeyClosesWithoutAReport) {
  ReviewRequestDialogManager::ShowDialog();
  Settle();
  ButtonIn(GameScenes::ReviewRequestDialog, "NoButton")->Press();
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::ReviewRequestDialog));
  // Declining is still reported, with transition false, but opens no page.
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(ReviewEvents(), (std::vector<AnalyticsEvent>{{"ReviewTransition", {{"transition", false}}}}));

  ReviewRequestDialogManager::ShowDialog();
  Settle();
  PressBack();
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::ReviewRequestDialog));
  // Still the one event from the No button; closing by the back key adds none.
  EXPECT_EQ(ReviewEvents().size(), 1u);
  // The dialog took the key itself, so the generic action did not run.
  EXPECT_EQ(generic, 0);
}

TEST_F(StoreRequestDialogs, TheVersionUpDialogOpensTheStoreAndStaysForGood) {
  VersionUpDialogManager::ShowDialog();
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::VersionUpDialog));
  EXPECT_EQ(back->stackCount(), 0u);  // it takes no back-key action
  PressBack();
  Settle();
  EXPECT_TRUE(Loaded(GameScenes::VersionUpDialog));
  EXPECT_EQ(generic, 1);  // the back key fell through to the generic action
  Button* update = ButtonIn(GameScenes::VersionUpDialog, "UpdateButton");
  ASSERT_NE(update, nullptr);
  // Unlike the review dialog this one stays open, so its button keeps working and two presses open
  // the store page twice.
  update->Press();
  update->Press();
  Settle();
  EXPECT_TRUE(Loaded(GameScenes::VersionUpDialog));
  EXPECT_EQ(opened, (std::vector<std::string>{Const::ShareURLAndroid, Const::ShareURLAndroid}));
}
