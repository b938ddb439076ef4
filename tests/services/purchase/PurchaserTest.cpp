// Purchases from the store to the wallet: each credited once, with its receipt checked by the backend, confirmed
// to the store only after the gems (and the pack) are saved; a refused or failed one credits nothing and stays
// unconfirmed, and a restart finishes what a crash left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "presentation/localization/LanguageManager.h"
#include "rules/BonusFormulas.h"
#include "services/purchase/PurchaserFixture.h"

using namespace qv;
using namespace qv::platform;
using W = GameMoneyWalletManager;
using PT = qv::ProductType;

namespace {

class PurchaserTest : public PurchaserFixture {
 protected:
  // The one purchase the store delivered (the pack is held at the receipt check to take it).
  Product Delivered(PT type) {
    purchaser->SetReceiptCheck([this](std::string receipt, std::function<void(bool)>) { held.push_back(receipt); });
    Buy(type);
    purchaser->SetReceiptCheck({});
    const auto pending = purchaser->GetPendingProducts();
    EXPECT_TRUE(pending && pending->size() == 1);
    return pending ? pending->back() : Product{};
  }
  std::vector<std::string> held;
};

}  // namespace

TEST_F(PurchaserTest, Gem3OutsideTheMainSceneIsCreditedOnceWithItsPriceAndConfirmed) {
  SetUpStore();
  Buy(PT::Gem3);
  EXPECT_EQ(PaidGems(), 1200);
  ASSERT_EQ(LoggedCharges(), 1);
  const WalletLog& log = W::WalletLogPool().back();
  EXPECT_EQ(log.price, 1220);
  EXPECT_FALSE(log.transactionId.empty());
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
  EXPECT_EQ(ServerWallet(), (BackendWallet{1200, 0}));
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0].second, 0) << "the count before the purchase";
  EXPECT_TRUE(failures.empty());
  EXPECT_FALSE(purchaser->GetPendingProducts());
  // A new run reads the same wallet.
  Relaunch();
  EXPECT_EQ(PaidGems(), 1200);
}

TEST_F(PurchaserTest, Gem3InTheMainSceneGoesThroughItsGemCounter) {
  std::vector<int> charged;
  Purchaser::mainScene().present = [] { return true; };
  Purchaser::mainScene().charge = [&](int count, double price, std::string_view id) {
    charged.push_back(count);
    W::Charge(count, price, id);
  };
  SetUpStore();
  W::Charge(30);
  Buy(PT::Gem3);
  EXPECT_EQ(charged, std::vector<int>{1200});
  EXPECT_EQ(W::OwnGameMoney(), 1230);
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(successes[0].second, 30);
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

// The special pack, in and outside the main scene, from no auto-tap time left and from 120 seconds left.
TEST_F(PurchaserTest, TheSpecialPackGivesGemsAutoTapPointsAndItsFlagAndIsSaved) {
  for (bool mainScene : {false, true}) {
    for (float left : {-1.0f, 120.0f}) {
      SCOPED_TRACE(std::string(mainScene ? "main scene " : "outside ") + std::to_string(left));
      Relaunch();
      int applied = 0, saved = 0;
      if (mainScene) {
        Purchaser::mainScene().present = [] { return true; };
        Purchaser::mainScene().charge = [](int count, double price, std::string_view id) {
          W::Charge(count, price, id);
        };
        Purchaser::mainScene().applySpecialPack = [&] { ++applied; };
        Purchaser::mainScene().save = [&] {
          ++saved;
          GameDataManager::SaveGameData();
        };
      } else {
        Purchaser::mainScene() = {};
      }
      GameData& data = GameDataManager::GameData();
      data.remainingTimeSpecialItemAutoTap = left;
      data.isPurchasedSpecialPack = false;
      const InfiniteFloat points = data.point;
      const int paid = PaidGems();
      SetUpStore();
      Buy(PT::SpecialPack);
      EXPECT_EQ(PaidGems(), paid + 480);
      EXPECT_TRUE(store->UnconfirmedTransactions().empty());
      const GameData stored = GameDataManager::LoadGameData();
      EXPECT_TRUE(stored.isPurchasedSpecialPack);
      if (mainScene) {
        EXPECT_EQ(applied, 1);
        EXPECT_EQ(saved, 1);
      } else {
        EXPECT_FLOAT_EQ(stored.remainingTimeSpecialItemAutoTap, left <= 0 ? 3600 : left + 3600);
        EXPECT_TRUE(stored.point.Equals(points + GameLogic::SpecialItemImmediatelyEarnPoints(data.stageCount)));
      }
    }
  }
}

// Receipts the backend does not take: nothing credited, the purchase stays unconfirmed, words 30007 and 30008.
TEST_F(PurchaserTest, ARefusedReceiptCreditsNothingAndStaysUnconfirmed) {
  SetUpStore();
  const Product product = Delivered(PT::Gem1);
  auto edited = [&](const char* field, const std::string& value) {
    Product changed = product;
    nlohmann::json json = nlohmann::json::parse(product.receipt);
    json[field] = value;
    changed.receipt = json.dump();
    return changed;
  };
  // Another account records the receipt first.
  BackendAccount other = *[&] {
    std::optional<BackendAccount> made;
    backend->CreateAccount("mibo", [&](const BackendAnswer<BackendAccount>& a) { made = a.value; });
    Frames(2);
    return made;
  }();
  std::optional<std::string> token;
  backend->Authenticate("mibo", "k", other.userId, other.password,
                        [&](const BackendAnswer<std::string>& a) { token = a.value; });
  Frames(2);
  std::optional<BackendSession> session;
  backend->Login(other.userId, "k", *token, [&](const BackendAnswer<BackendSession>& a) { session = a.value; });
  Frames(2);

  const struct {
    const char* what;
    std::function<Product()> make;
  } cases[] = {
      {"forged signature", [&] { return edited("Signature", std::string(64, '0')); }},
      {"altered product", [&] { return edited("ProductID", "mibo_gem_5"); }},
      {"unreachable",
       [&] {
         Reachability::Set(NetworkReachability::NotReachable);
         return product;
       }},
      {"another account's",
       [&] {
         Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
         bool done = false;
         backend->VerifyReceipt(*session, Gs2RequestManager::MONEY_NAME, Gs2RequestManager::MONEY_SLOT, product.receipt,
                                [&](const BackendAnswer<BackendWallet>&) { done = true; });
         Frames(2);
         EXPECT_TRUE(done);
         return product;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    failures.clear();
    const Product delivered = c.make();
    EXPECT_EQ(purchaser->ProcessPurchase(delivered), PurchaseProcessingResult::Pending);
    Frames(8);
    EXPECT_EQ(failures, std::vector<std::string>{Words(30007, 30008)});
    EXPECT_EQ(PaidGems(), 0);
    EXPECT_EQ(LoggedCharges(), 0);
    EXPECT_EQ(store->UnconfirmedTransactions(), std::vector<std::string>{product.transactionId});
  }
  EXPECT_TRUE(successes.empty());
  EXPECT_FALSE(ServerWallet());
}

// The same receipt delivered again (a repeat of the store, or a restart after the credit): credited once; a
// Conflict of the backend credits only when the local log lacks the transaction.
TEST_F(PurchaserTest, ARepeatedReceiptIsCreditedOnceAndAConflictOnlyWhenTheLogLacksIt) {
  SetUpStore();
  const Product product = Delivered(PT::Gem2);
  // The backend records it (as if the answer was lost): its Conflict then credits, the log lacking it.
  account->StoreReceiptCheck(product.receipt, [&](bool valid) { EXPECT_TRUE(valid); });
  Frames(4);
  EXPECT_EQ(ServerWallet(), (BackendWallet{540, 0}));
  purchaser->ProcessPurchase(product);
  Frames(6);
  EXPECT_EQ(PaidGems(), 540);
  EXPECT_EQ(successes.size(), 1u);
  // Delivered again: Conflict, the log has it: confirmed only.
  purchaser->ProcessPurchase(product);
  Frames(6);
  EXPECT_EQ(PaidGems(), 540);
  EXPECT_EQ(LoggedCharges(), 1);
  EXPECT_EQ(successes.size(), 1u) << "a re-confirm tells the player nothing";
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
  EXPECT_EQ(ServerWallet(), (BackendWallet{540, 0}));
}

// The run ends between the store's answer and the credit (the receipt check held): the next launch's set-up
// delivers it again and credits it once.
TEST_F(PurchaserTest, APurchaseCutOffByACrashIsCreditedOnceAtTheNextLaunch) {
  SetUpStore();
  Delivered(PT::Gem4);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(PaidGems(), 0);
  Relaunch();
  SetUpStore();
  Frames(8);
  EXPECT_EQ(PaidGems(), 4800);
  EXPECT_EQ(LoggedCharges(), 1);
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
  EXPECT_EQ(ServerWallet(), (BackendWallet{4800, 0}));
}

TEST_F(PurchaserTest, ACreditedButUnconfirmedPurchaseIsOnlyConfirmedAtTheNextLaunch) {
  SetUpStore();
  const Product product = Delivered(PT::Gem1);
  W::Charge(100, product.localizedPrice, product.transactionId);  // credited; the run ends before the confirm
  Relaunch();
  SetUpStore();
  Frames(8);
  EXPECT_EQ(PaidGems(), 100);
  EXPECT_EQ(LoggedCharges(), 1);
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
  EXPECT_TRUE(successes.empty());
}

TEST_F(PurchaserTest, ASpecialPackWithItsGemsLoggedButItsFlagUnsavedGetsItsEffectNotItsGems) {
  SetUpStore();
  const Product product = Delivered(PT::SpecialPack);
  W::Charge(480, product.localizedPrice, product.transactionId);
  Relaunch();
  GameDataManager::GameData().remainingTimeSpecialItemAutoTap = -1;
  SetUpStore();
  Frames(8);
  EXPECT_EQ(PaidGems(), 480);
  const GameData stored = GameDataManager::LoadGameData();
  EXPECT_TRUE(stored.isPurchasedSpecialPack);
  EXPECT_FLOAT_EQ(stored.remainingTimeSpecialItemAutoTap, 3600);
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

// Every store failure reason: the words of its message, one frame later; nothing credited.
TEST_F(PurchaserTest, EachStoreFailureReasonShowsItsWords) {
  SetUpStore();
  const struct {
    const char* reason;
    int title, text;
  } reasons[] = {
      {"PurchasingUnavailable", 30007, 30011}, {"ExistingPurchasePending", 30007, 30012},
      {"ProductUnavailable", 30007, 30013},    {"UserCancelled", 30009, 30010},
      {"PaymentDeclined", 30007, 30014},       {"SignatureInvalid", 30007, 30015},
      {"DuplicateTransaction", 30007, 30015},  {"Unknown", 30007, 30015},
  };
  for (const auto& r : reasons) {
    SCOPED_TRACE(r.reason);
    failures.clear();
    store->Script().Push("Purchase", ScriptedAnswer::Refusal(r.reason));
    Buy(PT::Gem1);
    EXPECT_EQ(failures, std::vector<std::string>{Words(r.title, r.text)});
  }
  EXPECT_EQ(PaidGems(), 0);
}

TEST_F(PurchaserTest, AnUnknownProductFailsAndStaysUnconfirmed) {
  SetUpStore();
  Product product = Delivered(PT::Gem1);
  product.id = "Gem9";
  purchaser->ProcessPurchase(product);
  Frames(4);
  EXPECT_EQ(failures, std::vector<std::string>{Words(30007, 30013)});
  EXPECT_EQ(PaidGems(), 0);
  EXPECT_EQ(store->UnconfirmedTransactions(), std::vector<std::string>{product.transactionId});
}

TEST_F(PurchaserTest, ASetUpPast20SecondsShowsOneMessageAndALateSuccessStillCounts) {
  store->Script().Push("Initialize", ScriptedAnswer::Later(60 * 25));
  purchaser->InitializePurchasing();
  EXPECT_TRUE(purchaser->IsInitializing());
  Frames(60 * 21);
  EXPECT_EQ(setUpFailures, std::vector<std::string>{"|30002"});
  EXPECT_FALSE(purchaser->IsInitializing());
  Frames(60 * 5);
  EXPECT_TRUE(purchaser->IsInitialized());
  EXPECT_EQ(setUpFailures.size(), 1u);
}

TEST_F(PurchaserTest, BuyingBeforeTheSetUpDoesNothing) {
  purchaser->BuyProduct(PT::Gem1);
  Frames(6);
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(successes.empty());
  EXPECT_TRUE(store->UnconfirmedTransactions().empty());
}

// The thanks name the product in the player's language from the word sheets, not by the store's own title.
TEST_F(PurchaserTest, TheThanksNameTheProductInThePlayersLanguage) {
  const struct {
    LanguageDataType language;
    PT type;
    const char* expected;
  } cases[] = {
      {LanguageDataType::Japan, PT::Gem3, "ありがとうございます！|ジェム1200個を購入しました。"},
      {LanguageDataType::English, PT::Gem5, "Thank you!|You bought 10000 Gems."},
      {LanguageDataType::ChinaTw, PT::SpecialPack, "感謝您的購買！|已購買特別禮包。"},
  };
  SetUpStore();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    LanguageManager::SetRunLanguage(c.language);
    auto* language = GameObject::Create("Language")->AddComponent<LanguageManager>();
    successes.clear();
    Buy(c.type);
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0].first, c.expected);
    Destroy(&language->gameObject());
    Frames(1);
  }
  LanguageManager::SetRunLanguage(std::nullopt);
}
