// The roulette dialog on the real scene stack: the spin to the result and the one answer, one outcome per day,
// the ad offer (not loaded, watched, skipped, asked twice, nothing left to win), a rotation in every state with the
// late end of the clip it cut short, and what each sector and result window shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "goals/GoalDialogFixture.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "goals/roulette/RouletteTexts.h"
#include "growth/costume/CostumeManager.h"
#include "platform/io/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/UiKit.h"
#include "rules/BonusPresentCategoryExtension.h"

using namespace qv;
using namespace qv::platform;

namespace {

using C = BonusPresentCategory;
// The spin is shortened to half a second here (its length is the scene's), so a test runs in a few frames.
constexpr float kSpinSeconds = 0.5f;
// At 60 frames a second the half-second spin takes 30 frames; the four extra make 34, so the wheel
// has stopped when they have run.
constexpr int kSpinFrames = static_cast<int>(kSpinSeconds * 60) + 4;
constexpr int kClipFrames = 20;  // longer than every window clip

// A sector's reward built by hand, so the display tests don't depend on which rewards the sheet
// holds. The category is stored as an int, hence the cast.
BonusData Row(C category, float value) {
  BonusData row;
  row.id = 900;
  row.category = static_cast<int>(category);
  row.value = value;
  return row;
}

// A costume row made outside the sheets. Whether it can still be won is not stored here; the flags
// of the RouletteCostumes pair say so.
std::shared_ptr<const CostumeData> Piece(int id, int nameId, bool headgear) {
  auto row = std::make_shared<CostumeData>();
  row->id = id;
  row->nameId = nameId;
  row->isHeadgear = headgear;
  row->folderName = "festival";
  row->category = static_cast<int>(CostumeCategory::Roulette);
  row->maxLevel = 5;
  return row;
}

// Drives the dialog by calling its handlers and stepping frames. The ad service is replaced by two
// links that the test controls, and each answer of the dialog is collected, so the size of answers
// tells how often it answered.
class RouletteDialogTest : public qv::testing::GoalDialogFixture {
 public:
  void SetUp() override {
    GoalDialogFixture::SetUp();
    RouletteDialogManager::links() = {};
    // Reads the flag when the dialog asks, so a test can change videoLoaded between two openings.
    RouletteDialogManager::links().isLoadedRewardVideo = [this] { return videoLoaded; };
    // Keeps the answer instead of calling it: the video lasts until the test calls pendingVideo,
    // which leaves room to check what the dialog does meanwhile.
    RouletteDialogManager::links().showRewardVideo = [this](std::function<void(bool)> answer) {
      ++videosShown;
      pendingVideo = std::move(answer);
    };
    GameData& data = GameDataManager::GameData();
    data.dailyBonusCount = 3;
    // Sixteen below 2^32, so it fits the 64-bit literal but not a signed 32-bit integer.
    data.beginPlayTime = 0xFFFFFFF0LL;
  }
  void TearDown() override {
    // The links hold lambdas that capture this fixture, and they live in the dialog class, beyond
    // one test. They must be emptied before the fixture is destroyed.
    RouletteDialogManager::links() = {};
    GoalDialogFixture::TearDown();
  }
  static bool Open() { return SceneManager::GetSceneByName("RouletteDialog").isLoaded(); }
  // Opens the dialog and waits until its scene is there. Call it again for each opening: it looks
  // the dialog object up anew, and the pointer from an earlier opening must not be used after that
  // dialog has closed.
  void Show(int group = 1) {
    RouletteDialogManager::ShowDialog(group, [this](const BonusData& result, const RouletteCostumes& costumes) {
      answers.push_back(result);
      answeredCostumes.push_back(costumes);
    });
    Frames(5);
    ASSERT_TRUE(Open());
    dialog = FindObjectOfType<RouletteDialogManager>();
    ASSERT_NE(dialog, nullptr);
    // Has to be set before OnBeginRoulette, as the frame counts in the tests are worked out from
    // this length.
    dialog->rouletteTime = kSpinSeconds;
  }
  // Leaves no roulette piece to win by setting each one to its own maximum, which is what keeps
  // the ad offer away even with a video loaded.
  void MaxAllRouletteCostumes() {
    for (const auto& row : GameDataManager::Sheets().GetBaseDataList<CostumeData>(Const::CostumeDataSheet))
      if (row->Category() == CostumeCategory::Roulette)
        GameDataManager::GameData().costumeLevelDictionary.Set(row->id, row->maxLevel);
  }
  // Spins (past any offer, answered no) until the result shows.
  void SpinToResult() {
    dialog->OnBeginRoulette();
    if (dialog->state == RouletteState::AdWindowBegin) dialog->OnNo();
    // 34 frames for the spin and 20 for a window clip, 54 in all.
    Frames(kSpinFrames + kClipFrames);
    ASSERT_EQ(dialog->state, RouletteState::ResultBegin);
  }
  RouletteResult* ShownResult() const {
    // There is one result window per layout. activeInHierarchy also looks at the parents, so a
    // window that is on but sits under the hidden layout's root doesn't count.
    for (const auto& result : dialog->resultArray)
      if (result && result->gameObject().activeInHierarchy()) return result.Get();
    return nullptr;
  }

  bool videoLoaded = false;
  int videosShown = 0;
  // Empty until the dialog asks for a video. Calling it with true means watched to the end, with
  // false skipped or failed.
  std::function<void(bool)> pendingVideo;
  std::vector<BonusData> answers;
  std::vector<RouletteCostumes> answeredCostumes;
  // Not owned by the fixture; valid while the dialog last opened by Show exists.
  RouletteDialogManager* dialog = nullptr;
};

}  // namespace

TEST_F(RouletteDialogTest, TheArrowStopsOnTheDrawnSectorAndTheResultAnswersOnceBeforeTheDialogGoes) {
  Show();
  // Taken with the dialog already open. The result window adds one entry to this count, and
  // closing must take it away again.
  const std::size_t before = back->stackCount();
  EXPECT_EQ(dialog->state, RouletteState::Begin);
  ASSERT_EQ(dialog->Sectors().size(), 8u);  // group 1 of the shipped sheet
  back->PopAction(true);                    // the back key does nothing before the result
  EXPECT_EQ(dialog->state, RouletteState::Begin);
  dialog->OnBeginRoulette();
  EXPECT_EQ(dialog->state, RouletteState::Rolling);
  Frames(kSpinFrames);
  // The wheel stops some frames before these have run, so the state may already be past
  // RouletteEnd. The comparison relies on the order of the enum's values.
  EXPECT_GE(static_cast<int>(dialog->state), static_cast<int>(RouletteState::RouletteEnd));
  for (const auto& arrow : dialog->arrowArray) {
    // The arrow's z rotation is negated before it is turned into an angle on the wheel. Each
    // layout has its own arrow, and all must point into the drawn sector.
    const float pointed = RouletteWheel::PointedAngle(-arrow->transform().localEulerAngles().z);
    EXPECT_TRUE(RouletteWheel::Contains(dialog->Sectors()[dialog->TargetIndex()], pointed));
  }
  for (const auto& light : dialog->rouletteEffectImageArray) EXPECT_TRUE(light->gameObject().activeSelf());
  Frames(kClipFrames);
  ASSERT_EQ(dialog->state, RouletteState::ResultBegin);
  EXPECT_EQ(back->stackCount(), before + 1);
  ASSERT_NE(ShownResult(), nullptr);
  EXPECT_TRUE(answers.empty());
  // Read now because the dialog is gone later. TargetIndex is valid for both Sectors() and
  // rouletteDataList, which run in the same order.
  const int drawnBonus = dialog->rouletteDataList[dialog->TargetIndex()].bonusDataId;
  back->PopAction(true);  // the back key closes the result as its button does
  // No frame has passed since the key press: the answer is given when closing begins, not when the
  // window's clip ends.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].id, drawnBonus);
  dialog->OnCloseResultWindow();  // a second press while it hides
  Frames(kClipFrames + 2);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_EQ(back->stackCount(), before);
}

TEST_F(RouletteDialogTest, TheSameDayGivesTheSameSectorPairAndStop) {
  Show(2);
  // Copied before the dialog closes, since the second Show replaces the object.
  const std::size_t target = dialog->TargetIndex();
  const float angle = dialog->targetAngle;
  const RouletteCostumes pair = dialog->costumes;
  SpinToResult();
  back->PopAction(true);
  Frames(kClipFrames + 2);
  ASSERT_FALSE(Open());
  Show(2);
  EXPECT_EQ(dialog->TargetIndex(), target);
  // Compared exactly, without a tolerance: the stop has to be reproduced from the same inputs, not
  // just land in the same sector.
  EXPECT_EQ(dialog->targetAngle, angle);
  EXPECT_EQ(dialog->costumes, pair);
}

// The offer needs both a loaded video and a piece that can still be won. Taking it swaps the wheel
// only when the video reports true; in the other cases the first wheel spins.
TEST_F(RouletteDialogTest, TheAdOfferByVideoAndWhatCanStillBeWon) {
  struct Case {
    std::string name;
    bool loaded;
    bool allMaxed;
    std::optional<bool> watched;  // none: the player says no
    bool offered;
    bool costumeWheel;
  };
  const std::vector<Case> cases{
      {"no video loaded", false, false, std::nullopt, false, false},
      {"every piece maxed", true, true, std::nullopt, false, false},
      {"declined", true, false, std::nullopt, true, false},
      {"watched to the end", true, false, true, true, true},
      {"skipped or failed", true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The save outlives one round of the loop, so the maxed levels of an earlier case would
    // otherwise suppress the next offer.
    GameDataManager::GameData().costumeLevelDictionary.clear();
    if (c.allMaxed) MaxAllRouletteCostumes();
    videoLoaded = c.loaded;
    videosShown = 0;
    answers.clear();
    Show();
    // Kept to show later that the wheel is unchanged when no costume wheel is earned.
    const auto firstSectors = dialog->Sectors().size();
    dialog->OnBeginRoulette();
    ASSERT_EQ(dialog->state == RouletteState::AdWindowBegin, c.offered);
    if (c.offered) {
      // Asks whether there is a value, not whether it is true: the "skipped or failed" case holds
      // false and still goes through the video.
      if (c.watched) {
        dialog->OnYes();
        dialog->OnYes();  // twice: one video
        dialog->OnNo();   // ignored until the video answers
        EXPECT_EQ(videosShown, 1);
        EXPECT_EQ(dialog->state, RouletteState::AdWindowBegin);
        ASSERT_TRUE(pendingVideo);
        pendingVideo(*c.watched);
      } else {
        dialog->OnNo();
      }
      // A refusal and either video answer all end here; the spin starts once the offer window's
      // clip has run out.
      EXPECT_EQ(dialog->state, RouletteState::AdWindowEnd);
      Frames(kClipFrames);
    }
    EXPECT_EQ(dialog->state, RouletteState::Rolling);
    if (c.costumeWheel) {
      const auto& pieces = dialog->CostumeWheelPieces();
      ASSERT_EQ(pieces.size(), 5u);  // five roulette pieces can be won
      EXPECT_EQ(dialog->Sectors().size(), 5u);
      // The costume wheel has one sector per piece, so the drawn sector's index also picks the
      // prize.
      const auto& prize = pieces[dialog->TargetIndex()];
      // The prize fills both halves of the pair, so the headgear and the costume side lead to the
      // same piece. The category checked next says which kind it is.
      EXPECT_EQ(dialog->costumes, RouletteCostumes(true, prize, true, prize));
      EXPECT_EQ(dialog->resultBonusData.GetBonusPresentCategory(),
                prize->isHeadgear ? C::RouletteCostumeHeadgear : C::RouletteCostume);
      for (const auto& effect : dialog->adEffectObjectArray) EXPECT_TRUE(effect->activeSelf());
    } else {
      EXPECT_TRUE(dialog->CostumeWheelPieces().empty());
      EXPECT_EQ(dialog->Sectors().size(), firstSectors);
    }
    Frames(kSpinFrames + kClipFrames);
    back->PopAction(true);
    Frames(kClipFrames + 2);
    EXPECT_EQ(answers.size(), 1u);
    ASSERT_FALSE(Open());
  }
}

// A rotation cuts the running clip short and does at once what its end would have done. The clip's
// own end may still arrive afterwards, and the test calls those handlers by hand to prove that a
// step isn't taken twice.
TEST_F(RouletteDialogTest, ARotationFinishesAStepAtOnceAndItsLateClipEndDoesNothingMore) {
  videoLoaded = true;
  bool firstQueuedRan = false, secondQueuedRan = false;
  Show();
  // Two dialogs wait behind the roulette: exactly the first comes when it closes.
  DialogManager::ShowDialog([&firstQueuedRan] { firstQueuedRan = true; });
  DialogManager::ShowDialog([&secondQueuedRan] { secondQueuedRan = true; });
  const std::size_t before = back->stackCount();

  dialog->OnBeginRoulette();
  ASSERT_EQ(dialog->state, RouletteState::AdWindowBegin);
  dialog->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);  // nothing to finish yet
  EXPECT_EQ(dialog->state, RouletteState::AdWindowBegin);
  dialog->OnNo();
  dialog->OnChangeDeviceOrientation(DeviceOrientation::Portrait);  // AdWindowEnd: the spin starts at once
  ASSERT_EQ(dialog->state, RouletteState::Rolling);
  Frames(10);
  dialog->OnClosedAdWindow();                                           // the offer's late clip end: no second spin
  dialog->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);  // Rolling: the wheel settles, spins on
  EXPECT_EQ(dialog->state, RouletteState::Rolling);
  // Completes 34 frames since the spin began. Had the late call at frame 10 started the wheel
  // again, its 30 frames would last until frame 40 and the state would still be Rolling here.
  Frames(kSpinFrames - 10);
  ASSERT_EQ(dialog->state, RouletteState::RouletteEnd);  // ended on time: the spin was not started again

  dialog->OnChangeDeviceOrientation(DeviceOrientation::Portrait);  // RouletteEnd: the result at once
  ASSERT_EQ(dialog->state, RouletteState::ResultBegin);
  dialog->OnShowResultWindow();  // the wheel's late clip end
  Frames(kClipFrames);
  // Both the rotation and the late clip end asked for the result window; a second entry would
  // leave the back key with a stale action after closing.
  EXPECT_EQ(back->stackCount(), before + 1);                            // one back-key entry
  dialog->OnChangeDeviceOrientation(DeviceOrientation::LandscapeLeft);  // ResultBegin: the result settles again
  EXPECT_EQ(dialog->state, RouletteState::ResultBegin);
  EXPECT_NE(ShownResult(), nullptr);

  dialog->OnCloseResultWindow();
  ASSERT_EQ(dialog->state, RouletteState::ResultEnd);
  dialog->OnChangeDeviceOrientation(DeviceOrientation::Portrait);  // ResultEnd: closing at once
  EXPECT_EQ(dialog->state, RouletteState::Transitioning);
  dialog->OnClosed();  // the result's late clip end
  Frames(kClipFrames + 2);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_FALSE(Open());
  EXPECT_TRUE(firstQueuedRan);
  // OnClosed ran after the rotation had already closed the dialog. Moving the queue on a second
  // time would have started this dialog too.
  EXPECT_FALSE(secondQueuedRan);  // the queue moved on once
  EXPECT_EQ(back->stackCount(), before);
}

// A piece that can't be won is shown as gems, 30 for headgear and 50 for a costume. The miss
// sector shows no number although its row has the value 2, and the set keeps its jackpot icon even
// if neither piece is new.
TEST_F(RouletteDialogTest, EachSectorShowsItsRewardAndAPieceThatCannotBeWonShowsItsGems) {
  Show();
  const auto headgear = Piece(5, 16005, true);
  const auto costume = Piece(1006, 16506, false);
  const int stage = RouletteDialogManager::StageCount();
  struct Case {
    std::string name;
    BonusData row;
    RouletteCostumes pair;
    std::string icon;  // the one icon shown
    std::string count;
  };
  // The pair none still names both pieces and just marks them as not winnable, unlike
  // NoCostumes(), which the "no pair at all" case covers.
  const RouletteCostumes both(true, headgear, true, costume), none(false, headgear, false, costume);
  const std::vector<Case> cases{
      {"points", Row(C::ImmediatelyEarnPointsExcludingMagnification, 2), none, "PointIcon",
       RouletteTexts::Points(Row(C::ImmediatelyEarnPointsExcludingMagnification, 2), stage)},
      {"gems", Row(C::GameMoney, 30), none, "GameMoneyIcon", "30"},
      {"miss", Row(C::RouletteMiss, 2), none, "MissIcon", ""},
      {"new headgear", Row(C::RouletteCostumeHeadgear, 0), both, "CostumeIcon", ""},
      {"maxed headgear", Row(C::RouletteCostumeHeadgear, 0), none, "GameMoneyIcon", "30"},
      {"new costume", Row(C::RouletteCostume, 0), both, "CostumeIcon", ""},
      {"maxed costume", Row(C::RouletteCostume, 0), none, "GameMoneyIcon", "50"},
      {"no pair at all", Row(C::RouletteCostume, 0), RouletteWheel::NoCostumes(), "GameMoneyIcon", "50"},
      {"the set", Row(C::RouletteCostumeSet, 0), none, "JackpotIcon", ""},
  };
  RouletteItem* item = dialog->rouletteItemTemplate(dialog->rouletteItemParentArray[1]->transform());
  for (const Case& c : cases) {
    // One item serves all cases, so Initialize must also switch off what the case before had
    // switched on.
    item->Initialize(c.row, c.pair);
    std::vector<std::string> shown;
    for (GameObject* icon : {item->jackpotIcon.Get(), item->missIcon.Get(), item->pointIcon.Get(),
                             item->gameMoneyIcon.Get(), item->costumeIcon.Get()})
      if (icon->activeSelf()) shown.push_back(icon->name());
    // Comparing the whole list checks two things at once: the right icon is on and the other four
    // are off.
    EXPECT_EQ(shown, std::vector<std::string>{c.icon}) << c.name;
    EXPECT_EQ(item->countText->text(), c.count) << c.name;
  }
}

// The result names the prize in words. A miss uses the same word as gems, 43003, with its row's
// value 2. A set with nothing new pays for both pieces: 30 + 50 = 80.
TEST_F(RouletteDialogTest, TheResultSaysWhatIsWonForEveryOutcome) {
  Show();
  const auto headgear = Piece(5, 16005, true);
  const auto costume = Piece(1006, 16506, false);
  const std::string hat = RouletteTexts::Name(*headgear), robe = RouletteTexts::Name(*costume);
  // With an empty name the expected texts would match a window that leaves the name out.
  ASSERT_FALSE(hat.empty());
  const int stage = RouletteDialogManager::StageCount();
  auto word = [](int id) { return UiKit::UiWord(id); };
  struct Case {
    std::string name;
    BonusData row;
    RouletteCostumes pair;
    std::string icon;
    std::string text;
  };
  const RouletteCostumes both(true, headgear, true, costume), none(false, headgear, false, costume),
      headgearNew(true, headgear, false, costume), costumeNew(false, headgear, true, costume);
  const std::vector<Case> cases{
      {"points", Row(C::ImmediatelyEarnPointsExcludingMagnification, 2), none, "PointIcon",
       Format(word(43004), RouletteTexts::Points(Row(C::ImmediatelyEarnPointsExcludingMagnification, 2), stage))},
      {"gems", Row(C::GameMoney, 10), none, "GameMoneyIcon", Format(word(43003), 10)},
      {"miss", Row(C::RouletteMiss, 2), none, "MissText", Format(word(43003), 2)},
      {"new headgear", Row(C::RouletteCostumeHeadgear, 0), both, "CostumeIcon", Format(word(43005), hat)},
      {"maxed headgear", Row(C::RouletteCostumeHeadgear, 0), none, "GameMoneyIcon", Format(word(43003), 30)},
      {"new costume", Row(C::RouletteCostume, 0), both, "CostumeIcon", Format(word(43005), robe)},
      {"maxed costume", Row(C::RouletteCostume, 0), none, "GameMoneyIcon", Format(word(43003), 50)},
      {"set, both new", Row(C::RouletteCostumeSet, 0), both, "CostumeSetIcon", Format(word(43001), hat, robe)},
      {"set, headgear new", Row(C::RouletteCostumeSet, 0), headgearNew, "CostumeIcon", Format(word(43002), hat, 30)},
      {"set, costume new", Row(C::RouletteCostumeSet, 0), costumeNew, "CostumeIcon", Format(word(43002), robe, 50)},
      {"set, none new", Row(C::RouletteCostumeSet, 0), none, "GameMoneyIcon", Format(word(43003), 80)},
      {"set without a pair", Row(C::RouletteCostumeSet, 0), RouletteWheel::NoCostumes(), "GameMoneyIcon",
       Format(word(43003), 80)},
  };
  RouletteResult* result = dialog->resultArray[1].Get();
  for (const Case& c : cases) {
    // The window is reused as well, so icons and text of the previous outcome must not survive
    // this call.
    result->Initialize(c.row, c.pair);
    std::vector<std::string> shown;
    for (GameObject* icon : {result->missText.Get(), result->pointIcon.Get(), result->gameMoneyIcon.Get(),
                             result->costumeIcon.Get(), result->costumeSetIcon.Get()})
      if (icon->activeSelf()) shown.push_back(icon->name());
    EXPECT_EQ(shown, std::vector<std::string>{c.icon}) << c.name;
    EXPECT_EQ(result->countText->text(), c.text) << c.name;
  }
}

// Calls ShowDialog directly because Show() requires the dialog to open. For a group with no
// sectors the callback still comes, with category 0 and no costumes, so whoever waits for the
// answer isn't left hanging.
TEST_F(RouletteDialogTest, AGroupWithoutSectorsAnswersWithNoPrizeAndLetsTheQueueGoOn) {
  RouletteDialogManager::ShowDialog(77, [this](const BonusData& result, const RouletteCostumes& costumes) {
    answers.push_back(result);
    answeredCostumes.push_back(costumes);
  });
  Frames(10);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].category, 0);
  EXPECT_EQ(answeredCostumes[0], RouletteWheel::NoCostumes());
  EXPECT_FALSE(Open());
  // If the dialog still counted as showing, those queued behind it would not get their turn.
  EXPECT_FALSE(DialogManager::isShowing());
}

TEST_F(RouletteDialogTest, EachLayoutShowsItsOwnWheelMidSpinAndItsResult) {
  auto shot = [](const std::string& name) {
    auto folder = std::filesystem::current_path() / "roulette_screenshots";
    // Does nothing when the folder already exists, so it can run for each picture.
    std::filesystem::create_directories(folder);
    return (folder / name).string();
  };
  struct Case {
    std::string layout;
    int width, height;
    // Index 0 is the landscape layout and 1 the portrait one, in wheelRootArray as in
    // resultRootArray.
    std::size_t shown;  // the layout index that shows
  };
  for (const Case& c : {Case{"portrait", 640, 1136, 1}, Case{"landscape", 1136, 640, 0}}) {
    Screen::SetResolution(c.width, c.height, false);
    Frames(10);
    answers.clear();
    videoLoaded = true;
    // Pieces must be left to win, or the offer this round photographs would not appear.
    GameDataManager::GameData().costumeLevelDictionary.clear();
    Show();
    dialog->OnBeginRoulette();
    Frames(kClipFrames);
    // Draws the current state first, so that the saved picture shows it.
    Redraw();
    display->SaveScreenshot(shot("roulette-offer-" + c.layout + ".png"));
    dialog->OnYes();
    pendingVideo(true);
    Frames(kClipFrames + 10);
    ASSERT_EQ(dialog->state, RouletteState::Rolling);
    Redraw();
    display->SaveScreenshot(shot("roulette-costume-spin-" + c.layout + ".png"));
    // Checks both roots: the layout for this screen is on and the other is off.
    for (std::size_t l = 0; l < 2; ++l) EXPECT_EQ(dialog->wheelRootArray[l]->activeSelf(), l == c.shown) << c.layout;
    Frames(kSpinFrames + kClipFrames);
    ASSERT_EQ(dialog->state, RouletteState::ResultBegin);
    for (std::size_t l = 0; l < 2; ++l) EXPECT_EQ(dialog->resultRootArray[l]->activeSelf(), l == c.shown) << c.layout;
    Redraw();
    display->SaveScreenshot(shot("roulette-result-" + c.layout + ".png"));
    back->PopAction(true);
    Frames(kClipFrames + 2);
    // The first wheel, spinning.
    videoLoaded = false;
    Show();
    dialog->OnBeginRoulette();
    // 12 of the spin's 30 frames, so the picture catches the wheel turning. With no video loaded
    // the spin starts without an offer.
    Frames(12);
    Redraw();
    display->SaveScreenshot(shot("roulette-spin-" + c.layout + ".png"));
    Frames(kSpinFrames + kClipFrames);
    back->PopAction(true);
    Frames(kClipFrames + 2);
    // The dialog has to be gone before the next round changes the resolution and opens it again.
    ASSERT_FALSE(Open());
  }
}
