/*
 * Checks the details dialog of an accessory: its status line, when its sell buttons are on, and
 * what a sale or a refused sale shows. The status line is tested through a static function with no
 * engine; the other tests build the real manager first and then open the dialog beside it. The
 * dialog learns its accessory and level from two entries in the local cache, so Open writes those
 * before the dialog starts. Expected fees and refunds come from the same rule functions the game
 * uses, not from fixed numbers.
 */
#include <gtest/gtest.h>

#include "core/device/BackButtonManager.h"
#include "growth/accessory/AccessoryFixture.h"
#include "growth/accessory/ReincarnationAccessoryDetailsDialogManager.h"
#include "platform/io/Format.h"
#include "presentation/localization/PowerUpCategoryExtension.h"
#include "presentation/localization/StatusText.h"
#include "rules/ReincarnationFormulas.h"

namespace qv::testing {
namespace {

using M = ReincarnationAccessoryManager;
using D = ReincarnationAccessoryDetailsDialogManager;

// Adds the dialog and its widgets to the accessory world. The widget pointers refer to the dialog
// opened last.
class DetailsFixture : public AccessoryFixture {
 protected:
  // The dialog of an accessory at a level, with one layout's parts, created and past its first frame.
  D* Open(int id, int level) {
    // Created on the first Open and reused after that, so a test that opens several dialogs still
    // has a single back-button manager.
    if (!backKey) backKey = platform::GameObject::Create("BackButtonManager")->AddComponent<BackButtonManager>();
    LocalCacheManager::Save(D::ReincarnationAccessoryDataTag, M::Find(id));
    LocalCacheManager::Save(D::ReincarnationAccessoryLevelTag, level);
    auto* object = platform::GameObject::Create("ReincarnationAccessoryDetailsDialogManager");
    object->SetActive(false);
    auto* dialog = object->AddComponent<D>();
    status = MakeText("Status");
    sellResult = MakeText("SellResult");
    sellCost = MakeText("SellCost");
    returned = MakeText("Returned");
    sell = MakeButton("SellButton", &object->transform());
    otherSell = MakeButton("OtherSellButton", &object->transform());
    dialog->statusTextArray.emplace_back(status);
    dialog->sellResultTextArray.emplace_back(sellResult);
    dialog->sellCostTextArray.emplace_back(sellCost);
    dialog->getReincarnationPointTextArray.emplace_back(returned);
    dialog->sellButtonArray.emplace_back(sell);
    // Two sell buttons stand for two screen layouts, while the other parts have one each; the
    // tests expect both buttons to change together.
    dialog->sellButtonArray.emplace_back(otherSell);
    object->SetActive(true);
    Frames(1);
    return dialog;
  }
  // Works out the fee in two steps, first the refund for this level and owned count, then the gem
  // price of that refund. It knows nothing of the cost-down accessory, so callers use 0 themselves
  // when that is owned.
  static int FeeOf(int id, int level, int owned) {
    const auto data = M::Find(id);
    return GameLogic::SellReincarnationAccessoryCost(
        GameLogic::SellReincarnationAccessory(id, data->lvUpRate, data->lvMagnification, level, owned));
  }
  // Only ever adds gems: a wallet already holding more than wanted is left as it is. A failed
  // ASSERT here leaves this helper, not the calling test.
  void TopUpGems(int wanted) {
    if (wanted > GameMoneyWalletManager::OwnGameMoney()) {
      ASSERT_TRUE(GameMoneyWalletManager::Charge(wanted - GameMoneyWalletManager::OwnGameMoney()));
    }
  }

  BackButtonManager* backKey = nullptr;
  platform::Text* status = nullptr;
  platform::Text* sellResult = nullptr;
  platform::Text* sellCost = nullptr;
  platform::Text* returned = nullptr;
  platform::Button* sell = nullptr;
  platform::Button* otherSell = nullptr;
};

TEST(ReincarnationAccessoryDetails, TheStatusLineShowsTheNextLevelBelowTheLimitOrWithoutOne) {
  // The first pattern takes name and value twice, for this level and the next; the second takes
  // them once, when there is no next level to show.
  const D::StatusFormats formats{"{0}:{1}>{2}:{3}", "{0}={1}"};
  ReincarnationAccessoryData power;
  power.powerUpCategory = static_cast<int>(PowerUpCategory::AllPower);
  power.defaultMagnification = 1.5f;
  power.magnification = 0.5f;
  ReincarnationAccessoryData release = power;
  release.powerUpCategory = static_cast<int>(PowerUpCategory::ReleaseCompanion1);
  // The release case below only means something if this category really maps to the release status
  // type, so the test stops here if it does not.
  ASSERT_EQ(GameLogic::ToStatusType(PowerUpCategory::ReleaseCompanion1), StatusType::Release);
  const auto value = [](const ReincarnationAccessoryData& d, int at) {
    return GameLogic::ToStatusString(M::StatusAt(d, at), static_cast<PowerUpCategory>(d.powerUpCategory), true);
  };
  const std::string name = PowerUpCategoryExtension::ToStatusName(PowerUpCategory::AllPower);
  const std::string releaseName = PowerUpCategoryExtension::ToStatusName(PowerUpCategory::ReleaseCompanion1);
  struct Case {
    const char* name;
    const ReincarnationAccessoryData* data;
    int limit;
    int level;
    std::string expected;
  };
  // With a limit of 5, level 4 previews level 5, while level 5 shows itself alone. Limits of -1
  // and 0 both mean unlimited, so level 90 still previews 91. A release prints its name with
  // nothing after the equals sign.
  const Case cases[] = {
      {"below the limit", &power, 5, 4, platform::Format("{0}:{1}>{0}:{2}", name, value(power, 4), value(power, 5))},
      {"at the limit", &power, 5, 5, platform::Format("{0}={1}", name, value(power, 5))},
      {"a release at its limit: no value", &release, 1, 1, releaseName + "="},
      {"a limit of -1 is none", &power, -1, 90,
       platform::Format("{0}:{1}>{0}:{2}", name, value(power, 90), value(power, 91))},
      {"a limit of 0 is none", &power, 0, 3,
       platform::Format("{0}:{1}>{0}:{2}", name, value(power, 3), value(power, 4))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Works on a copy because the cases share the same two rows and each sets its own limit.
    ReincarnationAccessoryData data = *c.data;
    data.levelLimit = c.limit;
    EXPECT_EQ(D::StatusLine(data, c.level, formats), c.expected);
  }
}

TEST_F(DetailsFixture, TheSellButtonIsOnWhenTheGemsPayTheFeeOrTheCostDownIsOwned) {
  struct Case {
    const char* name;
    int id;
    bool costDown;
    int gemsOverFee;  // the gems owned, against the fee
    bool interactable;
  };
  // The wallet keeps its gems from case to case: the cases only top it up.
  const Case cases[] = {{"the cost-down with no gems", kSword, true, 0, true},
                        {"gems = fee - 1", kSword, false, -1, false},
                        {"gems = fee", kSword, false, 0, true},
                        {"an accessory that cannot be sold", kFoxCharm, false, 100, false}};
  // The order of the cases matters: TopUpGems cannot lower the wallet, and the check on the exact
  // gem count below would stop the test if an earlier case had left more than a later one wants.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameDataManager::Reset();
    GameMoneyWalletManager::Reset();
    ResetCaches();
    Own(kSword, 5);
    Own(kFoxCharm);
    if (c.costDown) Own(kAbacus);
    M* m = Build();
    const int owned = Record().ReincarnationAccessoryCount();
    // The preview counts what is owned; the sale counts its draws: both are the same.
    ASSERT_EQ(m->GachaCounter(), owned);
    // Level 5 is used for the charm too, although the record holds it at level 1. The dialog is
    // opened with 5 as well, so both sides compute from the same level.
    const int fee = c.costDown ? 0 : FeeOf(c.id, 5, owned);
    if (!c.costDown) TopUpGems(fee + c.gemsOverFee);
    ASSERT_EQ(GameMoneyWalletManager::OwnGameMoney(), c.costDown ? 0 : fee + c.gemsOverFee);
    // SellFee is given only an id, so it is compared just for the sword, whose recorded level is
    // the 5 used for the expected fee.
    if (c.id == kSword) {
      EXPECT_EQ(m->SellFee(kSword), fee);
    }
    D* dialog = Open(c.id, 5);
    EXPECT_EQ(sell->interactable(), c.interactable);
    EXPECT_EQ(otherSell->interactable(), c.interactable);
    EXPECT_EQ(sellCost->text(), std::to_string(fee));
    const std::string refundText = GameLogic::LocalizeInt(M::SellRefund(*M::Find(c.id), 5, owned));
    if (c.id == kFoxCharm) {
      EXPECT_NE(sellResult->text(), refundText) << "no sale result for an unsellable accessory";
    } else {
      EXPECT_EQ(sellResult->text(), refundText);
    }
    // Both objects go and a frame passes, so the next case does not meet this case's manager or
    // dialog.
    platform::Destroy(&dialog->gameObject());
    platform::Destroy(&m->gameObject());
    Frames(1);
  }
}

TEST_F(DetailsFixture, ADoubleTapOrTheOtherLayoutsButtonSellsOnce) {
  Own(kSword, 5);
  Own(kLate, 3);
  M* m = Build();
  TopUpGems(1000);
  D* dialog = Open(kSword, 5);
  ASSERT_TRUE(sell->interactable());
  // Gems, points and refund are taken before the sale, since the sale changes the first two and
  // lowers the owned count of 2 that the refund depends on.
  const int gems = GameMoneyWalletManager::OwnGameMoney();
  const InfiniteFloat before = points->OwnPoint();
  const InfiniteFloat refund = M::SellRefund(*M::Find(kSword), 5, 2);

  dialog->Sell();
  EXPECT_TRUE(dialog->HasSold());
  EXPECT_FALSE(sell->interactable());
  EXPECT_FALSE(otherSell->interactable());
  EXPECT_EQ(returned->text(), GameLogic::LocalizeInt(refund));
  dialog->Sell();  // a second tap, the other layout's button
  // Goes through the second button's click event instead of calling Sell, so that the button's own
  // wiring is covered as well.
  otherSell->onClick().Invoke();
  Frames(1);
  // One refund and one fee: a second sale would show here as doubled amounts, in the counter,
  // which goes from 2 to 1, and in the save count.
  EXPECT_EQ(points->OwnPoint().ToString(), (before + refund).ToString());
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), gems - FeeOf(kSword, 5, 2));
  EXPECT_FALSE(Record().reincarnationAccessoryLevelDictionary.Contains(kSword));
  EXPECT_TRUE(Record().reincarnationAccessoryLevelDictionary.Contains(kLate));
  EXPECT_EQ(m->GachaCounter(), 1);
  EXPECT_EQ(saves, 1);
}

TEST_F(DetailsFixture, ARefusedSaleShowsNoReturnedPoints) {
  Own(kSword, 5);
  M* m = Build();
  TopUpGems(1000);
  D* dialog = Open(kSword, 5);
  // Another way sold it first: the manager refuses, the dialog shows nothing returned.
  ASSERT_GT(m->Sell(kSword), InfiniteFloat::Zero());
  // The sword has already left the record, so this sale is refused. The returned text must stay
  // empty rather than show the refund the dialog could have worked out, and the button still goes
  // off.
  dialog->Sell();
  EXPECT_EQ(returned->text(), "");
  EXPECT_FALSE(sell->interactable());
}

}  // namespace
}  // namespace qv::testing
