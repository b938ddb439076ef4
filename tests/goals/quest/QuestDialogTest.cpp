// The quest list on the real scene stack over the shipped quest rows: the detail's start button for a cleared
// quest and for an uncleared one under every answer of the clock check, the countdown, a pause, the scroll
// position kept across a start, the description's callback and the retreat question at time scale 0.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "goals/GoalDialogFixture.h"
#include "goals/quest/QuestDescriptionDialogManager.h"
#include "goals/quest/QuestDialogManager.h"
#include "goals/quest/QuestNode.h"
#include "goals/quest/QuestRetreatDialogManager.h"
#include "platform/io/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "services/time/TimeValidator.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Drives the quest dialogs on real scenes with a fixed clock and with clock checks that wait until
// the test answers them. A test sets the cleared quests, the stage count and the last start time
// first, since the list is built when the dialog opens. It then opens a quest's detail and reads
// the button and the lock of the layout on screen. Helpers pick that layout out of the pairs of
// objects which the dialog keeps, one for each screen shape.
class QuestDialogTest : public qv::testing::GoalDialogFixture {
 public:
  void SetUp() override {
    GoalDialogFixture::SetUp();
    // Too few stages for quest 2; the tests that open its detail raise the count to 150 before
    // showing the list.
    GameDataManager::GameData().clearedStageCount = 80;
    now = PackedDateTime::FromUtc(std::chrono::sys_days{std::chrono::year{2026} / 6 / 1});
    // Reads the member at each call, so a changed value would move the clock. It holds the
    // fixture's pointer and must be dropped in TearDown.
    PackedDateTime::SetClock([this] { return PackedDateTime::ToUtc(now); });
  }
  void TearDown() override {
    PackedDateTime::SetClock({});
    // The time scale is shared by the whole process; a retreat test that stops early would
    // otherwise leave the next test standing still.
    Time::SetTimeScale(1);
    GoalDialogFixture::TearDown();
  }
  static bool Open(const char* scene) { return SceneManager::GetSceneByName(scene).isLoaded(); }
  void Show() {
    QuestDialogManager::ShowDialog();
    Frames(5);
    ASSERT_TRUE(Open("QuestDialog"));
    dialog = FindObjectOfType<QuestDialogManager>();
    ASSERT_NE(dialog, nullptr);
    // Replaced after the dialog has opened but before a detail is, as opening a detail is what
    // asks for the check. The request is stored for the test to answer, and the coroutine handed
    // back does nothing.
    dialog->timeValidation = [this](std::function<void(TimeValidationResult)> callback) {
      checks.push_back(std::move(callback));
      return std::make_shared<TimeValidateCoroutine>([] {});
    };
  }
  // The node of quest `id` in the layout on screen.
  QuestNode* Node(int id) {
    // Entries and row objects run side by side, spacers included, so the row number also advances
    // over a spacer. Needs the list to be visible: with the first layout's list hidden, the second
    // layout is taken. Null when the quest is not listed.
    const auto& entries = dialog->Entries();
    const int layout = dialog->listObjectArray[0]->activeInHierarchy() ? 0 : 1;
    int row = 0;
    for (const auto& entry : entries) {
      if (!entry.IsSpacer() && entry.row->id == id) return dialog->Rows(layout)[row]->GetComponent<QuestNode>();
      ++row;
    }
    return nullptr;
  }
  void OpenDetail(int id) {
    QuestNode* node = Node(id);
    ASSERT_NE(node, nullptr);
    node->button->Press();
    Frames(1);
  }
  // Reads the button of the visible layout; without a visible button the answer is false.
  bool StartEnabled() const {
    for (const auto& button : dialog->questButtonArray)
      if (button && button->gameObject().activeInHierarchy()) return button->interactable();
    return false;
  }
  // Returns the visible lock's text, or a marker that no test expects as a lock text when neither
  // layout shows one.
  std::string LockShown() const {
    for (std::size_t l = 0; l < 2; ++l)
      if (dialog->lockObjectArray[l]->activeInHierarchy()) return dialog->lockTextArray[l]->text();
    return "(no lock)";
  }
  std::string Interval(const std::string& shown) const { return Format(dialog->intervalTextFormat, shown); }
  void StartedSecondsAgo(double seconds) {
    // One second is 1e7 ticks, so 10 seconds ago is the current value less 100000000.
    GameDataManager::GameData().lastQuestPlayTime =
        now - static_cast<std::int64_t>(seconds * 1e7);  // 100-nanosecond ticks
  }

  std::int64_t now = 0;
  QuestDialogManager* dialog = nullptr;
  std::vector<std::function<void(TimeValidationResult)>> checks;
};

}  // namespace

TEST_F(QuestDialogTest, TheShippedListShowsQuestOneWithTheNextLockedUntilItIsCleared) {
  // With no quest cleared, the list is a single entry and the dialog shows the description first.
  GameDataManager::GameData().clearedQuestIdList = {};
  Show();
  ASSERT_EQ(dialog->Entries().size(), 1u);
  EXPECT_EQ(dialog->Entries()[0].row->id, 1);
  // Before any clear the description stands in for the list.
  for (std::size_t l = 0; l < 2; ++l) {
    EXPECT_FALSE(dialog->listObjectArray[l]->activeSelf());
    EXPECT_TRUE(dialog->descriptionObjectArray[l]->activeSelf());
  }
}

TEST_F(QuestDialogTest, AClearedQuestIsStartableAtOnceWithoutAClockCheck) {
  GameDataManager::GameData().clearedQuestIdList = {1};
  // Ten seconds is far inside the twelve-hour interval, so an uncleared quest would have to wait;
  // a cleared one ignores it.
  StartedSecondsAgo(10);  // an uncleared quest was started just now
  Show();
  OpenDetail(1);
  // Empty means that the detail did not even ask, so the button is on without an answer.
  EXPECT_TRUE(checks.empty());
  EXPECT_TRUE(StartEnabled());
  EXPECT_EQ(LockShown(), "(no lock)");
  for (const auto& got : dialog->gotObjectArray) EXPECT_TRUE(got->activeSelf());
}

TEST_F(QuestDialogTest, AnUnclearedQuestFollowsTheClockCheckAndTheInterval) {
  struct Case {
    TimeValidationResult result;
    double elapsed;
    bool startable;
    bool counting;
  };
  using R = TimeValidationResult;
  // 43200 seconds are twelve hours: exactly that much is enough, and one second less starts the
  // countdown. A timeout behaves like a success, and the other three results refuse without
  // counting although the interval is over.
  const std::vector<Case> cases = {
      {R::Success, 43200, true, false},
      {R::Success, 43199, false, true},
      {R::TimeOut, 43200, true, false},
      {R::TimeOut, 43199, false, true},
      {R::OffLine, 43200, false, false},
      {R::HardwareTimeShiftFaster, 43200, false, false},
      {R::HardwareTimeShiftLater, 43200, false, false},
  };
  GameDataManager::GameData().clearedQuestIdList = {1};  // quest 2 waits at stage 150
  GameDataManager::GameData().clearedStageCount = 150;
  Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.result) + " " + std::to_string(c.elapsed));
    StartedSecondsAgo(c.elapsed);
    // Emptied so that the count below belongs to this opening alone.
    checks.clear();
    OpenDetail(2);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_FALSE(StartEnabled());  // off until the answer
    EXPECT_EQ(LockShown(), Interval("-"));
    checks[0](c.result);
    Frames(1);
    EXPECT_EQ(StartEnabled(), c.startable);
    EXPECT_EQ(dialog->IsCountingDown(), c.counting);
    if (!c.startable && !c.counting) {
      EXPECT_EQ(LockShown(), Interval("-"));
    }
    if (c.counting) {
      // While counting, the lock shows a time in place of the dash that stands for an unknown
      // wait.
      EXPECT_NE(LockShown(), Interval("-"));
    }
    // Brings the list back, which the next case needs to find and press the node.
    dialog->CloseDetail();
  }
}

TEST_F(QuestDialogTest, TheCountdownRunsTheRestOfTheTwelveHoursPlusOneSecond) {
  GameDataManager::GameData().clearedQuestIdList = {1};
  GameDataManager::GameData().clearedStageCount = 150;
  // 43197 seconds have passed, so 3 remain and the countdown runs for 4 with the added second.
  StartedSecondsAgo(43200 - 3);  // 3 + 1 seconds to wait
  Show();
  OpenDetail(2);
  ASSERT_EQ(checks.size(), 1u);
  checks[0](TimeValidationResult::Success);
  // At 60 frames a second, 210 frames are 3.5 seconds and still short of 4; the 60 after them make
  // 4.5. The fixed clock does not move meanwhile, so it is the frames that carry the countdown.
  Frames(60 * 3 + 30);
  EXPECT_FALSE(StartEnabled());
  EXPECT_TRUE(dialog->IsCountingDown());
  Frames(60);
  EXPECT_TRUE(StartEnabled());
  EXPECT_FALSE(dialog->IsCountingDown());
  EXPECT_EQ(LockShown(), "(no lock)");
}

TEST_F(QuestDialogTest, APauseClosesTheDetailAndStopsTheChecks) {
  GameDataManager::GameData().clearedQuestIdList = {1};
  GameDataManager::GameData().clearedStageCount = 150;
  StartedSecondsAgo(100);
  Show();
  OpenDetail(2);
  checks[0](TimeValidationResult::Success);
  ASSERT_TRUE(dialog->IsCountingDown());
  // The time spent paused is unknown to the countdown, so the detail is given up and a new opening
  // has to ask for the clock again.
  dialog->OnApplicationPause(true);
  EXPECT_FALSE(dialog->IsCountingDown());
  EXPECT_EQ(dialog->DetailRow(), nullptr);
  // Both layouts must change, including the one not on screen, or turning the device would bring
  // the detail back.
  for (std::size_t l = 0; l < 2; ++l) {
    EXPECT_FALSE(dialog->detailObjectArray[l]->activeSelf());
    EXPECT_TRUE(dialog->listObjectArray[l]->activeSelf());
  }
}

TEST_F(QuestDialogTest, StartingKeepsTheScrollAndTheQuestAndClosingForgetsTheScroll) {
  GameDataManager::GameData().clearedQuestIdList = {1};
  Show();
  OpenDetail(1);
  ASSERT_TRUE(StartEnabled());
  // Presses the button of the visible layout; the other belongs to the hidden one.
  for (const auto& button : dialog->questButtonArray)
    if (button->gameObject().activeInHierarchy()) button->Press();
  Frames(60);
  EXPECT_TRUE(LocalCacheManager::Exists(QuestDialogManager::QuestDialogScrollTag));
  // The chosen quest travels to the next scene as a row in the cache, so its presence shows that
  // the start went through.
  const auto row = LocalCacheManager::Load<std::shared_ptr<const QuestData>>(Const::QuestDataTag, nullptr);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 1);
  EXPECT_FALSE(Open("QuestDialog"));

  // Opened again and closed: the next opening starts at the top.
  TransitionManager::Instance()->LoadScene(GameScenes::Title);
  Frames(40);
  Show();
  // Closing, unlike starting, removes the kept scroll position.
  dialog->OnCloseButton();
  Frames(30);
  EXPECT_FALSE(Open("QuestDialog"));
  EXPECT_FALSE(LocalCacheManager::Exists(QuestDialogManager::QuestDialogScrollTag));
}

TEST_F(QuestDialogTest, TheDescriptionRunsItsCallbackOnceItHasClosed) {
  int called = 0;
  QuestDescriptionDialogManager::ShowDialog([&called] { ++called; });
  Frames(5);
  auto* description = FindObjectOfType<QuestDescriptionDialogManager>();
  ASSERT_NE(description, nullptr);
  // Closing begins here but the callback waits for its end, so the count is still 0 right after
  // the call and 1 once the frames have run.
  description->OnCloseButton();
  EXPECT_EQ(called, 0);
  Frames(30);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Open("QuestDescriptionDialog"));
}

// The game stands still while the question is open, so its closing must not depend on scaled time.
// Both answers have to restore the scale to 1, and just the yes calls the retreat.
TEST_F(QuestDialogTest, TheRetreatQuestionClosesAtTimeScaleZeroEitherWay) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    int retreats = 0;
    QuestRetreatDialogManager::ShowDialog([&retreats] { ++retreats; });
    Frames(5);
    EXPECT_EQ(Time::timeScale(), 0);
    auto* retreat = FindObjectOfType<QuestRetreatDialogManager>();
    ASSERT_NE(retreat, nullptr);
    if (yes)
      retreat->OnYesButton();
    else
      retreat->OnNoButton();
    Frames(30);
    EXPECT_FALSE(Open("QuestRetreatDialog"));
    EXPECT_EQ(retreats, yes ? 1 : 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(DialogManager::isShowing());
  }
}

TEST_F(QuestDialogTest, AfterQuestOneTheListShowsItClearedAndTheQuestsItOpensLocked) {
  GameDataManager::GameData().clearedQuestIdList = {1};
  GameDataManager::GameData().clearedStageCount = 81;
  Show();
  std::string shown;
  for (const auto& entry : dialog->Entries()) {
    if (!shown.empty()) shown += ' ';
    // Writes each entry as its id with L for locked and C for cleared, and a spacer as a bar, so
    // order and state are compared in one text.
    shown += entry.IsSpacer() ? "|" : std::to_string(entry.row->id) + (entry.isReached ? "" : "L") +
                                          (entry.isCleared ? "C" : "");
  }
  // Quests 2 and 4 wait for stage 150 (the spacer before quest 3's stage stays between them), quest 1 is cleared.
  EXPECT_EQ(shown, "4L | 2L 1C");
  QuestNode* cleared = Node(1);
  ASSERT_NE(cleared, nullptr);
  EXPECT_TRUE(cleared->clearedObject->activeSelf());
  QuestNode* locked = Node(2);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->lockObject->activeSelf());
  // The lock names the stage count that opens the quest, 150 here, and not the 69 stages still
  // missing from 81.
  EXPECT_EQ(locked->lockText->text(), Format(dialog->stageLockTextFormat, 150));
}

TEST_F(QuestDialogTest, FromTheAlbumTheListOpensAtOnceAndItsCloseRunsTheAlbumsCallback) {
  GameDataManager::GameData().clearedQuestIdList = {1};
  // A dialog already showing does not hold the album's list back.
  DialogManager::ShowDialog([] {});
  // Makes sure that the queue is occupied, without which the immediate opening below would prove
  // nothing.
  ASSERT_TRUE(DialogManager::isShowing());
  int back = 0;
  QuestDialogManager::ShowDialogFromAlbum([&back] { ++back; });
  Frames(5);
  ASSERT_TRUE(Open("QuestDialog"));
  dialog = FindObjectOfType<QuestDialogManager>();
  ASSERT_NE(dialog, nullptr);
  dialog->OnCloseButton();
  Frames(30);
  // The callback runs once, after the frames in which the list closes.
  EXPECT_EQ(back, 1);
  // The album's callback decides what follows: the queue and the scene are its business.
  EXPECT_TRUE(DialogManager::isShowing());
}
