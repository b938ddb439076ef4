// The album from the main scene: the dialog's tabs and entries, a choice that loads the replay once, the replay
// scene with its background and still boss, the dialog reopened on the same tab and position, and the way back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameSceneRegistry.h"
#include "battle/LaunchedMain.h"
#include "battle/album/AlbumManager.h"
#include "battle/enemy/DamageTrigger.h"
#include "battle/enemy/EnemyParent.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "goals/album/AlbumDialogManager.h"
#include "platform/io/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/widgets/AnimationEventReceiver.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Plays the album through from the launched main scene: a test writes what the player has cleared
// into the save record, loads the main scene, opens the dialog and chooses an entry. The choice
// leads to a replay run by AlbumManager with a cut-in over it, and skipping the cut-in brings the
// dialog back. The scenes change over many frames, so the helpers poll frame by frame and the
// tests look up the dialog again after each return. The staging test needs none of this: it asks
// AlbumManager directly which background and boss a title row gives.
class AlbumReplayTest : public qv::testing::LaunchedMain {
 protected:
  static bool Loaded(const std::string& scene) { return SceneManager::GetSceneByName(scene).isLoaded(); }
  // Tests the condition before each frame, so one that already holds costs no frame. Reaching the
  // limit ends the wait silently, so the caller has to assert what it waited for.
  void FramesUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
  }
  // Leaves out entries whose object or a parent is inactive, such as those of a hidden tab. The
  // order is the one FindObjectsOfType gives, and the checks on the first and last title depend on
  // it.
  static std::vector<AlbumNode*> Nodes() {
    std::vector<AlbumNode*> nodes;
    for (AlbumNode* node : FindObjectsOfType<AlbumNode>())
      if (node->gameObject().activeInHierarchy()) nodes.push_back(node);
    return nodes;
  }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (AlbumNode* node : Nodes()) titles.push_back(node->titleText->text());
    return titles;
  }
  // Skips empty references and returns the first scroll area that is active in the hierarchy, or
  // null when there is none.
  static ScrollRect* VisibleScroll(AlbumDialogManager& dialog) {
    for (auto& scroll : dialog.scrollRectArray)
      if (scroll && scroll->gameObject().activeInHierarchy()) return scroll.Get();
    return nullptr;
  }
  // Null when the sheet has no row with that id. The shared pointer keeps the row alive while a
  // test holds it.
  static std::shared_ptr<const CutInTitleData> TitleRow(int id) {
    for (const auto& row : GameDataManager::Sheets().GetBaseDataList<CutInTitleData>(Const::CutInTitleDataSheet))
      if (row->id == id) return row;
    return nullptr;
  }
  // Waits for the dialog's component to exist, then runs 20 more frames before handing it over. If
  // the dialog has not come within 600 frames the result is null, so tests assert it first.
  AlbumDialogManager* OpenDialog() {
    AlbumDialogManager::ShowDialog();
    FramesUntil([] { return FindObjectOfType<AlbumDialogManager>() != nullptr; });
    Frames(20);
    return FindObjectOfType<AlbumDialogManager>();
  }
  // The album of a player with ten stages and the first quest cleared, opened over the main scene.
  AlbumDialogManager* OpenAfterTenStagesAndTheFirstQuest() {
    GameData& record = GameDataManager::GameData();
    record.clearedStageCount = 10;
    record.clearedQuestIdList = {1};
    LoadMain();
    return OpenDialog();
  }
};

TEST_F(AlbumReplayTest, TheListShowsWhatIsReachedAndTheQuestTabOnlyAfterAQuest) {
  GameDataManager::GameData().clearedStageCount = 10;
  LoadMain();
  AlbumDialogManager* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  for (auto& tab : dialog->tabObjectArray) EXPECT_FALSE(tab->activeSelf()) << "no quest cleared: no tabs";
  const std::vector<std::string> titles = Titles();
  // At least three open entries and the hidden one at the end make four. It also stops the test
  // before front() and back() could read an empty list.
  ASSERT_GE(titles.size(), 4u);
  EXPECT_EQ(titles.front(), LanguageManager::Instance()->GetWordUI(AlbumDialogManager::OpeningTitleTextId));
  EXPECT_EQ(titles.back(), AlbumNode::HiddenTitle) << "no ending before stage 800";
  int bossMarks = 0, open = 0;
  for (AlbumNode* node : Nodes()) {
    if (node->bossIcon->activeSelf()) ++bossMarks;
    // Checked in one direction only: an entry that can be pressed must show its real title.
    if (node->button->interactable()) {
      ++open;
      EXPECT_NE(node->titleText->text(), AlbumNode::HiddenTitle);
    }
  }
  EXPECT_EQ(bossMarks, 1) << "the boss of stage 10";
  EXPECT_GE(open, 3);
  // Called directly, since the tab that would lead here is not shown: the handler itself has to
  // refuse when no quest is cleared.
  dialog->OnShowQuest();
  EXPECT_FALSE(dialog->isQuest) << "the quest tab needs a cleared quest";
}

TEST_F(AlbumReplayTest, AChosenBossSceneReplaysOnceWithAStillBossAndTheDialogComesBackWhereItWas) {
  AlbumDialogManager* dialog = OpenAfterTenStagesAndTheFirstQuest();
  ASSERT_NE(dialog, nullptr);
  for (auto& tab : dialog->tabObjectArray) EXPECT_TRUE(tab->activeSelf());
  dialog->OnShowQuest();
  EXPECT_EQ(dialog->EntryCount(), 3) << "the quest scenes of the sheet";
  // Back to the main tab, so the scroll area found next is the main list, and the reopened dialog
  // has to return to this tab.
  dialog->OnShowMain();
  Frames(2);
  ScrollRect* scroll = VisibleScroll(*dialog);
  ASSERT_NE(scroll, nullptr);
  scroll->SetVerticalNormalizedPosition(0.4f);
  // Read back rather than taken as 0.4, so the later comparison is with the position the list
  // really had.
  const float kept = scroll->verticalNormalizedPosition();

  const auto boss = TitleRow(34);  // the boss of stage 10
  ASSERT_NE(boss, nullptr);
  // Starts capturing before the choice, so that a second replay message from the repeated taps
  // would be counted too.
  LogCapture log;
  dialog->OnChoose(*boss);
  dialog->OnChoose(*boss);  // a second tap during the fade
  // All three calls come before another frame runs, so only the first may take effect. One log
  // line for scene 34 and an Ending scene that stays unloaded show that the other two were
  // dropped.
  dialog->OnChooseEnding();
  FramesUntil([] { return AlbumManager::ExistsInstance() && Loaded("CutIn"); });
  EXPECT_EQ(log.Count(LogLevel::Info, "The album replays the scene 34"), 1u);
  ASSERT_TRUE(AlbumManager::ExistsInstance());
  EXPECT_FALSE(Loaded("Ending"));
  AlbumManager* album = AlbumManager::Instance();
  EXPECT_EQ(album->BackgroundId(), 1) << "the background of the stage row of stage 10";

  GameObject* figure = album->Boss();
  ASSERT_NE(figure, nullptr);
  EXPECT_NE(figure->GetComponent<AlbumBoss>(), nullptr);
  // The figure must keep nothing of the fight: no damage triggers, colliders, enemy script or
  // animation event receivers. Passing true makes the search include inactive children, which
  // could otherwise hide a leftover part.
  EXPECT_TRUE(figure->GetComponentsInChildren<DamageTrigger>(true).empty());
  EXPECT_TRUE(figure->GetComponentsInChildren<Collider2D>(true).empty());
  EXPECT_TRUE(figure->GetComponents<EnemyParent>().empty());
  EXPECT_TRUE(figure->GetComponentsInChildren<AnimationEventReceiver>(true).empty());
  EXPECT_FALSE(figure->GetComponent<Animator>()->enabled());
  // Held in its standing pose, not at the first frame of its entrance (off to the right and clear).
  EXPECT_TRUE(figure->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(album->player->activeSelf()) << "the boss stands instead of the hero";

  auto* cutIn = FindObjectOfType<CutInManager>();
  ASSERT_NE(cutIn, nullptr);
  // Skipping the cut-in ends the replay, and the album is expected to open again by itself.
  cutIn->OnSkip();
  FramesUntil([] { return FindObjectOfType<AlbumDialogManager>() != nullptr; });
  Frames(20);
  AlbumDialogManager* again = FindObjectOfType<AlbumDialogManager>();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->isQuest);
  ASSERT_NE(VisibleScroll(*again), nullptr);
  EXPECT_NEAR(VisibleScroll(*again)->verticalNormalizedPosition(), kept, 1e-3);

  again->OnClose();
  // Waits for both the active scene and the album manager's end, since either one alone could come
  // first.
  FramesUntil([] { return SceneManager::GetActiveScene().name() == "Main" && !AlbumManager::ExistsInstance(); });
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_FALSE(Loaded("AlbumDialog"));
}

TEST_F(AlbumReplayTest, AQuestSceneReplaysOnItsQuestsBackgroundAndTheDialogComesBackOnTheQuestTab) {
  AlbumDialogManager* dialog = OpenAfterTenStagesAndTheFirstQuest();
  ASSERT_NE(dialog, nullptr);
  dialog->OnShowQuest();
  ASSERT_TRUE(dialog->isQuest);
  const auto quest = TitleRow(51);  // the boss of quest 1
  ASSERT_NE(quest, nullptr);
  dialog->OnChoose(*quest);
  FramesUntil([] { return AlbumManager::ExistsInstance() && Loaded("CutIn"); });
  ASSERT_TRUE(AlbumManager::ExistsInstance());
  // The quest gives background 3, while the boss scene of stage 10 gives 1, so a replay that took
  // the stage's background instead would fail here.
  EXPECT_EQ(AlbumManager::Instance()->BackgroundId(), 3) << "the quest's own background";
  EXPECT_NE(AlbumManager::Instance()->Boss(), nullptr);
  FindObjectOfType<CutInManager>()->OnSkip();
  FramesUntil([] { return FindObjectOfType<AlbumDialogManager>() != nullptr; });
  Frames(20);
  AlbumDialogManager* again = FindObjectOfType<AlbumDialogManager>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isQuest);
  EXPECT_EQ(again->EntryCount(), 3);
}

TEST_F(AlbumReplayTest, AReplayStandsOnItsQuestOrTheStageItStepsBackTo) {
  // The requirement is read by the quest flag: a quest id when it is set, a stage number when it
  // is not.
  auto title = [](bool quest, CutInCategory category, int requirement) {
    CutInTitleData row;
    row.id = 900;
    row.isQuest = quest;
    row.category = static_cast<int>(category);
    row.requirement = requirement;
    return row;
  };
  struct Case {
    const char* name;
    CutInTitleData row;
    std::optional<int> backgroundId;
    std::string boss;
  };
  // Stages 50 and 51 are neighbours with different results: the area boss's stage has 101 and the
  // next one 2. Stage 2010 lies past the sheet and still gets background 1, whereas an unknown
  // quest gets no background at all. The boss name is filled only for the known quest's BeginBoss
  // row.
  for (const Case& c : {Case{"a quest's boss", title(true, CutInCategory::BeginBoss, 1), 3, "BubbletKing"},
                        Case{"a quest the sheet lacks", title(true, CutInCategory::BeginBoss, 99), std::nullopt, ""},
                        Case{"a stage inside the sheet", title(false, CutInCategory::BeginStage, 51), 2, ""},
                        Case{"an area boss's stage", title(false, CutInCategory::BeginStage, 50), 101, ""},
                        Case{"a stage beyond the sheet", title(false, CutInCategory::BeginStage, 2000 + 10), 1, ""}}) {
    SCOPED_TRACE(c.name);
    const auto staging = AlbumManager::StagingOf(c.row);
    EXPECT_EQ(staging.backgroundId, c.backgroundId);
    EXPECT_EQ(staging.bossTemplate, c.boss);
  }
}

// Kept in the build folder, to look at: the album's list and a replay of a boss scene, in both shapes.
TEST_F(AlbumReplayTest, Screenshots) {
  for (const auto& [width, height, shape] : {std::tuple{640, 1136, "portrait"}, std::tuple{1136, 640, "landscape"}}) {
    SCOPED_TRACE(shape);
    // The portrait pass uses the game the fixture has already launched. The turned pass opens a
    // new screen and repeats the launch, and only then is the save record fetched and filled.
    if (width > height) {
      Open(width, height);
      BeforeLaunch();
      GameSceneRegistry::RegisterAll();
      GameSceneRegistry::LoadLaunchScene();
      Frames(40);
    }
    GameData& record = GameDataManager::GameData();
    // 130 cleared stages put the boss of stage 125, chosen below, among the scenes already
    // reached.
    record.clearedStageCount = 130;
    record.clearedQuestIdList = {1};
    LoadMain();
    AlbumDialogManager* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    Redraw();
    display->SaveScreenshot(std::string("album-") + shape + ".png");
    dialog->OnChoose(*TitleRow(36));  // the boss of stage 125
    FramesUntil([] { return AlbumManager::ExistsInstance() && Loaded("CutIn"); });
    Frames(150);
    Redraw();
    display->SaveScreenshot(std::string("album-replay-") + shape + ".png");
  }
}

}  // namespace
