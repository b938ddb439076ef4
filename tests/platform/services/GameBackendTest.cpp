#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/io/FileIO.h"
#include "platform/services/GameBackend.h"
#include "platform/services/ServiceFixture.h"
#include "platform/services/Store.h"

using namespace qv::platform;

namespace {

class LocalGameBackendTest : public ServiceFixture {
 protected:
  template <class T>
  BackendAnswer<T> Wait(std::function<void(GameBackend::Callback<T>)> call) {
    std::optional<BackendAnswer<T>> answer;
    call([&](const BackendAnswer<T>& a) { answer = a; });
    for (int i = 0; i < 5 && !answer; ++i) backend.Pump();
    EXPECT_TRUE(answer) << "no answer";
    return answer.value_or(BackendAnswer<T>{});
  }
  BackendSession LogIn(BackendAccount& account) {
    account = *Wait<BackendAccount>([&](auto cb) { backend.CreateAccount("mibo", cb); }).value;
    auto token =
        Wait<std::string>([&](auto cb) { backend.Authenticate("mibo", "key", account.userId, account.password, cb); });
    return *Wait<BackendSession>([&](auto cb) { backend.Login(account.userId, "key", *token.value, cb); }).value;
  }
  LocalGameBackend backend;
};

// The receipt of one purchase of `productId` from a store selling `products` (left unconfirmed).
std::string BoughtReceipt(LocalStore& store, std::vector<ProductDefinition> products, std::string_view productId) {
  struct Listener : StoreListener {
    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason) override {}
    PurchaseProcessingResult ProcessPurchase(const Product& p) override {
      receipt = p.receipt;
      return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason) override {}
    std::string receipt;
  } listener;
  store.Initialize(listener, std::move(products));
  store.Pump();
  store.InitiatePurchase(productId);
  store.Pump();
  store.Restart();  // the listener goes with this call
  return listener.receipt;
}

}  // namespace

TEST_F(LocalGameBackendTest, AccountsLogInOnlyWithTheirPasswordAndTokensServeOnce) {
  BackendAccount account;
  const BackendSession session = LogIn(account);
  EXPECT_EQ(session.userId, account.userId);
  EXPECT_FALSE(session.accessToken.empty());

  auto wrong = Wait<std::string>([&](auto cb) { backend.Authenticate("mibo", "key", account.userId, "guess", cb); });
  EXPECT_EQ(wrong.error.kind, BackendErrorKind::Unauthorized);
  auto token =
      Wait<std::string>([&](auto cb) { backend.Authenticate("mibo", "key", account.userId, account.password, cb); });
  ASSERT_TRUE(token.ok());
  EXPECT_TRUE(Wait<BackendSession>([&](auto cb) { backend.Login(account.userId, "key", *token.value, cb); }).ok());
  EXPECT_EQ(Wait<BackendSession>([&](auto cb) { backend.Login(account.userId, "key", *token.value, cb); }).error.kind,
            BackendErrorKind::Unauthorized);
  // The server keeps no password in the clear.
  EXPECT_EQ(ReadFile(folder / LocalGameBackend::ServerFileName).find(account.password), std::string::npos);

  EXPECT_EQ(Wait<BackendWallet>([&](auto cb) {
              backend.GetWallet(BackendSession{"x", "forged"}, "m", 2, cb);
            }).error.kind,
            BackendErrorKind::Unauthorized);
}

TEST_F(LocalGameBackendTest, AReceiptCreditsItsGemsOnceAndAForgedOneNothing) {
  LocalStore store;
  store.SetCatalogueEntry("gem_3", {"¥1,220", 1220, "JPY", "1200 Gems", "", true});
  const std::string receipt =
      BoughtReceipt(store, {{"Gem3", ProductType::Consumable, {{"GooglePlay", "gem_3"}}}}, "Gem3");
  ASSERT_FALSE(receipt.empty());

  backend.SetProductCredit("gem_3", 1200);
  BackendAccount account;
  const BackendSession session = LogIn(account);
  auto first = Wait<BackendWallet>([&](auto cb) { backend.VerifyReceipt(session, "m", 2, receipt, cb); });
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(*first.value, (BackendWallet{1200, 0}));
  EXPECT_EQ(Wait<BackendWallet>([&](auto cb) { backend.VerifyReceipt(session, "m", 2, receipt, cb); }).error.kind,
            BackendErrorKind::Conflict);
  std::string forged = receipt;
  forged.replace(forged.find("Payload") + 10, 4, "beef");
  EXPECT_EQ(Wait<BackendWallet>([&](auto cb) { backend.VerifyReceipt(session, "m", 2, forged, cb); }).error.kind,
            BackendErrorKind::BadRequest);
  EXPECT_EQ(backend.ServerWallet(account.userId, "m", 2), (BackendWallet{1200, 0}));
}

// A receipt is the store's only with its signature: a changed product, token or signature, or one signed with
// another key, proves nothing; and a receipt one account recorded is refused to another (never Conflict).
TEST_F(LocalGameBackendTest, AReceiptIsTrustedOnlyWithTheStoresSignatureAndOnlyForItsAccount) {
  LocalStore store;
  store.SetCatalogueEntry("gem_1", {"¥120", 120, "JPY", "100 Gems", "", true});
  store.SetCatalogueEntry("gem_5", {"¥9,800", 9800, "JPY", "10000 Gems", "", true});
  const std::string receipt = BoughtReceipt(store,
                                            {{"Gem1", ProductType::Consumable, {{"GooglePlay", "gem_1"}}},
                                             {"Gem5", ProductType::Consumable, {{"GooglePlay", "gem_5"}}}},
                                            "Gem1");
  ASSERT_FALSE(receipt.empty());
  backend.SetProductCredit("gem_1", 100);
  backend.SetProductCredit("gem_5", 10000);

  auto edited = [&](const char* field, const std::string& value) {
    nlohmann::json json = nlohmann::json::parse(receipt);
    json[field] = value;
    return json.dump();
  };
  nlohmann::json unsigned_ = nlohmann::json::parse(receipt);
  unsigned_.erase("Signature");
  const struct {
    const char* what;
    std::string receipt;
  } forgeries[] = {
      {"another product", edited("ProductID", "gem_5")},
      {"another token", edited("Payload", "0000")},
      {"another signature", edited("Signature", std::string(64, 'a'))},
      {"no signature", unsigned_.dump()},
      {"not a receipt", "{"},
  };
  BackendAccount account;
  const BackendSession session = LogIn(account);
  for (const auto& forgery : forgeries) {
    SCOPED_TRACE(forgery.what);
    EXPECT_EQ(
        Wait<BackendWallet>([&](auto cb) { backend.VerifyReceipt(session, "m", 2, forgery.receipt, cb); }).error.kind,
        BackendErrorKind::BadRequest);
  }
  EXPECT_FALSE(backend.ServerWallet(account.userId, "m", 2));

  ASSERT_TRUE(Wait<BackendWallet>([&](auto cb) { backend.VerifyReceipt(session, "m", 2, receipt, cb); }).ok());
  BackendAccount other;
  const BackendSession otherSession = LogIn(other);
  EXPECT_EQ(Wait<BackendWallet>([&](auto cb) { backend.VerifyReceipt(otherSession, "m", 2, receipt, cb); }).error.kind,
            BackendErrorKind::Refused);
  EXPECT_FALSE(backend.ServerWallet(other.userId, "m", 2));
  EXPECT_EQ(backend.ServerWallet(account.userId, "m", 2), (BackendWallet{100, 0}));
}

TEST_F(LocalGameBackendTest, AConsumeSpendsPaidGemsOncePerRequestAndNeverBelowZero) {
  BackendAccount account;
  const BackendSession session = LogIn(account);
  backend.SetServerWallet(account.userId, "m", 2, {30, 50});
  auto spend = [&](int count, const std::string& request) {
    return Wait<BackendWallet>([&](auto cb) { backend.ConsumeWallet(session, "m", 2, count, true, 3, request, cb); });
  };
  EXPECT_EQ(*spend(20, "r1").value, (BackendWallet{10, 50}));
  EXPECT_EQ(*spend(20, "r1").value, (BackendWallet{10, 50}));                  // the same request again: spent once
  EXPECT_EQ(spend(20, "r2").error.kind, BackendErrorKind::InsufficientFunds);  // paid only: free gems do not count
  EXPECT_EQ(spend(0, "r3").error.kind, BackendErrorKind::BadRequest);
  EXPECT_EQ(backend.ServerConsumes(), (std::vector<LocalGameBackend::ConsumeRecord>{{account.userId, 20, 3}}));
}

TEST_F(LocalGameBackendTest, ScriptedFailuresAndAnUnreachableNetworkAnswerWithoutTouchingTheServer) {
  backend.Script().Push("CreateAccount", ScriptedAnswer::Failure("time-out", 3));
  auto failed = Wait<BackendAccount>([&](auto cb) { backend.CreateAccount("mibo", cb); });
  EXPECT_EQ(failed.error.kind, BackendErrorKind::Unreachable);
  EXPECT_EQ(failed.error.message, "time-out");
  backend.Script().Push("CreateAccount", ScriptedAnswer::Refusal("closed"));
  EXPECT_EQ(Wait<BackendAccount>([&](auto cb) { backend.CreateAccount("mibo", cb); }).error.kind,
            BackendErrorKind::Refused);
  Reachability::Set(NetworkReachability::NotReachable);
  EXPECT_EQ(Wait<BackendAccount>([&](auto cb) { backend.CreateAccount("mibo", cb); }).error.kind,
            BackendErrorKind::Unreachable);
  backend.Script().Push("CreateAccount", ScriptedAnswer::Silence());
  bool answered = false;
  Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  backend.CreateAccount("mibo", [&](const auto&) { answered = true; });
  for (int i = 0; i < 10; ++i) backend.Pump();
  EXPECT_FALSE(answered);
}
