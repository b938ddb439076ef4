// The planter dialog on the real scene stack, with the clock check answered by the test: what it shows while
// waiting, ready or without a trusted clock, the purchase (one level however often pressed), the diary and the
// explanation before the first opening.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameSceneRegistry.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/LocalTime.h"
#include "core/types/Const.h"
#include "currency/ReincarnationPointManager.h"
#include "goals/GoalDialogFixture.h"
#include "goals/planter/PlanterDialogManager.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "rules/GameLogic.h"

using namespace qv;
using namespace qv::platform;
using PlanterRules::State;

namespace {

// Opens the planter dialog on real scenes while the test controls its surroundings: a fixed clock,
// captured clock checks and a save link that counts its calls. A test usually sets the level times
// and the points, fixes the clock, opens the dialog and then answers the pending check, which
// decides between ready, waiting and unvalidated. Times are given in seconds from one start
// moment, so expected dates and waits follow from the same numbers. Queries look at active objects
// alone, which keeps the layout not on screen out of the results.
class PlanterDialogTest : public qv::testing::GoalDialogFixture {
 protected:
  void SetUp() override {
    GoalDialogFixture::SetUp();
    Prepare();
  }
  // The same game launched again on a screen of that size.
  void Relaunch(int width, int height) {
    // The screen must have its new size before the launch scene loads, and the preparation comes
    // last because it needs a running game to put its points object and links into.
    platform::testing::HeadlessScreen::Open(width, height);
    BeforeLaunch();
    GameSceneRegistry::RegisterAll();
    GameSceneRegistry::LoadLaunchScene();
    Frames(40);
    Prepare();
  }
  // Runs after every launch, since the points object and the links it sets belong to the game just
  // started.
  void Prepare() {
    points = GameObject::Create("ReincarnationPointManager")->AddComponent<ReincarnationPointManager>();
    // Read before the clock is fixed to it; the other times of a test are offsets from this
    // moment.
    start = PackedDateTime::ToUtc(PackedDateTime::Now());
    ClockAt(0);
    PlanterDialogManager::links().timeValidation = [this](std::function<void(TimeValidationResult)> callback) {
      // The request is kept instead of answered, so a test can look at the dialog before the
      // answer and choose the result itself. The returned pointer is empty because no coroutine
      // runs.
      checks.push_back(std::move(callback));
      return std::shared_ptr<TimeValidateCoroutine>();
    };
    PlanterDialogManager::links().saveData = [this] {
      // Counts the saves and copies the points into the record, which lets a test see that the
      // price and the level are saved together.
      ++saves;
      GameDataManager::GameData().reincarnationPoint = points->OwnPoint();
    };
  }
  void TearDown() override {
    // Drops the fixed clock before the base class cleans up, so it does not reach the next test.
    PackedDateTime::SetClock({});
    GoalDialogFixture::TearDown();
  }
  // The clock stands still at this moment however many frames run; the moment is captured by value
  // and does not depend on the fixture later.
  void ClockAt(double seconds) {
    const auto at = start + std::chrono::duration_cast<PackedDateTime::Ticks>(std::chrono::duration<double>(seconds));
    PackedDateTime::SetClock([at] { return at; });
  }
  std::int64_t At(double seconds) const {
    return PackedDateTime::FromUtc(
        start + std::chrono::duration_cast<PackedDateTime::Ticks>(std::chrono::duration<double>(seconds)));
  }
  // A planter whose levels were bought at these seconds from the start.
  void Grown(std::vector<double> times) {
    // The level is the number of entries, so {0, 3600} makes a level 2 planter whose last level
    // was bought after an hour.
    auto& list = GameDataManager::GameData().planterLevelUpTimeList;
    list.clear();
    for (double t : times) list.push_back(At(t));
  }
  // Hands the dialog over in a member instead of returning it, because the ASSERT macros need a
  // void function.
  void OpenDialog() {
    PlanterDialogManager::ShowDialog();
    Frames(20);
    ASSERT_TRUE(SceneManager::GetSceneByName("PlanterDialog").isLoaded());
    dialog = FindObjectOfType<PlanterDialogManager>();
    ASSERT_NE(dialog, nullptr);
  }
  void Answer(TimeValidationResult result) {
    ASSERT_FALSE(checks.empty()) << "the dialog asked for a clock check";
    // The newest request is taken out and the list emptied before the call, so a check asked for
    // inside the callback stays for the next answer. Older requests are dropped with the rest.
    auto callback = std::move(checks.back());
    checks.clear();
    callback(result);
  }
  // Matches the scene, the name and the active state together, since both layouts and other scenes
  // can hold objects of the same name.
  template <class C>
  static std::vector<C*> Visible(const std::string& name, const std::string& scene = "PlanterDialog") {
    std::vector<C*> found;
    for (C* each : FindObjectsOfType<C>())
      if (each->gameObject().scene().name() == scene && each->gameObject().name() == name &&
          each->gameObject().activeInHierarchy())
        found.push_back(each);
    return found;
  }
  // Null unless exactly one button is visible, so a null check in a test also shows that a single
  // layout is on.
  Button* GrowButton() {
    auto buttons = Visible<Button>("LevelUpButton");
    return buttons.size() == 1 ? buttons.front() : nullptr;
  }
  // Reads "(hidden)" unless exactly one lock text is visible.
  std::string LockText() {
    auto texts = Visible<Text>("LockText");
    return texts.size() == 1 ? texts.front()->text() : "(hidden)";
  }
  std::vector<std::string> Dates() {
    std::vector<std::string> dates;
    for (Text* text : Visible<Text>("Date")) dates.push_back(text->text());
    return dates;
  }
  std::string Waiting(float seconds) const {
    // Built from the same format and timer text that the dialog uses, so a test compares seconds
    // and not the wording of a language.
    return Format(language->GetWordUI(PlanterDialogManager::IntervalTextFormatId),
                  language->ToLocalizedTimerString(seconds, true));
  }
  // The price of a level is what the planter pays while at that level: the one for level 1 buys
  // level 2.
  void Afford(int level, float times) { points->ChangePoint(GameLogic::ReincarnationPlantCost(level) * times); }

  ReincarnationPointManager* points = nullptr;
  PlanterDialogManager* dialog = nullptr;
  PackedDateTime::UtcTime start;
  std::vector<std::function<void(TimeValidationResult)>> checks;
  int saves = 0;
};

// Level 1 has no waiting time and the points cover twice the price, so the clock result alone
// decides each case. A timeout counts as valid.
TEST_F(PlanterDialogTest, EveryClockCheckOutcomeDecidesTheButtonAndTheWaitingText) {
  struct Case {
    TimeValidationResult result;
    bool buyable;
  };
  using R = TimeValidationResult;
  for (const Case& c : {Case{R::Success, true}, Case{R::TimeOut, true}, Case{R::OffLine, false},
                        Case{R::HardwareTimeShiftFaster, false}, Case{R::HardwareTimeShiftLater, false}}) {
    SCOPED_TRACE(ToString(c.result));
    Grown({0});
    Afford(1, 2);
    OpenDialog();
    Answer(c.result);
    ASSERT_NE(GrowButton(), nullptr);
    EXPECT_EQ(GrowButton()->interactable(), c.buyable);
    EXPECT_EQ(dialog->state(), c.buyable ? State::Ready : State::Unvalidated);
    EXPECT_EQ(LockText(), c.buyable ? "(hidden)" : Format(language->GetWordUI(44001), "-"));
    // The button's caption hides under the lock rather than show through its shade beside the lock's text.
    const Text* caption = GrowButton()->gameObject().GetComponentInChildren<Text>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->gameObject().activeInHierarchy(), c.buyable);
    // The scene must be gone before the next case, or the search for the dialog could find the old
    // one.
    dialog->OnClose();
    Frames(30);
    ASSERT_FALSE(SceneManager::GetSceneByName("PlanterDialog").isLoaded());
  }
}

// The bonus line fills its "+{0}%" with the planter's gain: none yet before the first level, never a loss.
TEST_F(PlanterDialogTest, TheBonusLineReadsTheGainOfTheLevel) {
  const struct {
    std::vector<double> grown;
    const char* gain;
  } cases[] = {{{}, "0"}, {{0}, "0"}, {{0, 1}, "81"}};
  // No level and level 1 both read 0, and level 2 reads 81. The clock check is left unanswered
  // here, so the line must not depend on it.
  for (const auto& c : cases) {
    Grown(c.grown);
    OpenDialog();
    const auto shown = Visible<Text>("BonusText");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->text(), Format(language->GetWordUI(PlanterDialogManager::BonusTextFormatId), c.gain))
        << c.grown.size() << " levels";
    dialog->Hide();
    Frames(30);
    ASSERT_FALSE(SceneManager::GetSceneByName("PlanterDialog").isLoaded());
  }
}

TEST_F(PlanterDialogTest, ReadyButShortOfThePriceTheButtonStaysOff) {
  Grown({0});
  // Half the price at level 1, where the clock and the wait are both in order, leaves the missing
  // points as the one reason to refuse.
  points->ChangePoint(GameLogic::ReincarnationPlantCost(1) * 0.5f);
  OpenDialog();
  Answer(TimeValidationResult::Success);
  EXPECT_FALSE(GrowButton()->interactable());
  // The lock belongs to the clock and the wait; a lack of points switches the button off without
  // it.
  EXPECT_EQ(LockText(), "(hidden)");
  // Called directly, past the disabled button, to show that the purchase does its own check.
  dialog->LevelUp();
  EXPECT_EQ(GameDataManager::GameData().PlanterLevel(), 1);
  EXPECT_EQ(saves, 0);
}

TEST_F(PlanterDialogTest, ReopenedMidWaitItShowsTheRemainingTimeAndOneSecondAndCountsDown) {
  Grown({0, 3600, 7200});  // level 3: two hours after the last level
  Afford(3, 10);
  // Of the 7200 seconds 1000 are over, so 6200 remain and the text shows 6201.
  ClockAt(7200 + 1000);
  OpenDialog();
  Answer(TimeValidationResult::Success);
  EXPECT_EQ(dialog->state(), State::Waiting);
  EXPECT_FALSE(GrowButton()->interactable());
  EXPECT_EQ(LockText(), Waiting(7200 - 1000 + 1));
  EXPECT_TRUE(dialog->IsCountingDown());
  dialog->LevelUp();
  EXPECT_EQ(GameDataManager::GameData().PlanterLevel(), 3) << "no level before the wait is over";
  EXPECT_EQ(saves, 0);

  // The diary: levels 1 to 3, dated by their own times on the local clock; the first plant at its third row.
  std::vector<std::string> expected;
  for (double t : {0.0, 3600.0, 7200.0})
    expected.push_back(PlanterRules::DiaryDate(ToLocalTime(At(t)), LanguageManager::GetDeviceLanguageDataType()));
  EXPECT_EQ(Dates(), expected);
  EXPECT_EQ(Visible<Text>("LevelText").front()->text(), "LV 3");
  // One visible plant, in the layout on screen, whose animator receives the level.
  ASSERT_EQ(Visible<Animator>("Plant1").size(), 1u);
  EXPECT_EQ(Visible<Animator>("Plant1").front()->GetInteger("Level"), 3);
}

// Level 2 waits one hour from second 3600: at 3610 the countdown runs, and at 7205 the wait is
// over. The resume has to ask again because the countdown alone does not know how long the game
// was paused.
TEST_F(PlanterDialogTest, AResumeDuringTheCountdownChecksTheClockAgainOneFrameLater) {
  Grown({0, 3600});
  ClockAt(3600 + 10);
  OpenDialog();
  Answer(TimeValidationResult::Success);
  ASSERT_TRUE(dialog->IsCountingDown());
  dialog->OnApplicationPause(true);
  ClockAt(3600 + 3600 + 5);  // the player comes back after the wait
  dialog->OnApplicationPause(false);
  EXPECT_TRUE(checks.empty()) << "not inside the resume";
  // The resume merely schedules the check; these frames let it be asked for, and the answer below
  // fails if it was not.
  Frames(1);
  Frames(1);
  // The points are given before the answer, since the answer is what sets the button.
  Afford(2, 2);
  Answer(TimeValidationResult::Success);
  EXPECT_EQ(dialog->state(), State::Ready);
  EXPECT_FALSE(dialog->IsCountingDown());
  EXPECT_TRUE(GrowButton()->interactable());
}

TEST_F(PlanterDialogTest, ALevelIsBoughtOnceHoweverOftenPressedAndItsDiaryLineFollowsTheClip) {
  Grown({0});
  const InfiniteFloat price = GameLogic::ReincarnationPlantCost(1);
  Afford(1, 3);
  // Differs from the first level's time, so the recorded entry can be told from the old one.
  ClockAt(30);
  OpenDialog();
  Answer(TimeValidationResult::Success);
  ASSERT_TRUE(GrowButton()->interactable());
  GrowButton()->Press();
  // No frame has run since the press, so the button must go off inside the press itself.
  EXPECT_FALSE(GrowButton()->interactable()) << "off at once";
  GrowButton()->Press();
  // The third attempt goes past the button; one level, one save and one price below show that the
  // two repeats did nothing.
  dialog->LevelUp();
  const GameData& record = GameDataManager::GameData();
  EXPECT_EQ(record.PlanterLevel(), 2);
  EXPECT_EQ(record.planterLevelUpTimeList.back(), At(30));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(record.reincarnationPoint.ToString(), (price * 3.0f - price).ToString()) << "saved with the level";
  // The attack bonus must already be registered for the new level, not just at the next launch.
  const InfiniteFloat* bonus =
      GameLogic::Stores().allAttackMagnificationDictionary.Find(GameLogic::ExecutorToKey(PowerUpExecutor::Planter, 1));
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->ToString(), GameLogic::ReincarnationPlantBonus(2).ToString());
  EXPECT_EQ(Dates().size(), 1u) << "the new line waits for the clip's end";
  // Enough frames for the growing clip to end, which adds the diary line and refreshes the level
  // text.
  Frames(120);
  EXPECT_EQ(Dates().size(), 2u);
  EXPECT_EQ(Visible<Text>("LevelText").front()->text(), "LV 2");
  // The clip's end checks the clock again: level 2 waits an hour.
  Answer(TimeValidationResult::Success);
  EXPECT_EQ(dialog->state(), State::Waiting);
  // The clock still stands at second 30, when level 2 was bought, so the whole 3600 seconds
  // remain, plus one.
  EXPECT_EQ(LockText(), Waiting(3601));
  GrowButton();
  dialog->LevelUp();
  EXPECT_EQ(record.PlanterLevel(), 2);
  EXPECT_EQ(saves, 1);
}

TEST_F(PlanterDialogTest, RightAfterTheUnlockTheExplanationComesFirstAndOnlyOnce) {
  Grown({0});
  // Stands for the unlock that has just happened; opening the dialog uses the entry up, which is
  // why the explanation does not come twice.
  LocalCacheManager::Save(Const::GetPlanterTag, true);
  PlanterDialogManager::ShowDialog();
  Frames(20);
  EXPECT_TRUE(SceneManager::GetSceneByName("PlanterDescriptionDialog").isLoaded());
  EXPECT_FALSE(SceneManager::GetSceneByName("PlanterDialog").isLoaded());
  EXPECT_FALSE(LocalCacheManager::Exists(Const::GetPlanterTag));
  auto* description = FindObjectOfType<PlanterDescriptionDialog>();
  ASSERT_NE(description, nullptr);
  // Closing the explanation must lead on to the planter dialog without another call to show it.
  back->PopAction();  // the back key
  Frames(30);
  EXPECT_FALSE(SceneManager::GetSceneByName("PlanterDescriptionDialog").isLoaded());
  EXPECT_TRUE(SceneManager::GetSceneByName("PlanterDialog").isLoaded());
  FindObjectOfType<PlanterDialogManager>()->OnClose();
  Frames(30);
  // With the entry gone, the second opening goes straight to the planter.
  PlanterDialogManager::ShowDialog();
  Frames(20);
  EXPECT_FALSE(SceneManager::GetSceneByName("PlanterDescriptionDialog").isLoaded());
  EXPECT_TRUE(SceneManager::GetSceneByName("PlanterDialog").isLoaded());
}

// Kept in the build folder, to look at: a planter of level 6 with its diary, mid-wait, in both shapes.
TEST_F(PlanterDialogTest, Screenshots) {
  for (const auto& [width, height, file] :
       {std::tuple{640, 1136, "planter-portrait.png"}, std::tuple{1136, 640, "planter-landscape.png"}}) {
    SCOPED_TRACE(file);
    // The portrait pass uses the screen of the first launch; the landscape one needs a new launch
    // in the other shape.
    if (width > height) Relaunch(width, height);
    Grown({0, 3600, 4 * 3600, 9 * 3600, 24 * 3600, 50 * 3600});
    Afford(6, 3);
    // Twenty minutes after the sixth level, so the countdown is on the picture.
    ClockAt(50 * 3600 + 1200);
    OpenDialog();
    Answer(TimeValidationResult::Success);
    Frames(30);
    Redraw();
    display->SaveScreenshot(file);
  }
}

}  // namespace
