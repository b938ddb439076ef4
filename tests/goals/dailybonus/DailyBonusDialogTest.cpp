// The calendar dialog on the real scene stack: what it shows, how it closes, and that only a receiving dialog
// runs its receipt, once.
#include <gtest/gtest.h>

#include <string>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "goals/dailybonus/DailyBonusDialogManager.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Reachability.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/LaunchedGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/GameLogic.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Runs the dialog inside a launched game, with the managers it depends on added before launch.
// Show opens it, PressButton closes it, and receipts counts how often the callback handed to
// ShowDialog has run.
class DailyBonusDialogTest : public qv::testing::LaunchedGame {
 protected:
  // The static dialog and rule state outlives a single test, so it is cleared before anything is
  // built on it. The managers sit on a DontDestroyOnLoad object because scene loads would
  // otherwise destroy them and leave the language pointer dangling.
  void BeforeLaunch() override {
    DialogManager::ResetAll();
    GameLogic::AllReset();
    auto* persistent = GameObject::Create("DontDestroyObject");
    persistent->AddComponent<BackButtonManager>();
    language = persistent->AddComponent<LanguageManager>();
    DontDestroyOnLoad(persistent);
  }
  void TearDown() override {
    DialogManager::ResetAll();
    GameLogic::AllReset();
    LaunchedGame::TearDown();
  }
  static bool Open() { return SceneManager::GetSceneByName("DailyBonusDialog").isLoaded(); }
  // Filters by scene and by activeInHierarchy as well as by name, since a name such as "Text" is
  // shared by several objects. An object that isn't found gives an empty vector, so front() is
  // valid only where a match is certain.
  template <class T>
  static std::vector<T*> Visible(const std::string& name) {
    std::vector<T*> found;
    for (T* each : FindObjectsOfType<T>())
      if (each->gameObject().scene().name() == "DailyBonusDialog" && each->gameObject().name() == name &&
          each->gameObject().activeInHierarchy())
        found.push_back(each);
    return found;
  }
  // A node counts as stamped when it is active and its receivedAnimator object is switched on; a
  // node without an animator is skipped.
  static int Stamps() {
    int count = 0;
    for (DailyBonusNode* node : FindObjectsOfType<DailyBonusNode>())
      if (node->gameObject().activeInHierarchy() && node->receivedAnimator &&
          node->receivedAnimator->gameObject().activeSelf())
        ++count;
    return count;
  }
  // The count has to be in the save record before ShowDialog, as the dialog draws its stamps from
  // it. A viewing dialog gets an empty function, so receipts can't move.
  void Show(bool receive, int count) {
    GameDataManager::GameData().dailyBonusCount = count;
    DailyBonusDialogManager::ShowDialog(
        receive, receive ? std::function<void()>([this] { ++receipts; }) : std::function<void()>());
    Frames(30);
    ASSERT_TRUE(Open());
  }
  void PressButton() {
    auto buttons = Visible<Button>("CloseButton");
    ASSERT_EQ(buttons.size(), 1u);
    buttons.front()->Press();
  }
  std::string Word(int id) const { return language->GetWordUI(id); }
  LanguageManager* language = nullptr;
  int receipts = 0;
};

TEST_F(DailyBonusDialogTest, ViewingShowsTheLevelAndStampsAndClosingGrantsNothing) {
  Show(false, 50);
  // Count 50 gives level 3 with 8 stamps: the two levels before it took 42.
  EXPECT_EQ(Visible<Text>("LevelText").front()->text(), platform::Format(Word(6001), 3));
  EXPECT_EQ(Stamps(), 8);
  auto captions = Visible<Text>("Text");
  EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [&](Text* t) { return t->text() == Word(6002); }));
  PressButton();
  Frames(60);
  EXPECT_FALSE(Open());
  EXPECT_EQ(receipts, 0);
  EXPECT_EQ(GameDataManager::GameData().dailyBonusCount, 50);
}

TEST_F(DailyBonusDialogTest, ReceivingStampsTodayThenRunsTheReceiptOnceAfterClosingEvenOnADoubleTap) {
  Show(true, 13);
  EXPECT_EQ(Stamps(), 13);
  PressButton();
  PressButton();  // a second tap while the stamp lands
  Frames(2);
  // Two frames after the press the stamp for today is on, 13 + 1 = 14, while the dialog is still
  // closing.
  EXPECT_EQ(Stamps(), 14);
  EXPECT_EQ(receipts, 0);  // the receipt waits for the dialog to close
  Frames(90);
  EXPECT_FALSE(Open());
  EXPECT_EQ(receipts, 1);
  // The cache is static, so an entry left under CallbackTag would outlive this dialog.
  EXPECT_FALSE(LocalCacheManager::Exists(DailyBonusDialogManager::CallbackTag));
}

TEST_F(DailyBonusDialogTest, TheExtraPanelIsHiddenWithoutExtrasAndShowsOnlyThePointsLine) {
  Show(false, 0);
  EXPECT_TRUE(Visible<Image>("ReincarnationAccessoryBonusPanel").empty());
  // The first dialog must be gone before the second opens, or Visible could find objects of both.
  PressButton();
  Frames(60);

  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite,
                     PowerUpCategory::AddDailyBonusPoint, 1000.0f);
  Show(false, 0);
  EXPECT_EQ(Visible<Image>("ReincarnationAccessoryBonusPanel").size(), 1u);
  EXPECT_TRUE(Visible<RectTransform>("Extra0").empty());   // gems
  EXPECT_TRUE(Visible<RectTransform>("Extra1").empty());   // reincarnation points
  EXPECT_EQ(Visible<RectTransform>("Extra2").size(), 1u);  // points
  EXPECT_TRUE(Visible<RectTransform>("Extra3").empty());   // auto-tap
}

}  // namespace
