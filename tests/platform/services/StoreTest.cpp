/*
 * Runs a LocalStore against a listener that records what it is told, with Pump called by hand in
 * place of the app's frames. InitiatePurchase only files a request; a later Pump answers it
 * through the listener, whose return value decides whether the transaction stays unconfirmed. What
 * the game wants to sell (Catalogue) and what the store knows (SetCatalogueEntry) are set apart
 * from each other, and the tests rely on the two not matching fully.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/services/ServiceFixture.h"
#include "platform/services/Store.h"

using namespace qv::platform;

namespace {

// Events holds one line per callback in the order of arrival, so a test can compare the last one
// as text. Purchases holds copies, which lets a receipt be read after the callback has returned.
class RecordingListener : public StoreListener {
 public:
  void OnInitialized() override { events.push_back("initialized"); }
  void OnInitializeFailed(InitializationFailureReason) override { events.push_back("init failed"); }
  PurchaseProcessingResult ProcessPurchase(const Product& purchase) override {
    events.push_back("purchase " + purchase.id);
    purchases.push_back(purchase);
    return answer;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    events.push_back("failed " + product.id + " " + ToString(reason));
  }
  // Returned for every delivery, so it must be set before the Pump that delivers. Complete
  // confirms the purchase at once; Pending leaves it among the unconfirmed.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  std::vector<std::string> events;
  std::vector<Product> purchases;
};

// Three definitions give two products: SetUp makes entries for gem_1 and gem_2 but none for
// "nothing". Gem1 also has an Apple id, yet the tests expect the GooglePlay one.
std::vector<ProductDefinition> Catalogue() {
  return {{"Gem1", ProductType::Consumable, {{"GooglePlay", "gem_1"}, {"AppleAppStore", "apple.gem1"}}},
          {"Gem2", ProductType::Consumable, {{"GooglePlay", "gem_2"}}},
          {"NotSold", ProductType::Consumable, {{"GooglePlay", "nothing"}}}};
}

class LocalStoreTest : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    store.SetCatalogueEntry("gem_1", {"¥120", 120, "JPY", "100 Gems", "", true});
    store.SetCatalogueEntry("gem_2", {"¥610", 610, "JPY", "540 Gems", "", true});
  }
  void SetUpStore() {
    store.Initialize(listener, Catalogue());
    store.Pump();
    store.Pump();  // re-deliveries follow the set-up by one frame
  }
  LocalStore store;
  RecordingListener listener;
};

}  // namespace

TEST_F(LocalStoreTest, SetsUpWithItsCatalogueAndDeliversAPurchaseWithAReceiptItsServerKnows) {
  SetUpStore();
  ASSERT_TRUE(store.IsInitialized());
  ASSERT_EQ(store.Products().size(), 2u);  // the product the store does not sell is left out
  const auto gem1 = store.FindProduct("Gem1");
  ASSERT_TRUE(gem1);
  EXPECT_EQ(gem1->storeSpecificId, "gem_1");
  EXPECT_EQ(gem1->localizedPriceString, "¥120");
  EXPECT_EQ(gem1->localizedTitle, "100 Gems");

  store.InitiatePurchase("Gem1");
  EXPECT_TRUE(listener.purchases.empty());  // answered on a later frame
  store.Pump();
  ASSERT_EQ(listener.purchases.size(), 1u);
  const Product& bought = listener.purchases[0];
  EXPECT_FALSE(bought.transactionId.empty());
  const auto verified = LocalStore::VerifyReceipt(bought.receipt);
  ASSERT_TRUE(verified);
  EXPECT_EQ(verified->storeProductId, "gem_1");
  EXPECT_EQ(verified->transactionId, bought.transactionId);
  EXPECT_TRUE(store.UnconfirmedTransactions().empty());  // answered Complete: confirmed

  // Only the payload is changed and the other fields stay as issued, so verification must tie the
  // payload to the rest. Text that is not JSON must give an empty result, not an exception.
  auto forged = nlohmann::json::parse(bought.receipt);
  forged["Payload"] = "0000";
  EXPECT_FALSE(LocalStore::VerifyReceipt(forged.dump()));
  EXPECT_FALSE(LocalStore::VerifyReceipt("not json"));
}

TEST_F(LocalStoreTest, AnUnconfirmedPurchaseIsDeliveredAgainAfterARestartUntilConfirmed) {
  listener.answer = PurchaseProcessingResult::Pending;
  SetUpStore();
  store.InitiatePurchase("Gem2");
  store.Pump();
  ASSERT_EQ(store.UnconfirmedTransactions().size(), 1u);
  store.InitiatePurchase("Gem2");
  store.Pump();
  EXPECT_EQ(listener.events.back(), "failed Gem2 ExistingPurchasePending");

  LocalStore again;  // a new run of the app, same data folder
  again.SetCatalogueEntry("gem_2", {"¥610", 610, "JPY", "540 Gems", "", true});
  // Its answer is left at Complete, so the one redelivery also confirms the purchase and the
  // unconfirmed list ends empty.
  RecordingListener second;
  again.Initialize(second, Catalogue());
  again.Pump();
  again.Pump();
  ASSERT_EQ(second.purchases.size(), 1u);
  EXPECT_EQ(second.purchases[0].transactionId, listener.purchases[0].transactionId);
  EXPECT_TRUE(again.UnconfirmedTransactions().empty());
}

TEST_F(LocalStoreTest, ScriptedRefusalsAndAStoreNotSetUpAnswerWithAFailureReason) {
  store.InitiatePurchase("Gem1");
  store.Pump();
  EXPECT_EQ(listener.events, std::vector<std::string>{});  // no listener before the set-up
  SetUpStore();
  store.Script().Push("Purchase", ScriptedAnswer::Refusal("UserCancelled"));
  store.InitiatePurchase("Gem1");
  store.Pump();
  EXPECT_EQ(listener.events.back(), "failed Gem1 UserCancelled");
  store.InitiatePurchase("Unknown");
  store.Pump();
  EXPECT_EQ(listener.events.back(), "failed Unknown ProductUnavailable");
  // This state is shared and not part of the store, so it is changed last, after the steps that
  // expect other reasons.
  Reachability::Set(NetworkReachability::NotReachable);
  store.InitiatePurchase("Gem1");
  store.Pump();
  EXPECT_EQ(listener.events.back(), "failed Gem1 PurchasingUnavailable");
}
