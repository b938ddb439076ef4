// The two bonus offers on the real scene stack: exactly one callback however the player answers, the comeback
// offer's video button and texts, and the regular offer's explanation and icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/device/BackButtonManager.h"
#include "core/save/GameDataManager.h"
#include "goals/GoalDialogFixture.h"
#include "goals/bonus/ComebackBonusConfirmDialogManager.h"
#include "goals/bonus/RegularlyBonusConfirmDialogManager.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Ads.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/BonusFormulas.h"
#include "rules/GameLogic.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Shows either offer and notes each callback in answers, so a test can see which one ran and how
// many times.
class BonusConfirmDialogTest : public qv::testing::GoalDialogFixture {
 public:
  void Press(const std::string& scene, const std::string& name) {
    auto buttons = Visible<Button>(scene, name);
    // Insists on a single visible match before using front(). A failed ASSERT in a helper leaves
    // only the helper, so the calling test goes on.
    ASSERT_EQ(buttons.size(), 1u) << name;
    buttons.front()->Press();
  }
  void ShowComeback() {
    ComebackBonusConfirmDialogManager::ShowDialog([this] { answers.push_back("yes"); },
                                                  [this] { answers.push_back("no"); });
    Frames(30);
    ASSERT_TRUE(Open("ComebackBonusConfirmDialog"));
  }
  // Builds the row and the bonus by hand instead of reading the sheets, so a test can pair any
  // reward category with any explanation.
  void ShowRegularly(int category, float value, int explanationId) {
    RegularlyBonusData row;
    row.explanationId = explanationId;
    BonusData bonus;
    bonus.category = category;
    bonus.value = value;
    RegularlyBonusConfirmDialogManager::ShowDialog(
        row, bonus, [this] { answers.push_back("yes"); }, [this] { answers.push_back("no"); });
    Frames(30);
    ASSERT_TRUE(Open("RegularlyBonusConfirmDialog"));
  }

  std::vector<std::string> answers;
};

}  // namespace

// The first answer wins and later ones are ignored: back followed by yes stays a no. Comparing the
// whole vector checks the choice and the count together, so a second callback would fail even if
// it gave the same answer.
TEST_F(BonusConfirmDialogTest, EveryWayOfAnsweringRunsExactlyOneCallback) {
  struct Case {
    const char* name;
    std::vector<const char*> presses;  // "yes", "no" or "back", in a row
    const char* answer;
  };
  for (const Case& c : {Case{"yes", {"yes"}, "yes"}, Case{"no", {"no"}, "no"}, Case{"back key", {"back"}, "no"},
                        Case{"yes twice", {"yes", "yes"}, "yes"}, Case{"yes after back", {"back", "yes"}, "no"},
                        Case{"no twice", {"no", "no"}, "no"}}) {
    for (const char* scene : {"ComebackBonusConfirmDialog", "RegularlyBonusConfirmDialog"}) {
      SCOPED_TRACE(std::string(c.name) + " " + scene);
      answers.clear();
      if (std::string(scene) == "ComebackBonusConfirmDialog")
        ShowComeback();
      else
        ShowRegularly(7, 10, 0);
      // After the first answer the buttons may already be gone, so a later press is made only if
      // its button is still visible. Either way the expected answer stays the same.
      for (const char* press : c.presses) {
        if (std::string(press) == "back")
          back->PopAction(true);
        else if (auto buttons = Visible<Button>(scene, press == std::string("yes") ? "YesButton" : "NoButton");
                 !buttons.empty())
          buttons.front()->Press();
      }
      // Gives the dialog time to close before its scene and the showing flag are checked. The next
      // round opens another dialog and needs this one gone.
      Frames(60);
      EXPECT_EQ(answers, std::vector<std::string>{c.answer});
      EXPECT_FALSE(Open(scene));
      EXPECT_FALSE(DialogManager::isShowing());
    }
  }
}

// Yes is enabled when a video can be played from some source. Both networks are empty in the first
// half, and declining must still work then.
TEST_F(BonusConfirmDialogTest, TheComebackYesNeedsALoadedVideo) {
  LocalAdNetwork::SharedLocal().SetRewardedAvailable(false);
  LocalFallbackAdNetwork::SharedLocal().SetReady(false);
  ShowComeback();
  for (Button* yes : Visible<Button>("ComebackBonusConfirmDialog", "YesButton")) EXPECT_FALSE(yes->interactable());
  Press("ComebackBonusConfirmDialog", "NoButton");
  Frames(60);
  EXPECT_EQ(answers, std::vector<std::string>{"no"});

  // Only the fallback becomes ready while the rewarded network stays unavailable, so the fallback
  // alone has to enable the button.
  LocalFallbackAdNetwork::SharedLocal().SetReady(true);
  answers.clear();
  ShowComeback();
  for (Button* yes : Visible<Button>("ComebackBonusConfirmDialog", "YesButton")) EXPECT_TRUE(yes->interactable());
}

TEST_F(BonusConfirmDialogTest, TheComebackTextsFollowTheCreditAfterAResume) {
  InfiniteFloat credit(1200);
  // The link captures the local variable by reference, so assigning to credit later changes what
  // the dialog reads.
  ComebackBonusConfirmDialogManager::links().comebackBonus = [&credit] { return credit; };
  GameDataManager::GameData().comebackBonusTimeDiff = 7200;
  ShowComeback();
  // Looks the text up again on each call, so each comparison sees what is shown at that moment.
  auto bonusText = [&] { return Visible<Text>("ComebackBonusConfirmDialog", "Body").front()->text(); };
  EXPECT_EQ(bonusText(), Format(language->GetWordUI(2001), language->ToLocalizeInt(credit)));
  EXPECT_EQ(Visible<Text>("ComebackBonusConfirmDialog", "TimeDiffText").front()->text(),
            Format(language->GetWordUI(2002), language->ToLocalizedTimeString(7200, false)));

  credit = InfiniteFloat(5000);
  auto* dialog = FindObjectOfType<ComebackBonusConfirmDialogManager>();
  dialog->OnApplicationPause(true);
  dialog->OnApplicationPause(false);
  // The resume does not rewrite the text on the spot. It still shows the old amount here and
  // follows within the next two frames.
  EXPECT_NE(bonusText(), Format(language->GetWordUI(2001), language->ToLocalizeInt(credit)));
  Frames(2);
  EXPECT_EQ(bonusText(), Format(language->GetWordUI(2001), language->ToLocalizeInt(credit)));
  // Cleared before the test returns, because the link outlives it and would otherwise refer to a
  // credit that no longer exists.
  ComebackBonusConfirmDialogManager::links() = {};
}

// Category 7 takes icon 1 and category 8 icon 2. The other categories tried fall back to icon 0,
// so a reward without a picture of its own still gets a valid index.
TEST(RegularlyBonusConfirmIcon, BombsAndGemsHaveTheirOwnIconAndEveryOtherRewardTheFirst) {
  struct Case {
    int category;
    int icon;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{7, 1}, Case{8, 2}, Case{3, 0}}) {
    SCOPED_TRACE(c.category);
    BonusData bonus;
    bonus.category = c.category;
    bonus.value = 3;
    EXPECT_EQ(RegularlyBonusConfirmDialogManager::IconIndex(bonus), c.icon);
  }
}

// An instant-points bonus gets its text in two steps: the points for stage 12 and value 5 go into
// the explanation, and the result goes into word 25001. Category 3 with the same explanation keeps
// the raw text, placeholder included.
TEST_F(BonusConfirmDialogTest, TheRegularOfferShowsThePointsOfAnInstantPointsBonusAtTheStage) {
  GameDataManager::GameData().stageCount = 12;
  // The instant-points row's explanation, a format of the points.
  const int formatId = 18501;
  const std::string raw = language->getWord(formatId);
  // Without a placeholder both halves of the test would expect the same text and prove nothing
  // about the points.
  ASSERT_NE(raw.find("{0}"), std::string::npos);

  ShowRegularly(1, 5, formatId);
  const std::string points = language->ToLocalizeInt(GameLogic::BonusImmediatelyEarnPoints(12, 5));
  EXPECT_EQ(Visible<Text>("RegularlyBonusConfirmDialog", "Body").front()->text(),
            Format(language->GetWordUI(25001), Format(raw, points)));
  Press("RegularlyBonusConfirmDialog", "NoButton");
  Frames(60);

  ShowRegularly(3, 5, formatId);
  EXPECT_EQ(Visible<Text>("RegularlyBonusConfirmDialog", "Body").front()->text(),
            Format(language->GetWordUI(25001), raw));
}
