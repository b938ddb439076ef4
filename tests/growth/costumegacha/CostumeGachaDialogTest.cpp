// The costume gacha dialog over a launched game: the draw buttons by the price owned, one draw for a double tap,
// the record saved before the wallet spends, gems taken away before the tap, the tutorial's steps, the dated banner
// by the clock check's answer, and the result that follows and closes on a tap. Pictures of both layouts are kept in
// the build folder
// ("costume_screenshots").
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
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
#include "services/time/TimeValidator.h"
#include "services/wallet/GameMoneyWalletManager.h"

using namespace qv;
using namespace qv::platform;

namespace {

class RecordingGuide final : public TutorialGuide {
 public:
  explicit RecordingGuide(TutorialType type) : type_(type) {}
  TutorialType Type() const override { return type_; }
  void ShowGuid(TutorialType type, bool immediate) override {
    if (immediate || static_cast<int>(type) > static_cast<int>(type_)) type_ = type;
  }

 private:
  TutorialType type_;
};

class CostumeGachaDialogTest : public qv::testing::EnglishDialogGame {
 protected:
  void SetUp() override {
    EnglishDialogGame::SetUp();
    GameMoneyWalletManager::Reset();
    auto& links = CostumeGachaDialogManager::links();
    links.saveData = [this] {
      steps.push_back("save");
      saved = GameDataManager::GameData().costumeLevelDictionary.size();
    };
    links.addStatistics = [this](StatisticsCategory) { steps.push_back("statistic"); };
    links.subGameMoney = [this](int count) {
      steps.push_back("spend");
      return GameMoneyWalletManager::Consume(count, ConsumeType::CostumeGacha);
    };
  }
  void TearDown() override {
    CostumeGachaDialogManager::links() = {};
    DialogManager::ResetAll();
    GameMoneyWalletManager::Reset();
    EnglishDialogGame::TearDown();
  }
  // The managers the draw works on, as the main scene holds them.
  void Managers(int tickets, int gems) {
    auto* costumes = GameObject::Create("CostumeManager")->AddComponent<CostumeManager>();
    (void)costumes;
    ticketManager = GameObject::Create("CostumeTicketManager")->AddComponent<CostumeTicketManager>();
    ticketManager->ChangeCount(tickets);
    SetGems(gems);
    owned = GameDataManager::GameData().costumeLevelDictionary.size();
    Frames(2);
  }
  static void SetGems(int gems) {
    if (const int own = GameMoneyWalletManager::OwnGameMoney(); own > 0)
      GameMoneyWalletManager::Consume(own, ConsumeType::CostumeGacha);
    if (gems > 0) GameMoneyWalletManager::Charge(gems);
  }
  static bool Shown(GameScenes scene) { return SceneManager::GetSceneByName(ToString(scene)).isLoaded(); }
  CostumeGachaDialogManager* Open() {
    CostumeGachaDialogManager::ShowDialog();
    Frames(40);
    auto dialogs = FindObjectsOfType<CostumeGachaDialogManager>();
    return dialogs.empty() ? nullptr : dialogs.front();
  }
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

  CostumeTicketManager* ticketManager = nullptr;
  std::vector<std::string> steps;
  std::size_t saved = 0;
  std::size_t owned = 0;  // pieces in the record before the draws
};

TEST_F(CostumeGachaDialogTest, TheButtonsFollowThePriceOwnedAtOpening) {
  struct Case {
    int gems, tickets;
    bool gemButton, ticketButton;
  };
  Managers(0, 0);
  for (const Case& c : {Case{499, 0, false, false}, Case{500, 0, true, false}, Case{0, 1, false, true}}) {
    SetGems(c.gems);
    ticketManager->ChangeCount(c.tickets);
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Find("CostumeGachaDialog", "GachaGameMoneyButton")->IsInteractable(), c.gemButton) << c.gems;
    EXPECT_EQ(Find("CostumeGachaDialog", "GachaCostumeTicketButton")->IsInteractable(), c.ticketButton) << c.tickets;
    dialog->OnClose();
    Frames(40);
    EXPECT_FALSE(Shown(GameScenes::CostumeGachaDialog));
  }
  EXPECT_TRUE(steps.empty());
}

TEST_F(CostumeGachaDialogTest, ADoubleTapDrawsOnceAndTheRecordIsSavedBeforeTheWalletSpends) {
  Managers(1, 1000);
  auto* dialog = Open();
  ASSERT_TRUE(dialog);
  Redraw();
  display->SaveScreenshot(ShotPath("gacha-portrait.png"));
  dialog->GachaGameMoney();
  dialog->GachaCostumeTicket();  // the same frame: ignored
  EXPECT_EQ(steps, (std::vector<std::string>{"statistic", "save", "spend"}));
  EXPECT_EQ(saved, owned + 1) << "the costume was in the record when it was saved";
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 500);
  EXPECT_EQ(ticketManager->OwnCount(), 1);
  Frames(60);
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
  steps.clear();
  dialog = Open();
  ASSERT_TRUE(dialog);
  Redraw();
  display->SaveScreenshot(ShotPath("gacha-landscape.png"));
  dialog->GachaCostumeTicket();
  EXPECT_EQ(steps, (std::vector<std::string>{"statistic", "save"}));
  EXPECT_EQ(ticketManager->OwnCount(), 0);
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 500);
  Frames(60);
  ASSERT_TRUE(Shown(GameScenes::CostumeGachaResult));
  Redraw();
  display->SaveScreenshot(ShotPath("gacha-result-landscape.png"));
}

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
  DontDestroyOnLoad(&validator->gameObject());
  using namespace std::chrono;
  for (const Case& c : cases) {
    const std::string label =
        (c.answer ? ToString(*c.answer) : std::string("no answer")) + " on the " + std::to_string(c.day);
    const auto noon = sys_days{year{2026} / December / c.day} + hours(12);
    PackedDateTime::SetClock([noon] { return floor<PackedDateTime::Ticks>(noon); });
    validator->HoldAnswer();
    auto* dialog = Open();
    ASSERT_TRUE(dialog) << label;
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
  PackedDateTime::SetClock({});
}

}  // namespace
