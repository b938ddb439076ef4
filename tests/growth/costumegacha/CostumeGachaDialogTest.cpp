// The costume gacha dialog over a launched game: the draw buttons by the price owned, one draw for a double tap,
// the record saved before the wallet spends, gems taken away before the tap, the tutorial's steps, the dated banner
// by the clock check's answer, the recommendation's change, and the result that follows: its reveal, voice and
// speed, and its closing on a tap. Pictures of both layouts are kept in
// the build folder
// ("costume_screenshots").
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "growth/costumegacha/CostumeGachaResultManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "presentation/EnglishDialogGame.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/MenuManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "services/time/TimeValidator.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Stands in for the game's tutorial guide and keeps just the current step, so a test can read back
// through Type() where the dialog has moved the tutorial.
class RecordingGuide final : public TutorialGuide {
 public:
  explicit RecordingGuide(TutorialType type) : type_(type) {}
  TutorialType Type() const override { return type_; }
  // A step with a higher enum value is taken at once, while one that is equal or lower is ignored
  // unless immediate is set. Moving the tutorial back therefore depends on the caller passing
  // immediate.
  void ShowGuid(TutorialType type, bool immediate) override {
    if (immediate || static_cast<int>(type) > static_cast<int>(type_)) type_ = type;
  }

 private:
  TutorialType type_;
};

// Replaces the dialog's outward links with recorders, so a draw leaves an ordered trace in steps
// while the gems still leave the real wallet.
class CostumeGachaDialogTest : public qv::testing::EnglishDialogGame {
 protected:
  void SetUp() override {
    EnglishDialogGame::SetUp();
    GameMoneyWalletManager::Reset();
    auto& links = CostumeGachaDialogManager::links();
    // Notes the size of the costume record at the moment of saving, not after the draw, which is
    // what lets a test prove that the new costume was already in it.
    links.saveData = [this] {
      steps.push_back("save");
      saved = GameDataManager::GameData().costumeLevelDictionary.size();
    };
    links.addStatistics = [this](StatisticsCategory) { steps.push_back("statistic"); };
    // Still consumes from the wallet and hands back its result, so the dialog sees a real success
    // or refusal. Gems consumed directly by a test bypass this link and leave no "spend" in steps.
    links.subGameMoney = [this](int count) {
      steps.push_back("spend");
      return GameMoneyWalletManager::Consume(count, ConsumeType::CostumeGacha);
    };
  }
  void TearDown() override {
    // The links are reached through a static accessor and their lambdas capture this fixture, so
    // they are emptied before the fixture goes away; otherwise a later draw would call into a
    // destroyed object.
    CostumeGachaDialogManager::links() = {};
    DialogManager::ResetAll();
    GameMoneyWalletManager::Reset();
    EnglishDialogGame::TearDown();
  }
  // The managers the draw works on, as the main scene holds them.
  void Managers(int tickets, int gems) {
    // Builds the costume and ticket managers, sets the starting tickets and gems, and reads owned
    // last, so that pieces already in the record are not counted as drawn. Call it before Open(),
    // and before any use of ticketManager.
    auto* costumes = GameObject::Create("CostumeManager")->AddComponent<CostumeManager>();
    (void)costumes;
    ticketManager = GameObject::Create("CostumeTicketManager")->AddComponent<CostumeTicketManager>();
    ticketManager->ChangeCount(tickets);
    SetGems(gems);
    owned = GameDataManager::GameData().costumeLevelDictionary.size();
    Frames(2);
  }
  // Sets an exact balance by emptying the wallet and then charging it: going from 499 to 500
  // consumes 499 and charges 500. The two checks keep zero amounts away from Consume and Charge.
  static void SetGems(int gems) {
    if (const int own = GameMoneyWalletManager::OwnGameMoney(); own > 0)
      GameMoneyWalletManager::Consume(own, ConsumeType::CostumeGacha);
    if (gems > 0) GameMoneyWalletManager::Charge(gems);
  }
  static bool Shown(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  // Runs 40 frames so the dialog's scene can load and its opening can play, then returns the first
  // dialog found, or null if none appeared; callers assert on the result.
  CostumeGachaDialogManager* Open() {
    CostumeGachaDialogManager::ShowDialog();
    Frames(40);
    auto dialogs = FindObjectsOfType<CostumeGachaDialogManager>();
    return dialogs.empty() ? nullptr : dialogs.front();
  }
  // Matches the scene as well as the name, because "CloseButton" is used by more than one dialog,
  // and skips inactive objects so that the button of the layout not on screen is passed over.
  // Returns null when nothing matches.
  static Button* Find(const std::string& scene, const std::string& name) {
    for (Button* button : FindObjectsOfType<Button>())
      if (button->gameObject().name() == name && button->gameObject().activeInHierarchy() &&
          button->gameObject().scene().name() == scene)
        return button;
    return nullptr;
  }
  static std::string ShotPath(const std::string& name) {
    auto folder = std::filesystem::current_path() / "costume_screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
  }

  // Null until Managers() has run.
  CostumeTicketManager* ticketManager = nullptr;
  // The link calls in the order they happened: "statistic", "save" and "spend".
  std::vector<std::string> steps;
  // Pieces in the record at the latest save; compared with owned + 1 after a draw.
  std::size_t saved = 0;
  std::size_t owned = 0;  // pieces in the record before the draws
};

// The prices are 500 gems or one ticket, so 499 gems must leave the gem button off and 500 must
// turn it on. The two buttons are judged separately: a ticket alone enables just its own.
TEST_F(CostumeGachaDialogTest, TheButtonsFollowThePriceOwnedAtOpening) {
  struct Case {
    int gems, tickets;
    bool gemButton, ticketButton;
  };
  Managers(0, 0);
  for (const Case& c : {Case{499, 0, false, false}, Case{500, 0, true, false}, Case{0, 1, false, true}}) {
    SetGems(c.gems);
    ticketManager->ChangeCount(c.tickets);
    // The amounts are set before a new dialog is opened, since the button state under test is the
    // one chosen at opening.
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Find("CostumeGachaDialog", "GachaGameMoneyButton")->IsInteractable(), c.gemButton) << c.gems;
    EXPECT_EQ(Find("CostumeGachaDialog", "GachaCostumeTicketButton")->IsInteractable(), c.ticketButton) << c.tickets;
    dialog->OnClose();
    Frames(40);
    EXPECT_FALSE(Shown(GameScenes::CostumeGachaDialog));
  }
  // Opening and closing without a draw records no statistic, saves nothing and spends nothing.
  EXPECT_TRUE(steps.empty());
}

TEST_F(CostumeGachaDialogTest, ADoubleTapDrawsOnceAndTheRecordIsSavedBeforeTheWalletSpends) {
  // Both draws can be paid for, so when the second tap has no effect it is because the first is
  // under way and not because of the price.
  Managers(1, 1000);
  auto* dialog = Open();
  ASSERT_TRUE(dialog);
  Redraw();
  display->SaveScreenshot(ShotPath("gacha-portrait.png"));
  dialog->GachaGameMoney();
  dialog->GachaCostumeTicket();  // the same frame: ignored
  // One entry of each kind proves a single draw, and their order proves that the save comes before
  // the spending.
  EXPECT_EQ(steps, (std::vector<std::string>{"statistic", "save", "spend"}));
  EXPECT_EQ(saved, owned + 1) << "the costume was in the record when it was saved";
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 500);
  EXPECT_EQ(ticketManager->OwnCount(), 1);
  Frames(50);  // the dialog has closed; the result's box shakes
  Redraw();
  display->SaveScreenshot(ShotPath("gacha-reveal-portrait.png"));
  Frames(100);  // the reveal has ended
  EXPECT_FALSE(Shown(GameScenes::CostumeGachaDialog));
  ASSERT_TRUE(Shown(GameScenes::CostumeGachaResult)) << "the result follows";
  Redraw();
  display->SaveScreenshot(ShotPath("gacha-result-portrait.png"));
  Find("CostumeGachaResult", "CloseButton")->Press();
  Frames(40);
  EXPECT_FALSE(Shown(GameScenes::CostumeGachaResult));

  // Landscape, with the ticket.
  Screen::SetResolution(1136, 640, false);
  Frames(10);
  // Drops the trace of the gem draw so the next comparison covers the ticket draw alone.
  steps.clear();
  dialog = Open();
  ASSERT_TRUE(dialog);
  Redraw();
  display->SaveScreenshot(ShotPath("gacha-landscape.png"));
  dialog->GachaCostumeTicket();
  // A ticket draw has no "spend" step: the ticket count falls from 1 to 0 and the gems stay at
  // 500.
  EXPECT_EQ(steps, (std::vector<std::string>{"statistic", "save"}));
  EXPECT_EQ(ticketManager->OwnCount(), 0);
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 500);
  Frames(150);
  ASSERT_TRUE(Shown(GameScenes::CostumeGachaResult));
  Redraw();
  display->SaveScreenshot(ShotPath("gacha-result-landscape.png"));
}

// The button was enabled with 500 gems, then one is consumed behind the dialog's back. The draw
// has to check the price again at the tap, before its statistic, and leave the dialog open.
TEST_F(CostumeGachaDialogTest, GemsTakenAwayBeforeTheTapRefuseTheDrawWithNothingChanged) {
  Managers(0, 500);
  auto* dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(Find("CostumeGachaDialog", "GachaGameMoneyButton")->IsInteractable());
  ASSERT_TRUE(GameMoneyWalletManager::Consume(1, ConsumeType::CostumeGacha));
  dialog->GachaGameMoney();
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(GameDataManager::GameData().costumeLevelDictionary.size(), owned);
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 499);
  EXPECT_FALSE(dialog->isClosing);
}

TEST_F(CostumeGachaDialogTest, TheTutorialGoesBackOnCloseAndOnAfterATicketDraw) {
  Managers(1, 0);
  auto* menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
  auto guide = std::make_shared<RecordingGuide>(TutorialType::CostumeGachaDialogButton);
  // Set before Open(), because opening the dialog already moves the guide to the draw button's
  // step.
  menu->tutorial = guide;
  auto* dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(guide->Type(), TutorialType::CostumeGachaGachaButton);
  dialog->OnClose();
  Frames(40);
  EXPECT_EQ(guide->Type(), TutorialType::CostumeGachaDialogButton) << "closed without a draw";

  dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->GachaCostumeTicket();
  Frames(40);
  // The dialog has also closed by now, so this shows that closing after a draw does not put the
  // step back as closing without one does.
  EXPECT_EQ(guide->Type(), TutorialType::EndCostumeGacha);
}

TEST_F(CostumeGachaDialogTest, TheDatedBannerWaitsForTheClockCheckAndShowsOnlyOnATrustedAnswer) {
  using R = TimeValidationResult;
  struct Case {
    std::optional<R> answer;  // none: the check never answers while the dialog is open
    int day;                  // of December; the sheet's first recommendation runs from the 1st to the 25th
    bool shown;
  };
  const Case cases[] = {
      {R::Success, 10, true},
      {R::TimeOut, 10, true},
      {R::OffLine, 10, false},
      {R::HardwareTimeShiftFaster, 10, false},
      {R::HardwareTimeShiftLater, 10, false},
      {R::Success, 25, false},  // its end date is today: it ended at midnight
      {std::nullopt, 10, false},
  };
  Managers(0, 0);
  auto* validator = GameObject::Create("Services")->AddComponent<TimeValidator>();
  // Keeps the validator alive across the scene loads, as the same one serves all the cases.
  DontDestroyOnLoad(&validator->gameObject());
  using namespace std::chrono;
  for (const Case& c : cases) {
    const std::string label =
        (c.answer ? ToString(*c.answer) : std::string("no answer")) + " on the " + std::to_string(c.day);
    const auto noon = sys_days{year{2026} / December / c.day} + hours(12);
    // The lambda captures noon by value, since the clock it is given to is static and outlasts
    // this loop's variables.
    PackedDateTime::SetClock([noon] { return floor<PackedDateTime::Ticks>(noon); });
    // Must come before Open(), which starts the check: holding the answer gives the test a moment
    // when the dialog is open and still waiting.
    validator->HoldAnswer();
    auto* dialog = Open();
    ASSERT_TRUE(dialog) << label;
    // Looks at both layouts, so a banner wrongly shown in the hidden one is noticed too.
    auto bannerShown = [dialog] {
      return dialog->newCostumeObjectArray[0]->activeSelf() || dialog->newCostumeObjectArray[1]->activeSelf();
    };
    EXPECT_FALSE(bannerShown()) << label << ": shown before the answer";
    EXPECT_EQ(validator->WaitingCount(), 1u) << label;
    if (c.answer) validator->Answer(*c.answer);
    Frames(2);
    EXPECT_EQ(bannerShown(), c.shown) << label;
    if (c.shown) {
      EXPECT_FALSE(dialog->newCostumeTextArray[1]->text().empty()) << label;
    }
    dialog->OnClose();
    Frames(40);
    EXPECT_EQ(validator->WaitingCount(), 0u) << label << ": the closed dialog still waits for the answer";
  }
  // Takes the fixed December clock away again so that it does not carry over into later tests.
  PackedDateTime::SetClock({});
}

// The recommendation moves on once per change, through the headgear picture's animation, and closing fades both
// pictures before the window's own hide ends the dialog.
TEST_F(CostumeGachaDialogTest, TheRecommendationChangesThroughItsAnimationAndFadesOnClose) {
  Managers(0, 0);
  auto* dialog = Open();
  ASSERT_TRUE(dialog);
  const auto pairs = static_cast<int>(dialog->RecomendPairs().size());
  // With a single pair, (first + 1) % 1 would equal first and a change could not be told from
  // none.
  ASSERT_GT(pairs, 1);
  // Shortens the wait between recommendations so that a change falls within the 120 frames allowed
  // below.
  dialog->updateTime = 1;
  int changes = 0;
  // The dialog's arrays hold landscape at 0 and portrait at 1.
  const int layout = Screen::Height() > Screen::Width() ? 1 : 0;
  Animator* headgear = dialog->recomendHeadgearIconAnimatorArray[static_cast<std::size_t>(layout)].Get();
  Animator* partner = dialog->recomendIconAnimatorArray[static_cast<std::size_t>(layout)].Get();
  ASSERT_TRUE(headgear && partner);
  headgear->AddEventHandler("OnUpdateRecomend", [&](const AnimationEvent&) { ++changes; });
  const int first = dialog->RecomendIndex();
  // The check runs only while no event has been counted, so an index that moves ahead of the
  // animation's event fails at once.
  for (int frame = 0; frame < 120 && changes == 0; ++frame) {
    ASSERT_EQ(dialog->RecomendIndex(), first) << "the pair moved on without its animation";
    Frames(1);
  }
  ASSERT_EQ(changes, 1);
  // The modulo covers the wrap: with 3 pairs, index 2 goes to 0.
  EXPECT_EQ(dialog->RecomendIndex(), (first + 1) % pairs) << "one change moves the pair on once";
  EXPECT_TRUE(partner->GetCurrentAnimatorStateInfo(0).IsName("Change")) << "both pictures change together";
  Frames(30);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(dialog->RecomendIndex(), (first + 1) % pairs);

  int closed = 0;
  dialog->dialogAnimatorArray[static_cast<std::size_t>(layout)]->AddEventHandler(
      "OnClosed", [&](const AnimationEvent&) { ++closed; });
  dialog->OnClose();
  // Two frames let the animators enter "Hide" while the dialog still exists to be inspected.
  Frames(2);
  EXPECT_TRUE(headgear->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  EXPECT_TRUE(partner->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  Frames(60);
  EXPECT_EQ(changes, 1) << "no change while the dialog closes";
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shown(GameScenes::CostumeGachaDialog));
}

// The result's reveal: the speed kept in the settings (only a positive, finite one counts), none after a bonus
// draw, and one "OnShow" (one voice, of the rare lines from rarity 3) before the one "OnClosed" of a tap.
TEST_F(CostumeGachaDialogTest, TheRevealPlaysOnceAtTheStoredSpeedWithOneVoiceOfItsRarity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::optional<float> stored;
    std::optional<float> applied;  // a speed handed to the reveal as it opens
    bool isRareOnly;
    int costumeId;
    float speed;
    bool fast, toggles, rareVoice;
  };
  // A stored 3 gives speed 3 with the toggle on; zero, negative or absent values fall back to 1.
  // The NaN and 0 handed over later must leave that 1 in place. Costume 2 expects an ordinary
  // voice and costume 7 a rare one.
  const Case cases[] = {
      {3.0f, {}, false, 2, 3, true, true, false},
      {1.0f, {}, false, 2, 1, false, true, false},
      {std::nullopt, {}, false, 7, 1, false, true, true},
      {0.0f, {}, false, 2, 1, false, true, false},
      {-2.0f, {}, false, 7, 1, false, true, true},
      {std::nullopt, nan, false, 2, 1, false, true, false},  // refused: the reveal would stall
      {std::nullopt, 0.0f, false, 2, 1, false, true, false},
      {3.0f, {}, true, 7, 1, false, false, true},  // the bonus draw: normal speed, no toggles
  };
  Managers(0, 0);
  auto* persistent = GameObject::Create("Sounds");
  // Lets the sound manager survive the scene loads, so the voices can be read in every case.
  DontDestroyOnLoad(persistent);
  auto* sound = persistent->AddComponent<SoundManager>();
  const auto& tag = CostumeGachaResultManager::CostumeGachaResultChangeSpeedTag;
  const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<CostumeData>(Const::CostumeDataSheet);
  for (const Case& c : cases) {
    const std::string label = (c.stored ? std::to_string(*c.stored) : "none") +
                              (c.applied ? " then " + std::to_string(*c.applied) : "") + (c.isRareOnly ? " bonus" : "");
    // Clears the tag in both stores, so a speed left by the previous case cannot pass for a stored
    // one when this case has none.
    VorelStorageManager::Remove(VorelStorageFilename::Settings_Data, tag);
    DataManager::Remove(tag);
    if (c.stored) VorelStorageManager::Save<float>(VorelStorageFilename::Settings_Data, tag, *c.stored);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->id == c.costumeId; });
    ASSERT_NE(row, rows.end());
    CostumeGachaResultManager::ShowDialog(*row, false, c.isRareOnly);
    Frames(2);
    auto results = FindObjectsOfType<CostumeGachaResultManager>();
    ASSERT_EQ(results.size(), 1u) << label;
    auto* result = results.front();
    if (c.applied) result->ChangeSpeed(*c.applied);
    // The handlers below keep references to these vectors, so the result has to be closed before
    // this pass of the loop ends.
    std::vector<std::string> events, voices;
    for (std::size_t l = 0; l < 2; ++l) {
      // Both layouts are listened to, so a single "OnShow" also proves that the hidden one does
      // not raise its own. The voices are read inside the event, when the line has just started.
      result->animatorArray[l]->AddEventHandler("OnShow", [&](const AnimationEvent&) {
        events.push_back("OnShow");
        for (const auto& playing : sound->VoiceSourceList()) voices.push_back(playing.Name());
      });
      result->dialogAnimatorArray[l]->AddEventHandler("OnClosed",
                                                      [&](const AnimationEvent&) { events.push_back("OnClosed"); });
    }
    // Long enough for the reveal to end even at speed 1; "OnShow" alone in the list then shows
    // that the result does not close without a tap.
    Frames(150);
    EXPECT_EQ(events, (std::vector<std::string>{"OnShow"})) << label;
    ASSERT_EQ(voices.size(), 1u) << label;
    const bool rareLine = voices[0] == "1_160_voice" || voices[0] == "1_161_voice";
    EXPECT_EQ(rareLine, c.rareVoice) << label << ": " << voices[0];
    // Speed and toggles must agree in both layouts, since turning the screen swaps one for the
    // other.
    for (std::size_t l = 0; l < 2; ++l) {
      EXPECT_EQ(result->animatorArray[l]->speed, c.speed) << label;
      EXPECT_EQ(result->boxAnimatorArray[l]->speed, c.speed) << label;
      EXPECT_EQ(result->changeSpeedToggleArray[l]->isOn(), c.fast) << label;
      EXPECT_EQ(result->changeSpeedObjectArray[l]->activeSelf(), c.toggles) << label;
    }
    Find("CostumeGachaResult", "CloseButton")->Press();
    Frames(40);
    EXPECT_EQ(events, (std::vector<std::string>{"OnShow", "OnClosed"})) << label;
    EXPECT_FALSE(Shown(GameScenes::CostumeGachaResult)) << label;
  }
  // Leaves no stored speed behind for tests that run later.
  VorelStorageManager::Remove(VorelStorageFilename::Settings_Data, tag);
  DataManager::Remove(tag);
}

}  // namespace
