#pragma once
// A purchase controller on its own persistent object, with its own store and backend stand-ins (the game's
// gem packs on sale, the backend's credits) and the real backend account in between. Frames() runs the engine
// and pumps both stand-ins; Relaunch() forgets everything but the data folder, as a new run of the game would.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/save/GameDataManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/GameBackend.h"
#include "platform/services/Reachability.h"
#include "platform/services/Store.h"
#include "services/WalletFixture.h"
#include "services/backend/Gs2RequestManager.h"
#include "services/purchase/PurchaseConst.h"
#include "services/purchase/Purchaser.h"

class PurchaserFixture : public WalletFixture {
 protected:
  void SetUp() override {
    WalletFixture::SetUp();
    Launch();
  }
  void TearDown() override {
    // These hooks are static and tests fill them with lambdas that refer to their own locals, so
    // they must be emptied before the next test.
    qv::Purchaser::mainScene() = {};
    // Reachability is global too, and a test may have left it at NotReachable.
    qv::platform::Reachability::Set(qv::platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    Quit();
    WalletFixture::TearDown();
  }

  void Launch() {
    engine = std::make_unique<qv::platform::Engine>();
    store = std::make_unique<qv::platform::LocalStore>();
    const std::tuple<const char*, const char*, double, const char*> packs[] = {
        {"mibo_gem_1", "¥120", 120, "100 Gems"},      {"mibo_gem_2", "¥610", 610, "540 Gems"},
        {"mibo_gem_3", "¥1,220", 1220, "1200 Gems"},  {"mibo_gem_4", "¥4,900", 4900, "4800 Gems"},
        {"mibo_gem_5", "¥9,800", 9800, "10000 Gems"}, {"mibo_sp_pack", "¥490", 490, "Special Pack"}};
    for (const auto& [id, priceText, price, title] : packs)
      store->SetCatalogueEntry(id, {priceText, price, "JPY", title, "", true});
    backend = std::make_unique<qv::platform::LocalGameBackend>();
    // The credits come from the game's own gem counts, so both sides agree: Gem3 gives 1200 in the
    // wallet and 1200 on the backend. Each consumable's id must map to a product type, as the
    // result is dereferenced unchecked.
    for (const qv::PurchaseItem& item : qv::PurchaseConst::ConsumableItems())
      backend->SetProductCredit(item.productNameWithGooglePlay,
                                qv::PurchaseConst::GemCount(*qv::ProductTypeFromId(item.productId)));
    auto* object = qv::platform::GameObject::Create("Services");
    account = object->AddComponent<qv::Gs2RequestManager>();
    account->SetBackend(*backend);
    purchaser = object->AddComponent<qv::Purchaser>();
    purchaser->SetStore(*store);
    // Title and text are joined by a bar so that one comparison covers both; the number is the gem
    // count before the purchase.
    purchaser->OnPurchaseSucceedEvent().AddListener(
        [this](const std::string& title, const std::string& text, int before) {
          successes.emplace_back(title + "|" + text, before);
        });
    purchaser->OnPurchaseFailedEvent().AddListener(
        [this](const std::string& title, const std::string& text) { failures.push_back(title + "|" + text); });
    purchaser->OnInitializePurchaserFailedEvent().AddListener(
        [this](const std::string& title, const std::string& text) { setUpFailures.push_back(title + "|" + text); });
    Frames(8);  // the account is created and logged in
  }
  // The engine goes first because its components still point at the store and the backend. Leaving
  // this to the destructor would reverse it, since members are destroyed from the last declared to
  // the first.
  void Quit() {
    purchaser = nullptr;
    account = nullptr;
    engine.reset();
    store.reset();
    backend.reset();
  }
  // The records are cleared so that counts after a relaunch belong to the new run alone.
  // Unconfirmed purchases outlive the store object, which is how a test can play a crash.
  void Relaunch() {
    Quit();
    Restart();
    successes.clear();
    failures.clear();
    setUpFailures.clear();
    Launch();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      qv::platform::PlayerLoop::StepFrame(1.0 / 60);
      // Both are null between Quit() and Launch().
      if (store) store->Pump();
      if (backend) backend->Pump();
    }
  }
  // The assertion returns from this helper only; the calling test goes on.
  void SetUpStore() {
    purchaser->InitializePurchasing();
    Frames(4);
    ASSERT_TRUE(purchaser->IsInitialized());
  }
  void Buy(qv::ProductType type) {
    purchaser->BuyProduct(type);
    Frames(8);
  }
  // The paid-charge entries of the wallet log.
  int LoggedCharges() {
    int count = 0;
    // A charge without a transaction id is left out: after Charge(30) and one Gem3 purchase the
    // count is 1.
    for (const qv::WalletLog& log : qv::GameMoneyWalletManager::WalletLogPool())
      if (log.logType == qv::WalletLogType::Charge && !log.transactionId.empty()) ++count;
    return count;
  }
  int PaidGems() { return qv::GameMoneyWalletManager::UserWallet().payd; }
  // Empty as long as the backend has credited nothing to this account, for example after refused
  // receipts only.
  std::optional<qv::platform::BackendWallet> ServerWallet() {
    return backend->ServerWallet(account->Gs2UserId(), qv::Gs2RequestManager::MONEY_NAME,
                                 qv::Gs2RequestManager::MONEY_SLOT);
  }
  // Without a LanguageManager the messages carry their word numbers, so Words(30007, 30008) is
  // "30007|30008".
  static std::string Words(int title, int text) { return std::to_string(title) + "|" + std::to_string(text); }

  std::unique_ptr<qv::platform::Engine> engine;
  std::unique_ptr<qv::platform::LocalStore> store;
  std::unique_ptr<qv::platform::LocalGameBackend> backend;
  qv::Gs2RequestManager* account = nullptr;
  qv::Purchaser* purchaser = nullptr;
  std::vector<std::pair<std::string, int>> successes;
  std::vector<std::string> failures;
  std::vector<std::string> setUpFailures;
};
