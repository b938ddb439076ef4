// The gem shop's rows: built when the store is ready, each click buys once (also after the rows were built again
// by a purchase), the shop takes no clicks while a purchase runs and the special pack's offer goes once bought.
#include <gtest/gtest.h>

#include "platform/ui/UiButton.h"
#include "services/purchase/PurchaserFixture.h"
#include "services/purchase/ShopManager.h"

using namespace qv;
using namespace qv::platform;
using PT = qv::ProductType;

namespace {

class ShopManagerTest : public PurchaserFixture {
 protected:
  // The shop's fields are filled straight after AddComponent, before any frame runs, so its
  // start-up finds the rows in place. Index 0 is Gem1 and index 1 the special pack; the tests rely
  // on that order.
  ShopManager* OpenShop() {
    auto* object = GameObject::Create("Shop");
    auto* shop = object->AddComponent<ShopManager>();
    shop->canvasGroupArray.emplace_back(object->AddComponent<CanvasGroup>());
    for (PT type : {PT::Gem1, PT::SpecialPack}) {
      auto* row = GameObject::Create("Row");
      auto* button = row->AddComponent<Button>();
      auto* price = GameObject::Create("Price")->AddComponent<Text>();
      auto* own = GameObject::Create("Own")->AddComponent<Text>();
      shop->productUISets.push_back({type, Ref<Button>(button), Ref<Text>(price), Ref<Text>(own)});
      if (type == PT::SpecialPack) shop->specialPackArray.push_back(row);
    }
    // No SetUpStore() is needed here: the shop starts the set-up itself and these frames let it
    // finish and build the rows.
    Frames(6);
    return shop;
  }
};

}  // namespace

TEST_F(ShopManagerTest, EachClickBuysOnceAlsoAfterThePurchaseRebuiltTheRows) {
  ShopManager* shop = OpenShop();
  ASSERT_TRUE(purchaser->IsInitialized()) << "the shop sets the store up";
  ProductUISet& gem1 = shop->productUISets[0];
  EXPECT_EQ(gem1.priceText->text(), "¥120");
  EXPECT_FALSE(shop->productUISets[1].ownCountText->gameObject().activeSelf()) << "no owned count on the pack";
  // The second round is the real check. If rebuilding the rows left the old click handler in
  // place, the second press would buy twice and give 300 gems and 3 charges instead of 200 and 2.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    gem1.button->Press();
    // Checked before any frame runs: the shop must be locked within the click itself, or a quick
    // second click could get through.
    EXPECT_TRUE(shop->IsPurchasing());
    Frames(10);
    EXPECT_EQ(PaidGems(), 100 * round);
    EXPECT_EQ(LoggedCharges(), round) << "one purchase per click";
    EXPECT_FALSE(shop->IsPurchasing());
  }
  shop->productUISets[1].button->Press();
  Frames(10);
  EXPECT_FALSE(shop->specialPackArray[0]->activeSelf()) << "the offer goes once bought";
}

TEST_F(ShopManagerTest, AFailedPurchaseMakesTheShopInteractableAgain) {
  ShopManager* shop = OpenShop();
  // The scripted answer is queued before the press and used up by the purchase it starts.
  store->Script().Push("Purchase", ScriptedAnswer::Refusal("UserCancelled"));
  shop->productUISets[0].button->Press();
  EXPECT_TRUE(shop->IsPurchasing());
  Frames(6);
  // A refusal has to release the lock just as a success does, otherwise the shop would stay closed
  // to clicks.
  EXPECT_FALSE(shop->IsPurchasing());
  EXPECT_EQ(PaidGems(), 0);
}
