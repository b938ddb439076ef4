/*
 * Exercises the accessory manager through its life: opening the tab, pricing and trading for an
 * accessory, the bonus for owning several, selling, and coming back after a restart. Most tests
 * set up the record, build a manager and compare the record, points, gems and widgets before and
 * after one action. Several look at the snapshot taken inside the save, because the order of
 * charging, saving and reporting is part of what they fix. Prices are derived from the owned count
 * through the game's own formula.
 */
#include <gtest/gtest.h>

#include "core/types/Const.h"
#include "growth/accessory/AccessoryFixture.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/ReincarnationFormulas.h"

namespace qv {
// Huge numbers compare field by field here.
static bool operator==(InfiniteFloat a, InfiniteFloat b) { return a.Equals(b); }
}  // namespace qv

namespace qv::testing {
namespace {

using M = ReincarnationAccessoryManager;

// The expected price with this many accessories owned: Cost(0) is the first trade, Cost(3) the one
// that completes the fixture's four.
InfiniteFloat Cost(int counter) { return GameLogic::ReincarnationAccessoryGachaCost(counter); }

TEST_F(AccessoryFixture, TheTabOpensOnlyAfterTheFirstReincarnation) {
  struct Case {
    int reincarnationCount;
    bool lockShown, tabInteractable;
  };
  for (const Case c : {Case{0, true, false}, Case{1, false, true}}) {
    SCOPED_TRACE(c.reincarnationCount);
    // Set before Build, because the lock and the tab are read straight after it with no further
    // call to the manager.
    Record().reincarnationCount = c.reincarnationCount;
    M* m = Build();
    EXPECT_EQ(lock->gameObject().activeSelf(), c.lockShown);
    EXPECT_EQ(tab->IsInteractable(), c.tabInteractable);
    platform::Destroy(&m->gameObject());
    Frames(1);
  }
}

TEST_F(AccessoryFixture, TheGachaButtonFollowsThePriceWithHalfAPointOfGraceAndGoesWhenEverythingIsOwned) {
  struct Case {
    const char* name;
    bool allOwned;
    float pointsOverCost;
    bool shown, interactable;
  };
  // Half a point short still counts as enough, 0.6 short does not. Hiding takes both conditions,
  // everything owned and enough points: 10 points over the price hides the button, 10 under leaves
  // it visible but off.
  const Case cases[] = {{"exactly cost - 0.5", false, -0.5f, true, true},
                        {"cost - 0.6", false, -0.6f, true, false},
                        {"all owned, enough", true, 10.0f, false, true},
                        {"all owned, too few", true, -10.0f, true, false}};
  M* m = Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One manager serves all cases, so the owned set is rebuilt each time. The -1 entry is put
    // back as a placeholder that is not an accessory.
    Record().reincarnationAccessoryLevelDictionary.clear();
    Record().reincarnationAccessoryLevelDictionary[-1] = 0;
    if (c.allOwned)
      for (int id : {kSword, kAbacus, kFoxCharm, kLate}) Own(id);
    // The points are passed in as an argument, so the points manager is not involved, and the
    // offset is taken from the price this manager quotes.
    m->CheckGacha(m->GachaCost() + c.pointsOverCost);
    EXPECT_EQ(gachaButton->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(gachaButton->IsInteractable(), c.interactable);
  }
}

TEST_F(AccessoryFixture, TheBonusTextShowsTheOwnCountBonusAndIsEmptyWithNone) {
  M* m = Build();
  EXPECT_EQ(bonusText->text(), "");
  EXPECT_FLOAT_EQ(GameLogic::PlayerAttackMagnification().ToFloat(), 1.0f);
  // The count is given directly; the record still owns nothing.
  m->UpdateBonus(1);
  const InfiniteFloat bonus = GameLogic::OwnReincarnationAccessoryBonus(1);
  // The text is the bonus above 1 as a whole percentage, rounded down: a bonus of 1.25 would read
  // 25.
  EXPECT_EQ(bonusText->text(), ((bonus - 1.0f) * 100.0f).Floor().ToString());
  EXPECT_GT(GameLogic::PlayerAttackMagnification().ToFloat(), 1.0f);
  // Going back to 0 has to remove the effect on attack as well as the text, which shows that a new
  // bonus replaces the old one instead of stacking on it.
  m->UpdateBonus(0);
  EXPECT_EQ(bonusText->text(), "");
  EXPECT_FLOAT_EQ(GameLogic::PlayerAttackMagnification().ToFloat(), 1.0f);
}

TEST_F(AccessoryFixture, ATradeChargesThePriceBeforeTheDrawOnceSavesFirstAndResetsThePool) {
  // A pending offer of two accessories; the trade must replace it with the single entry -1, or the
  // same draw could be offered again.
  Record().reincarnationAccessoryGachaResultIdList = {kSword, kAbacus};
  M* m = Build();
  const InfiniteFloat price = Cost(0);
  points->ChangePoint(price + 5.0f);
  const auto sword = M::Find(kSword);
  ASSERT_TRUE(sword);

  ASSERT_TRUE(m->Trade(*sword));
  EXPECT_EQ(saves, 1);
  // At the save the record already held everything the trade changed, and nothing had been reported yet.
  EXPECT_EQ(savedRecord.reincarnationAccessoryLevelDictionary.at(kSword), 1);
  EXPECT_EQ(savedRecord.reincarnationAccessoryGachaResultIdList, std::vector<int>{-1});
  // The snapshot counts events at the moment of the save, so 0 here and 1 on the next check prove
  // that the report follows the save.
  EXPECT_EQ(eventsAtSave, 0u);
  EXPECT_EQ(GachaEvents(), 1u);
  // Written as price + 5 - price instead of plain 5 so that the expected value goes through the
  // same rounding as the real one; the comparison is field by field.
  EXPECT_EQ(points->OwnPoint(), price + 5.0f - price);
  EXPECT_EQ(m->GachaCounter(), 1);
  ASSERT_EQ(m->UpgradeList().size(), 1u);
  EXPECT_EQ(m->UpgradeList()[0]->Level(), 1);
  // With one accessory owned, the button must already quote the next price.
  EXPECT_EQ(costText->text(), Cost(1).ToString());

  // A second tap on the same offer, or any owned accessory, changes nothing.
  const InfiniteFloat left = points->OwnPoint();
  EXPECT_FALSE(m->Trade(*sword));
  EXPECT_EQ(points->OwnPoint(), left);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(GachaEvents(), 1u);
  EXPECT_EQ(m->UpgradeList().size(), 1u);
}

TEST_F(AccessoryFixture, ATradeThePointsNoLongerPayChangesNothing) {
  M* m = Build();
  // Just beyond the half point of grace, so the trade itself has to check the price again,
  // whatever the button showed when it was tapped.
  points->ChangePoint(Cost(0) - 0.6f);
  EXPECT_FALSE(m->Trade(*M::Find(kSword)));
  EXPECT_FALSE(Record().reincarnationAccessoryLevelDictionary.Contains(kSword));
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(GachaEvents(), 0u);
}

TEST_F(AccessoryFixture, TheLastAccessoryUnlocksThePlanterOnceAndALaterSaleOnlyHidesItsEntry) {
  for (int id : {kAbacus, kFoxCharm, kLate}) Own(id);
  M* m = Build();
  EXPECT_FALSE(planterNode->activeSelf());
  EXPECT_EQ(Record().PlanterLevel(), 0);
  // Three are owned, so the fourth trade costs Cost(3); twice that leaves plenty.
  points->ChangePoint(Cost(3) * 2.0f);
  ASSERT_TRUE(m->Trade(*M::Find(kSword)));
  EXPECT_TRUE(planterNode->activeSelf());
  EXPECT_EQ(Record().PlanterLevel(), 1);
  EXPECT_EQ(savedRecord.PlanterLevel(), 1) << "the unlock is saved with the trade";
  EXPECT_TRUE(LocalCacheManager::Load<bool>(Const::GetPlanterTag, false));
  // A repeated check while everything is owned must not raise the level a second time.
  m->CheckPlanter();
  EXPECT_EQ(Record().PlanterLevel(), 1);

  EXPECT_GT(m->Sell(kSword), InfiniteFloat::Zero());  // the cost-down accessory makes it free
  // The entry follows what is owned now, so it hides with three of four, while the level reached
  // stays in the record.
  EXPECT_FALSE(planterNode->activeSelf());
  EXPECT_EQ(Record().PlanterLevel(), 1);
}

TEST_F(AccessoryFixture, ACompanionCharmReleasesItsCompanionOnlyFromTheNextRunAlsoAcrossARestart) {
  M* m = Build();
  points->ChangePoint(Cost(0));
  ASSERT_TRUE(m->Trade(*M::Find(kFoxCharm)));
  EXPECT_TRUE(released.empty());
  // The game restarts within the same run: still held back.
  m = Restart(m);
  EXPECT_TRUE(released.empty());
  // The charm itself is restored with its row; only its companion is held back.
  ASSERT_EQ(m->UpgradeList().size(), 1u);
  // After a reincarnation the run's list is cleared: the companion comes with the new run.
  Record().justReleasedCompanionReincarnationAccessoryList = {-1};
  m = Restart(m);
  // Exactly one entry also proves that the two earlier builds released nothing, since the list is
  // kept across restarts.
  EXPECT_EQ(released, std::vector<int>{1});
}

TEST_F(AccessoryFixture, SellingRefundsSavesThenChargesTheFeeUnlessTheCostDownIsOwnedOrTheGemsDoNotPay) {
  struct Case {
    const char* name;
    bool costDown;
    bool enoughGems;
    bool sold;
    bool charged;
  };
  // The wallet keeps its gems from case to case: each case tops it up to what it needs.
  const Case cases[] = {{"with too few gems", false, false, false, false},
                        {"with the cost-down accessory", true, false, true, false},
                        {"with the fee paid", false, true, true, true}};
  // The case that needs the fee in the wallet comes last, as gems are only ever added; the check
  // on gems against the fee below guards this.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::Reset();
    GameMoneyWalletManager::Reset();
    ResetCaches();
    saves = 0;
    Own(kSword, 5);
    if (c.costDown) Own(kAbacus);
    M* m = Build();
    const int fee = GameLogic::SellReincarnationAccessoryCost(
        GameLogic::SellReincarnationAccessory(kSword, 1.2f, 1, 5, m->GachaCounter()));
    ASSERT_GT(fee, 0);
    EXPECT_EQ(m->SellFee(kSword), c.costDown ? 0 : fee);
    // One gem short for a refusal, three over for a sale, so a charged wallet ends at the fee's
    // remainder and not at zero.
    const int wanted = c.enoughGems ? fee + 3 : fee - 1;
    if (wanted > GameMoneyWalletManager::OwnGameMoney()) {
      ASSERT_TRUE(GameMoneyWalletManager::Charge(wanted - GameMoneyWalletManager::OwnGameMoney()));
    }
    const int gems = GameMoneyWalletManager::OwnGameMoney();
    ASSERT_EQ(gems >= fee, c.enoughGems);
    const InfiniteFloat before = points->OwnPoint();
    const int counter = m->GachaCounter();

    const InfiniteFloat refund = m->Sell(kSword);
    EXPECT_EQ(refund > InfiniteFloat::Zero(), c.sold);
    EXPECT_EQ(Record().reincarnationAccessoryLevelDictionary.Contains(kSword), !c.sold);
    // Holds for both outcomes, because a refused sale returns zero and must leave the points
    // alone.
    EXPECT_EQ(points->OwnPoint(), before + refund);
    EXPECT_EQ(m->GachaCounter(), c.sold ? counter - 1 : counter);
    EXPECT_EQ(saves, c.sold ? 1 : 0);
    EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), c.charged ? gems - fee : gems);
    if (c.sold) {
      // The record was saved without the accessory before the gems were taken.
      EXPECT_FALSE(savedRecord.reincarnationAccessoryLevelDictionary.Contains(kSword));
      // The wallet was still full at the save, so the fee is taken only after the record without
      // the sword has been stored.
      EXPECT_EQ(gemsAtSave, gems);
    }
    platform::Destroy(&m->gameObject());
    Frames(1);
  }
}

TEST_F(AccessoryFixture, AnAccessoryThatCannotBeSoldStays) {
  Own(kFoxCharm);
  M* m = Build();
  // Zero is the answer for a refusal, here for two different reasons: the charm is marked as not
  // for sale, and the sword is not owned.
  EXPECT_EQ(m->Sell(kFoxCharm), InfiniteFloat::Zero());
  EXPECT_EQ(m->Sell(kSword), InfiniteFloat::Zero()) << "not owned";
  EXPECT_TRUE(Record().reincarnationAccessoryLevelDictionary.Contains(kFoxCharm));
  EXPECT_EQ(saves, 0);
}

TEST_F(AccessoryFixture, OwnedRowsComeBackAtTheirLevelsWithTheSamePriceAndTheirEffect) {
  Own(kSword, 3);
  M* m = Build();
  ASSERT_EQ(m->UpgradeList().size(), 1u);
  EXPECT_EQ(m->UpgradeList()[0]->Level(), 3);
  // The price depends on how many are owned and not on their levels: one sword at level 3 gives
  // Cost(1).
  EXPECT_EQ(m->GachaCost(), Cost(1));
  // Only the start of the text is fixed, the count 1; what follows it is left open.
  EXPECT_EQ(ownCountText->text().find("1"), 0u);
  // Sword: all power 1.5 + 0.5 × 2, times the own-count bonus.
  const float expected = 2.5f * GameLogic::OwnReincarnationAccessoryBonus(1).ToFloat();
  EXPECT_NEAR(GameLogic::PlayerAttackMagnification().ToFloat(), expected, 1e-4f);
}

}  // namespace
}  // namespace qv::testing
