// The five dialogs of the download on the real scene stack: the launch scene, the back key, the dialog queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Format.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Reachability.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "services/device/ScreenRotationDialogManager.h"
#include "services/download/AssetBundleFailureDialogs.h"
#include "services/download/AssetBundleWeight.h"
#include "services/download/DeleteCacheConfirmDialogManager.h"
#include "services/download/DeleteCacheResultDialogManager.h"
#include "services/download/DownloadConfirmDialogManager.h"
#include "services/download/DownloadServices.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Shows the dialogs over a launched game and works them as a player would, by button or back key.
// Text is compared through word ids, so the tests do not depend on the language in use.
class DownloadDialogs : public qv::testing::LaunchedGame {
 protected:
  // Puts the services and the lasting objects in place before the first scene runs. No sheet
  // service is given; these dialogs are tested with the bundles alone.
  void BeforeLaunch() override {
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    bundles = std::make_unique<AssetBundles>(AssetBundles::DefaultServerFolder(),
                                             Application::PersistentDataPath() / "cache");
    DownloadServices::Set(bundles.get(), nullptr);
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<AssetBundleUpdater>(*bundles);
    language = persistent->AddComponent<LanguageManager>();
    DontDestroyOnLoad(persistent);
  }
  void TearDown() override {
    // The scenes and the updater refer to the bundles, so they go before the service pointers are
    // cleared and the bundles are freed.
    LaunchedGame::TearDown();
    DownloadServices::Set(nullptr, nullptr);
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    bundles.reset();
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  // The control or text of the visible layout of a dialog.
  template <class T>
  static T* Visible(GameScenes scene, const std::string& name) {
    // Controls are matched by scene, name and visibility, because a dialog may hold several
    // layouts with the same names and the hidden ones must not be pressed or read. Gives null when
    // nothing matches, as after the dialog has closed.
    for (T* found : FindObjectsOfType<T>())
      if (found->gameObject().scene().name() == ToString(scene) && found->gameObject().name() == name &&
          found->gameObject().activeInHierarchy())
        return found;
    return nullptr;
  }
  static std::string Body(GameScenes scene) {
    auto* body = Visible<Text>(scene, "Body");
    // The placeholder text makes a missing body fail the comparison with a readable message
    // instead of crashing the test.
    return body ? body->text() : "<no body>";
  }
  void Press(GameScenes scene, const std::string& button) {
    auto* found = Visible<Button>(scene, button);
    ASSERT_NE(found, nullptr) << ToString(scene) << " " << button;
    found->Press();
  }
  // The key counts as pressed for the frame that follows, so one frame is stepped for the back-key
  // handling to see it.
  void PressBack() {
    Input::InjectKeyDown(KeyCode::Escape);
    Frames(1);
  }
  // 40 frames, two thirds of a second, let a dialog finish opening or closing and the next one in
  // the queue appear.
  void Settle() { Frames(40); }
  std::string Word(int id) const { return language->GetWordUI(id); }

  std::unique_ptr<AssetBundles> bundles;
  LanguageManager* language = nullptr;
};

}  // namespace

TEST_F(DownloadDialogs, TheDownloadConfirmationShowsTheSizeBeforeItCanSayYes) {
  int yes = 0;
  DownloadConfirmDialogManager::ShowDialog([&] { ++yes; });
  // After a single frame the dialog is there but the size is not known yet, which is the state the
  // next two checks need.
  Frames(1);
  ASSERT_TRUE(Loaded(GameScenes::DownloadConfirmDialog));
  EXPECT_EQ(Body(GameScenes::DownloadConfirmDialog), Word(DownloadConfirmDialogManager::DownloadingTextId));
  EXPECT_FALSE(Visible<Button>(GameScenes::DownloadConfirmDialog, "YesButton")->interactable());
  Settle();
  // Read after the wait, once the list that gives the bundle sizes has arrived.
  const auto size = AssetBundleWeight::FromBytes(bundles->TotalWeight());
  EXPECT_EQ(size.unit, "KB");
  EXPECT_EQ(Body(GameScenes::DownloadConfirmDialog),
            Format(Word(DownloadConfirmDialogManager::SucceededFormatTextId), size.SizeText()));
  EXPECT_NE(Body(GameScenes::DownloadConfirmDialog).find(" KB"), std::string::npos);
  EXPECT_TRUE(Visible<Button>(GameScenes::DownloadConfirmDialog, "YesButton")->interactable());
  display->SaveScreenshot("download-confirm-portrait.png");  // in the test's build folder, to look at

  Press(GameScenes::DownloadConfirmDialog, "YesButton");
  Press(GameScenes::DownloadConfirmDialog, "YesButton");  // a second tap while closing does nothing more
  EXPECT_EQ(yes, 0);                                      // only once the dialog has closed
  Settle();
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(Loaded(GameScenes::DownloadConfirmDialog));
  EXPECT_FALSE(DialogManager::isShowing());
  // Nothing may stay behind under this tag, or a later dialog could find what belonged to this
  // one.
  EXPECT_FALSE(LocalCacheManager::Exists(DownloadConfirmDialogManager::YesCallbackTag));
}

TEST_F(DownloadDialogs, WithoutTheListsTheConfirmationSaysItFailedAndOnlyCloses) {
  struct Case {
    const char* what;
    bool online;
    bool listAnswers;
    // Off-line the failure shows at once. Without an answer it takes 10 seconds, 600 frames, and
    // five frames are added as a margin.
    int frames;  // until the failure shows
  };
  for (const Case& c : {Case{"offline", false, true, 2}, Case{"no answer in 10 s", true, false, 10 * 60 + 5}}) {
    Reachability::Set(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable);
    bundles->SetListNeverAnswers(!c.listAnswers);
    int yes = 0;
    DownloadConfirmDialogManager::ShowDialog([&] { ++yes; });
    // Stops ten frames short of the expected failure: 605 gives 595, still inside the 10 seconds.
    // For the off-line case 2 - 10 is negative, so one frame is stepped instead.
    Frames(c.frames - 10 > 1 ? c.frames - 10 : 1);
    // The short case has no waiting phase to look at, so its first text is not checked.
    if (c.frames > 20) {
      EXPECT_EQ(Body(GameScenes::DownloadConfirmDialog), Word(DownloadConfirmDialogManager::DownloadingTextId))
          << c.what;
    }
    Frames(10);
    EXPECT_EQ(Body(GameScenes::DownloadConfirmDialog), Word(DownloadConfirmDialogManager::FailedTextId)) << c.what;
    EXPECT_FALSE(Visible<Button>(GameScenes::DownloadConfirmDialog, "YesButton")->interactable()) << c.what;
    // Together with the count checked below, this shows that a press on the disabled button
    // neither confirms nor closes; the No button then closes the dialog.
    Press(GameScenes::DownloadConfirmDialog, "YesButton");  // refused: not interactable
    Press(GameScenes::DownloadConfirmDialog, "NoButton");
    Settle();
    EXPECT_FALSE(Loaded(GameScenes::DownloadConfirmDialog)) << c.what;
    EXPECT_EQ(yes, 0) << c.what;
  }
}

TEST_F(DownloadDialogs, TheCacheDeletionGoesFirstInTheQueueAndItsResultTellsHowItWent) {
  ScreenRotationDialogManager::ShowDialog();  // on screen
  // Waits in the queue because the rotation dialog is on screen. The deletion dialog is requested
  // after it, yet must be shown before it.
  AssetBundleDownloadFailedDialogManager::ShowDialog();
  int deleted = 0, resultClosed = 0;
  DeleteCacheConfirmDialogManager::ShowDialog([&] { ++deleted; });
  Settle();
  // Closes the rotation dialog, which lets the queue choose the next one.
  PressBack();
  Settle();
  EXPECT_TRUE(Loaded(GameScenes::DeleteCacheConfirmDialog));
  EXPECT_FALSE(Loaded(GameScenes::AssetBundleDownloadFailedDialog));

  // The back key answers no.
  PressBack();
  Settle();
  // The deletion dialog is gone without running its callback, and the notice that had been
  // overtaken now has its turn.
  EXPECT_EQ(deleted, 0);
  EXPECT_TRUE(Loaded(GameScenes::AssetBundleDownloadFailedDialog));
  // Closes the notice so that the queue is empty and the next request appears directly.
  PressBack();
  Settle();

  DeleteCacheConfirmDialogManager::ShowDialog([&] { ++deleted; });
  Settle();
  Press(GameScenes::DeleteCacheConfirmDialog, "YesButton");
  Settle();
  EXPECT_EQ(deleted, 1);

  // The same dialog serves both outcomes; the flag chooses the text, while the close callback runs
  // either way, which the count of 2 confirms.
  for (bool succeeded : {true, false}) {
    DeleteCacheResultDialogManager::ShowDialog([&] { ++resultClosed; }, succeeded);
    Settle();
    EXPECT_EQ(Body(GameScenes::DeleteCacheResultDialog),
              Word(succeeded ? DeleteCacheResultDialogManager::SucceededTextId
                             : DeleteCacheResultDialogManager::FailedTextId));
    if (!succeeded) display->SaveScreenshot("delete-cache-failed-portrait.png");
    Press(GameScenes::DeleteCacheResultDialog, "CloseButton");
    Settle();
  }
  EXPECT_EQ(resultClosed, 2);
  EXPECT_FALSE(DialogManager::isShowing());
}

TEST_F(DownloadDialogs, TheFailureNoticesCloseByTheirButtonOrTheBackKey) {
  struct Case {
    GameScenes scene;
    // A plain function pointer is enough, as both notices are shown without a callback or other
    // argument.
    void (*show)();
    int bodyId;
  };
  for (const Case& c :
       {Case{GameScenes::AssetBundleDownloadFailedDialog, AssetBundleDownloadFailedDialogManager::ShowDialog, 60020},
        Case{GameScenes::AssetBundleLoadFailedDialog, AssetBundleLoadFailedDialogManager::ShowDialog, 60022}}) {
    c.show();
    Settle();
    EXPECT_EQ(Body(c.scene), Word(c.bodyId));
    PressBack();
    Settle();
    EXPECT_FALSE(Loaded(c.scene)) << ToString(c.scene);
    // Shown a second time because the first was closed by the back key; this also proves that
    // closing that way does not block the next showing.
    c.show();
    Settle();
    Press(c.scene, "CloseButton");
    Settle();
    EXPECT_FALSE(Loaded(c.scene)) << ToString(c.scene);
    // The scene being unloaded is not enough: the dialog queue must also count itself as free, or
    // the next case would wait behind it.
    EXPECT_FALSE(DialogManager::isShowing());
  }
}
