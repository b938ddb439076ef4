// The stage-limit and present notices: each opens in its scene with its texts, closes by its button and by the
// back key, and the present notice runs its callback exactly once after it has closed.
#include <gtest/gtest.h>

#include <string>

#include "core/device/BackButtonManager.h"
#include "core/save/LocalCacheManager.h"
#include "goals/notices/StageNotices.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/scenes/GameScenes.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Launches the game, leaves the story and opens the two notices over it through their static
// ShowDialog calls. Each test then lets frames run, closes the notice and lets frames run again,
// because scenes load and hide clips play over several frames. What is checked afterwards is the
// state left behind: the scene, the dialog queue, the callback count and the cached callback.
class StageNotices : public qv::testing::LaunchedGame {
 protected:
  void SetUp() override {
    LaunchedGame::SetUp();
    LeaveStory();
  }
  // The back key and the texts need these two components when the first scene starts, and they are
  // marked to survive the scene changes that follow.
  void BeforeLaunch() override {
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    persistent->AddComponent<LanguageManager>();
    DontDestroyOnLoad(persistent);
  }
  static bool Loaded(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  // Skips inactive buttons, so a press reaches the one on screen; null when the scene shows none.
  static Button* CloseButtonIn(GameScenes scene) {
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().scene().name() == ToString(scene) && b->gameObject().name() == "CloseButton" &&
          b->gameObject().activeInHierarchy())
        return b;
    return nullptr;
  }
  void Settle() { Frames(40); }
};

TEST_F(StageNotices, EachNoticeClosesByItsButtonAndByTheBackKeyAndThePresentCallsBackOnce) {
  // Both ways of closing run over both scenes, four passes in all, and each must leave nothing
  // open for the next.
  for (bool byBackKey : {false, true}) {
    for (GameScenes scene : {GameScenes::StageLimitDialog, GameScenes::PresentDialog}) {
      SCOPED_TRACE(ToString(scene) + (byBackKey ? " by the back key" : " by its button"));
      int called = 0;
      if (scene == GameScenes::PresentDialog)
        PresentDialogManager::ShowDialog([&] { ++called; });
      else
        StageLimitDialogManager::ShowDialog();
      Settle();
      ASSERT_TRUE(Loaded(scene));
      if (!byBackKey) {
        frame.reset();
        display->SaveScreenshot(ToString(scene) + "-portrait.png");
      }
      EXPECT_EQ(called, 0) << "not before it closes";
      if (byBackKey) {
        Input::InjectKeyDown(KeyCode::Escape);
      } else {
        Button* close = CloseButtonIn(scene);
        ASSERT_NE(close, nullptr);
        close->Press();
        close->Press();  // a second tap while it closes changes nothing
      }
      Settle();
      EXPECT_FALSE(Loaded(scene));
      EXPECT_FALSE(DialogManager::isShowing());
      EXPECT_EQ(called, scene == GameScenes::PresentDialog ? 1 : 0);
      // The callback waits in the cache under this tag while the notice is open; an entry left
      // here could run again later.
      EXPECT_FALSE(LocalCacheManager::Exists(PresentDialogManager::CallbackTag));
    }
  }
}

// Each layout has its own animator, so the end of hiding can be reported twice for one closing;
// the callback must still run once.
TEST_F(StageNotices, BothLayoutsEndingTheirHideClipsCallBackOnce) {
  int called = 0;
  PresentDialogManager::ShowDialog([&] { ++called; });
  Settle();
  ASSERT_TRUE(Loaded(GameScenes::PresentDialog));
  auto* dialog = FindObjectOfType<PresentDialogManager>();
  ASSERT_NE(dialog, nullptr);
  dialog->Hide();
  for (auto& animator : dialog->dialogAnimatorArray) {
    // The layout that is not on screen is switched on too, so that its clip plays to the end like
    // the other.
    animator->gameObject().SetActive(true);
    animator->SetTrigger("Hide");
  }
  Settle();
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Loaded(GameScenes::PresentDialog));
}

}  // namespace
