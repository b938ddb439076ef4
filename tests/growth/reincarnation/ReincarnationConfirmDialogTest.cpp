// The reincarnation confirmation: what it offers at which stage, the stage-skip sale and its order of payment,
// and which callbacks each way out runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "growth/reincarnation/ReincarnationConfirmFixture.h"
#include "growth/reincarnation/ReincarnationOffer.h"
#include "platform/ui/UiButton.h"
#include "rules/ReincarnationFormulas.h"

using namespace qv;
using namespace qv::platform;

namespace {

// The fixture opens the dialog with a chosen stage and wallet and records what it saves, spends
// and calls back. These tests press the dialog's real buttons and compare the records.
class ReincarnationConfirmTest : public qv::testing::ReincarnationConfirmFixture {
 protected:
  // Null is a valid answer here and means that the button is not offered. Only active buttons of
  // the dialog's own scene count, so the hidden layout's twin is never returned.
  Button* Visible(const std::string& name) const {
    for (Button* b : FindObjectsOfType<Button>())
      if (b->gameObject().name() == name && b->gameObject().activeInHierarchy() &&
          b->gameObject().scene().name() == SceneName())
        return b;
    return nullptr;
  }
  void Press(const std::string& name) {
    Button* button = Visible(name);
    // The assertion ends only this helper. The calling test goes on, with the failure recorded.
    ASSERT_NE(button, nullptr) << name;
    button->Press();
  }
};

TEST_F(ReincarnationConfirmTest, TheVideoVariantIsOfferedOnlyAboveStageFiftyWithAVideoLoaded) {
  struct Case {
    int stage;
    bool loaded, offered;
  };
  // Stage 50 is still too low and 51 is the first that qualifies. A loaded video at 50 or a
  // missing one at 51 is not enough by itself.
  for (const Case c : {Case{50, false, false}, Case{50, true, false}, Case{51, false, false}, Case{51, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " loaded " << c.loaded);
    // The flag is set before Open, so the dialog already finds it when it decides what to offer.
    videoLoaded = c.loaded;
    Open(c.stage);
    EXPECT_EQ(Visible("AdReincarnationButton") != nullptr, c.offered);
    EXPECT_EQ(Shown(dialog->stageSkipTextArray) != nullptr, c.offered);
    if (c.offered) {
      EXPECT_EQ(Shown(dialog->stageSkipTextArray)->text(),
                std::to_string(ReincarnationOffer::SkipCount(c.stage, 0, 1)));
    }
    // The plain way to reincarnate is offered in each of the cases.
    EXPECT_NE(Visible("ReincarnationButton"), nullptr);
    Unload();
  }
}

TEST(ReincarnationOffer, TheNextLineSearchesUpToTheStageAfterTheLimitForTheFirstStageWithMorePoints) {
  // Points that grow every tenth stage up to 1590 and then stay as they are.
  auto stepped = [](int stage) { return InfiniteFloat(static_cast<float>(std::min(stage, 1590) / 10), 0); };
  struct Case {
    int stage;
    std::optional<int> next;
    float extra;
  };
  // From 1585 the points go from 158 to 159 at stage 1590. From 1592 they are already at 159 and
  // never grow again, so the search ends with no stage. From 40 and from 49 the first gain is at
  // 50 in both cases.
  for (const Case c : {Case{1601, std::nullopt, 0}, Case{1700, std::nullopt, 0}, Case{1592, std::nullopt, 0},
                       Case{1585, 1590, 1}, Case{40, 50, 1}, Case{49, 50, 1}}) {
    SCOPED_TRACE(c.stage);
    const auto lines = ReincarnationOffer::PointLinesAt(c.stage, stepped);
    EXPECT_EQ(lines.nextStage, c.next);
    if (c.next) {
      EXPECT_EQ(lines.extra.ToString(), InfiniteFloat(c.extra, 0).ToString());
    }
  }
}

TEST_F(ReincarnationConfirmTest, TheDialogShowsTheNextLineOnlyWhenThePointsGrowBeforeTheStageAfterTheLimit) {
  struct Case {
    int stage;
    bool shown;
  };
  // Stage 1600 is the last of these that still has a next line; 1601 and 2000 have none.
  for (const Case c : {Case{1601, false}, Case{2000, false}, Case{1600, true}, Case{40, true}}) {
    SCOPED_TRACE(c.stage);
    Open(c.stage);
    Text* next = Shown(dialog->nextReincarnationPointTextArray);
    EXPECT_EQ(next != nullptr, c.shown);
    const auto lines = ReincarnationOffer::PointLinesAt(c.stage, 0);
    EXPECT_EQ(Shown(dialog->reincarnationPointTextArray)->text(), lines.now.ToString());
    if (c.shown && next) {
      const int found = *lines.nextStage;
      // The stage found has more points than now and the one before it does not. This checks the
      // result against the formula itself, not only against the search that produced it.
      EXPECT_GT(GameLogic::ReincarnationPoint(found, 0), lines.now);
      EXPECT_FALSE(GameLogic::ReincarnationPoint(found - 1, 0) > lines.now);
      EXPECT_EQ(next->text(),
                std::to_string(found) + " +" + (GameLogic::ReincarnationPoint(found, 0) - lines.now).ToString());
    }
    Unload();
  }
}

TEST_F(ReincarnationConfirmTest, TheStageSkipSaleNeedsTheGemsAGainAboveFourAndTheClearedStages) {
  // At level 1 the next level costs 25 gems and needs 200 cleared stages; at stage 87 it skips 5 stages more
  // (the skip is bounded by the stage), at stage 86 only 4.
  struct Case {
    int stage, cleared, gems;
    bool offered;
  };
  // The first case meets each condition exactly. The next three each miss a single one by one: 24
  // gems, a skip of 4 at stage 86, and 199 cleared stages.
  for (const Case c : {Case{87, 200, 25, true}, Case{87, 200, 24, false}, Case{86, 200, 25, false},
                       Case{87, 199, 25, false}, Case{87, 200, 26, true}}) {
    SCOPED_TRACE(::testing::Message() << c.stage << " cleared " << c.cleared << " gems " << c.gems);
    videoLoaded = true;
    Open(c.stage, c.cleared, 1, c.gems);
    EXPECT_EQ(SalePanelShown(), c.offered);
    if (c.offered) {
      EXPECT_EQ(Shown(dialog->stageSkipLevelTextArray)->text(), "Lv1");
      EXPECT_EQ(Shown(dialog->stageSkipUpgradeCostTextArray)->text(), "25");
      EXPECT_EQ(Shown(dialog->stageSkipUpgradeTextArray)->text(), "Stage+5");
    }
    Unload();
  }
}

TEST_F(ReincarnationConfirmTest,
       ALevelIsSavedBeforeItsGemsAreSpentAndTheSaleClosesAfterOneEvenWhenTheNextIsAffordable) {
  videoLoaded = true;
  // The state would allow a second purchase, so only the dialog's own rule of one sale can stop
  // it.
  Open(1000, 400, 1, 200);  // level 2 (50 gems, 300 cleared) would be on sale too
  ASSERT_TRUE(SalePanelShown());
  const int skipBefore = ReincarnationOffer::SkipCount(1000, 400, 1);
  // Both layouts' buttons in one frame: the second buys nothing.
  for (const auto& button : dialog->stageSkipUpgradeButtonArray) button->Press();
  // Two presses leave one save and one payment. The save comes first, with the new level already
  // in it.
  EXPECT_EQ(steps, (std::vector<std::string>{"save 2", "spend 25"}));
  EXPECT_EQ(GameDataManager::GameData().stageSkipLevel, 2);
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 175);
  EXPECT_EQ(Shown(dialog->stageSkipTextArray)->text(), std::to_string(ReincarnationOffer::SkipCount(1000, 400, 2)));
  EXPECT_GT(ReincarnationOffer::SkipCount(1000, 400, 2), skipBefore);
  // Both layouts' buttons are locked at once, before the panel has finished closing.
  for (const auto& button : dialog->stageSkipUpgradeButtonArray) EXPECT_FALSE(button->interactable());
  Frames(30);
  EXPECT_FALSE(SalePanelShown());
  // Calling the method directly goes around the locked buttons, and the purchase is still turned
  // down.
  dialog->StageSkipUpgrade();
  EXPECT_EQ(steps.size(), 2u);
  EXPECT_EQ(GameDataManager::GameData().stageSkipLevel, 2);
}

TEST_F(ReincarnationConfirmTest, ARefusedSpendTakesTheLevelBackAndSavesAgain) {
  videoLoaded = true;
  spendAccepted = false;
  // The 25 gems are enough for the sale to be offered, so the refusal comes from the wallet and
  // not from the price check.
  Open(87, 200, 1, 25);
  ASSERT_TRUE(SalePanelShown());
  Shown(dialog->stageSkipUpgradeButtonArray)->Press();
  // The third step undoes the first: without it the saved record would keep a level that was never
  // paid for.
  EXPECT_EQ(steps, (std::vector<std::string>{"save 2", "spend 25", "save 1"}));
  EXPECT_EQ(GameDataManager::GameData().stageSkipLevel, 1);
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 25);
}

TEST_F(ReincarnationConfirmTest, NoAndTheBackKeyRunNeitherCallbackAndReincarnateRunsFastThenClosed) {
  for (const char* way : {"NoButton", "back", "ReincarnationButton"}) {
    SCOPED_TRACE(way);
    fastRuns = 0;
    closedWith.clear();
    Open(40);
    if (std::string(way) == "back")
      BackButtonManager::Instance()->PopAction(true);
    else
      Press(way);
    const bool reincarnate = std::string(way) == "ReincarnationButton";
    // The fast callback runs with the press itself, while the other one waits until the dialog has
    // closed.
    EXPECT_EQ(fastRuns, reincarnate ? 1 : 0);  // at the moment of the choice
    EXPECT_TRUE(closedWith.empty());
    // A stage change during the closing must no longer alter the lines, so the dialog stops
    // listening as soon as a choice is made.
    EXPECT_FALSE(dialog->IsListeningToStage());
    // Choices while closing are ignored.
    dialog->OnReincarnation();
    dialog->OnAdReincarnation();
    EXPECT_EQ(videosShown, 0);
    Close();
    EXPECT_EQ(fastRuns, reincarnate ? 1 : 0);
    // The value tells whether a video was watched, so the plain button reports false. The other
    // two ways out leave the list empty.
    EXPECT_EQ(closedWith, reincarnate ? std::vector<bool>{false} : std::vector<bool>{});
    // The callbacks are handed over through the cache and must be gone afterwards, or a later
    // dialog could find them there.
    EXPECT_FALSE(LocalCacheManager::Exists(ReincarnationConfirmDialogManager::ReincarnationCallbackTag));
    EXPECT_FALSE(LocalCacheManager::Exists(ReincarnationConfirmDialogManager::ReincarnationFastCallbackTag));
    Unload();
  }
}

TEST_F(ReincarnationConfirmTest, TheVideoRunsBothCallbacksOnceWithItsAnswerEvenWhenItAnswersAfterTheClose) {
  struct Case {
    bool watched, late;
  };
  // The video can answer before or after the close clip ends, and the closed callback needs both
  // to have happened. Each order is tried with both answers.
  for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
    SCOPED_TRACE(::testing::Message() << "watched " << c.watched << " late " << c.late);
    fastRuns = 0;
    closedWith.clear();
    videosShown = 0;
    videoLoaded = true;
    Open(60);
    Press("AdReincarnationButton");
    Press("AdReincarnationButton");  // closing: ignored
    EXPECT_EQ(videosShown, 1);
    // Unlike the plain button, this choice holds the fast callback back until the video has
    // answered.
    EXPECT_EQ(fastRuns, 0);
    if (c.late) Close();  // the close clip is over before the video answers
    EXPECT_TRUE(closedWith.empty());
    ASSERT_TRUE(videoAnswer);
    videoAnswer(c.watched);
    // The second answer is the opposite of the first, so a dialog that took it would show the
    // wrong value or one entry too many.
    videoAnswer(!c.watched);  // a second answer is none
    EXPECT_EQ(fastRuns, 1);
    Close();
    EXPECT_EQ(fastRuns, 1);
    EXPECT_EQ(closedWith, std::vector<bool>{c.watched});
    Unload();
  }
}

TEST_F(ReincarnationConfirmTest, ThePointLinesFollowTheStageBehindTheDialogUntilItIsUnloaded) {
  Open(40);
  const std::string at40 = Shown(dialog->reincarnationPointTextArray)->text();
  newStage.Invoke(200);
  const std::string at200 = Shown(dialog->reincarnationPointTextArray)->text();
  EXPECT_NE(at40, at200);
  EXPECT_EQ(at200, GameLogic::ReincarnationPoint(200, 0).ToString());
  // One listener after the update shows that refreshing the lines does not subscribe again.
  EXPECT_EQ(newStage.listenerCount(), 1);
  Unload();
  // A listener left behind would be called for a dialog that no longer exists at the next stage
  // change.
  EXPECT_EQ(newStage.listenerCount(), 0);
}

}  // namespace
