/*
 * Opens the small dialogs in the launched game, presses their buttons or the back key, and checks
 * what is left: loaded scenes, the dialog queue, callbacks, opened addresses and the quit request.
 * Much of that state is static and shared by the process, so the fixture clears hooks and requests
 * around each test. A press only starts the closing; Settle has to run before a scene can be
 * expected to be gone or the next queued dialog to be there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/input/Input.h"
#include "platform/render/DisplayLoop.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/SmallDialogs.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/title/SupportMail.h"
#include "services/download/DeleteCacheConfirmDialogManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Saves the record when the application pauses, as the main scene's driver does.
struct SaveOnPause : Component {
  void OnApplicationPause(bool paused) override {
    if (paused) GameDataManager::SaveGameData();
  }
};

class SmallDialogs : public qv::testing::LaunchedGame {
 protected:
  void SetUp() override {
    LaunchedGame::SetUp();
    LeaveStory();
  }
  void BeforeLaunch() override {
    auto* persistent = GameObject::Create("DontDestroyObject");
    back = persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<LanguageManager>();
    // With no dialog open, the back key asks whether to quit. Once that dialog is open it takes
    // the key itself, so a second press closes it and does not stack another.
    back->SetGenericAction([] { ApplicationExitConfirmDialogManager::ShowDialog(); });
    DontDestroyOnLoad(persistent);
    // The hook stands in for the advertisement and counts the calls. It captures this fixture, so
    // TearDown has to remove it.
    FailedDialogManager::ShowInterstitialHook() = [this] { ++interstitials; };
    // Quit requests and opened addresses outlast a test; a leftover request would make the quit
    // checks pass or fail for the wrong reason.
    Application::ClearQuitRequest();
    Application::ClearOpenedURLs();
  }
  void TearDown() override {
    FailedDialogManager::ShowInterstitialHook() = nullptr;
    // Tests put lambdas here that refer to their own local variables, which are gone once the test
    // body returns.
    SupportMail::hooks() = {};
    Application::ClearQuitRequest();
    LaunchedGame::TearDown();
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  // Filters by scene as well as by name, since names such as "CloseButton" recur from scene to
  // scene. Returns null when the button is not there.
  static Button* ButtonIn(GameScenes scene, const std::string& name) {
    Button* found = nullptr;
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().scene().name() == ToString(scene) && b->gameObject().name() == name) found = b;
    return found;
  }
  void Press(GameScenes scene, const std::string& name) {
    Button* button = ButtonIn(scene, name);
    // A failed ASSERT leaves only this helper, not the calling test, so the message names the
    // scene and the button to make later failures traceable.
    ASSERT_NE(button, nullptr) << ToString(scene) << " " << name;
    button->Press();
  }
  void PressBack() {
    Input::InjectKeyDown(KeyCode::Escape);
    Frames(1);
  }
  void Settle() { Frames(40); }

  BackButtonManager* back = nullptr;
  int interstitials = 0;
};

TEST_F(SmallDialogs, TheBackKeyOpensTheExitConfirmationWhichTheBackKeyClosesAgain) {
  PressBack();
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::ApplicationExitConfirmDialog));
  PressBack();
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::ApplicationExitConfirmDialog));
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(SmallDialogs, TheExitConfirmationSurvivesAFullChangeAndQuitEndsTheProgram) {
  ApplicationExitConfirmDialogManager::ShowDialog();
  Settle();
  // A full change replaces the active scene while the confirmation is open; the dialog must stay
  // loaded and its quit button must still work.
  TransitionManager::Instance()->LoadScene(GameScenes::Title);
  Settle();
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Title");
  ASSERT_TRUE(Loaded(GameScenes::ApplicationExitConfirmDialog)) << "kept over the full change";
  Press(GameScenes::ApplicationExitConfirmDialog, "QuitButton");
  EXPECT_TRUE(Application::QuitRequested());
  Settle();
  EXPECT_TRUE(Loaded(GameScenes::ApplicationExitConfirmDialog)) << "quitting does not close the dialog";

  // The program ends through the application's normal end: what saves on a pause saves first.
  auto* saver = GameObject::Create("Saver")->AddComponent<SaveOnPause>();
  (void)saver;
  // No record may exist yet, otherwise finding one after the run would not prove that the pause
  // saved it.
  ASSERT_FALSE(GameDataManager::ExistsGameData());
  DisplayLoop::Options options;
  options.headless = true;
  // The limit is only a backstop. The quit request is already pending, so the loop must stop
  // within 10 frames and report a stop by the user, long before five seconds are up.
  options.seconds = 5;
  DisplayLoop::Result result = DisplayLoop::Run(*display, options);
  EXPECT_TRUE(result.stoppedByUser);
  EXPECT_LT(result.frames, 10);
  EXPECT_TRUE(GameDataManager::ExistsGameData());
}

TEST_F(SmallDialogs, TwoFailuresInARowEachRunTheirOwnCallbackOnceInOrder) {
  std::vector<int> order;
  FailedDialogManager::ShowDialog([&] { order.push_back(1); });
  FailedDialogManager::ShowDialog([&] { order.push_back(2); });
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::FailedDialog));
  // The count follows dialogs shown, not requests: two were made, but the second is still waiting.
  // It reaches 2 only after the first has closed.
  EXPECT_EQ(interstitials, 1);
  Press(GameScenes::FailedDialog, "CloseButton");
  Settle();
  EXPECT_EQ(order, (std::vector<int>{1}));
  ASSERT_TRUE(Loaded(GameScenes::FailedDialog)) << "the second waited in the queue";
  EXPECT_EQ(interstitials, 2);
  // The first was closed by its button and this one by the back key; both ways must run the
  // dialog's own callback.
  PressBack();
  Settle();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(Loaded(GameScenes::FailedDialog));
  EXPECT_FALSE(DialogManager::isShowing());
}

TEST_F(SmallDialogs, TheEndCardAndTheCreditsOpenAndClose) {
  for (GameScenes scene : {GameScenes::EndCardDialog, GameScenes::CreditDialog}) {
    SCOPED_TRACE(ToString(scene));
    if (scene == GameScenes::EndCardDialog)
      EndCardDialogManager::ShowDialog();
    else
      CreditDialogManager::ShowDialog();
    Settle();
    ASSERT_TRUE(Loaded(scene));
    frame.reset();
    display->SaveScreenshot(ToString(scene) + "-portrait.png");
    Press(scene, "CloseButton");
    Settle();
    EXPECT_FALSE(Loaded(scene));
    EXPECT_FALSE(DialogManager::isShowing());
  }
}

TEST_F(SmallDialogs, TheSaveFailedDialogSendsTheMailWithTheErrorsAndCanBeClosed) {
  std::vector<std::string> errors;
  SupportMail::hooks().uploadWithErrors = [&](const std::string& pass, const std::string&, std::exception_ptr main,
                                              std::exception_ptr backup) {
    // Only the part of `pass` after its first 36 characters is compared, here " SFD". A shorter
    // string would make substr throw std::out_of_range.
    errors = {pass.substr(36), ErrorText(main), ErrorText(backup)};
  };
  // The order matters: the first exception belongs to the main save and the second to the backup,
  // and the mail must keep them apart.
  SaveFailedDialogManager::ShowDialog(std::make_exception_ptr(std::runtime_error("main full")),
                                      std::make_exception_ptr(std::runtime_error("backup full")));
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::SaveFailedDialog));
  Press(GameScenes::SaveFailedDialog, "MailButton");
  EXPECT_EQ(errors, (std::vector<std::string>{" SFD", "main full", "backup full"}));
  EXPECT_EQ(Application::OpenedURLs().size(), 1u);
  // Sending the mail does not close the dialog, so it still has to be closed here to free the
  // queue.
  PressBack();
  Settle();
  EXPECT_FALSE(Loaded(GameScenes::SaveFailedDialog));
  EXPECT_FALSE(DialogManager::isShowing()) << "the queue is free again";
}

TEST_F(SmallDialogs, TheLoadFailedNoticeStartsOverOnlyWhenThePlayerAccepts) {
  int startOver = 0;
  LoadFailedDialogManager::ShowDialog([&] { ++startOver; });
  Settle();
  // The load failure notice uses the same scene as the save failure, with other buttons, so the
  // scene name alone does not tell which one is open.
  ASSERT_TRUE(Loaded(GameScenes::SaveFailedDialog));
  Press(GameScenes::SaveFailedDialog, "LaterButton");
  Settle();
  EXPECT_EQ(startOver, 0);
  // The dialog is shown anew with a fresh callback. The count is still 0 here, so the final 1 can
  // come only from the accepting button.
  LoadFailedDialogManager::ShowDialog([&] { ++startOver; });
  Settle();
  Press(GameScenes::SaveFailedDialog, "StartOverButton");
  Settle();
  EXPECT_EQ(startOver, 1);
  EXPECT_FALSE(Loaded(GameScenes::SaveFailedDialog));
}

// A choice that throws something away is drawn in the kit's red, never as the green "yes".
TEST_F(SmallDialogs, DestructiveChoicesAreTheRedOnes) {
  struct Case {
    GameScenes scene;
    const char* button;
    std::function<void()> show;
  };
  // A reference image styled by the kit itself: the test compares against it and holds no colour
  // value, so a change of the kit's red does not break it.
  Image* red = GameObject::Create("Red")->AddComponent<Image>();
  DialogKit::StyleButton(*red, DialogKit::ButtonRole::Close);
  for (const Case& c :
       {Case{GameScenes::DeleteCacheConfirmDialog, "YesButton",
             [] { DeleteCacheConfirmDialogManager::ShowDialog([] {}); }},
        Case{GameScenes::SaveFailedDialog, "StartOverButton", [] { LoadFailedDialogManager::ShowDialog([] {}); }}}) {
    SCOPED_TRACE(c.button);
    c.show();
    Settle();
    Button* button = ButtonIn(c.scene, c.button);
    ASSERT_NE(button, nullptr);
    auto* image = button->gameObject().GetComponent<Image>();
    EXPECT_EQ(image->color(), red->color());
    ASSERT_NE(image->sprite(), nullptr);
    ASSERT_NE(red->sprite(), nullptr);
    // Colour alone could match by chance on a differently shaped button, so the sprite is compared
    // too.
    EXPECT_EQ(image->sprite()->name, red->sprite()->name);
    // The dialog is removed without pressing anything. ResetAll frees the queue, as otherwise the
    // next case would wait in line, and UnloadScene takes away the scene that ResetAll leaves
    // loaded.
    DialogManager::ResetAll();
    TransitionManager::Instance()->UnloadScene(c.scene);
    Frames(3);
  }
}

TEST_F(SmallDialogs, TheDebugButtonHidesItself) {
  auto* panel = GameObject::Create("DebugButton");
  auto* target = GameObject::Create("Target");
  // The panel is inactive while the component is added, which holds back its start until
  // `debugButton` is set. Activating it then runs that start, which switches off both the target
  // and the panel itself.
  panel->SetActive(false);
  auto* button = panel->AddComponent<DebugOptionButton>();
  button->debugButton = target;
  panel->SetActive(true);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(target->activeSelf());
}

}  // namespace
