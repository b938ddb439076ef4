#pragma once
// The purchase controller: a service singleton on the persistent object. It sets up the store with the product
// table, starts purchases, has each receipt checked by the game backend, credits the gems (and the special
// pack), confirms the purchase to the store and tells its listeners what happened.
//
// A purchase is credited once: a transaction whose gems the wallet log already holds is only confirmed (a special
// pack whose flag was not saved yet gets its effect, not its gems again). The order of a credit is: gems and pack
// effect, the save of the game, the confirmation to the store, the report. A crash anywhere leaves the purchase
// unconfirmed at the store, which delivers it again at the next set-up. A refused receipt, an unknown product and
// a failed credit leave it unconfirmed as well. Main thread; the events are raised one frame after the cause.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "platform/scene/Routine.h"
#include "platform/services/Store.h"
#include "services/purchase/ProductType.h"
#include "services/purchase/PurchaseEvents.h"

namespace qv {

// What the purchase controller needs of the main scene while it runs; the app fills it. Without a main scene
// (`present` empty or false) gems go straight to the wallet and the special pack to the save record.
struct PurchaserMainScene {
  std::function<bool()> present;
  std::function<void(int count, double price, std::string_view transactionId)> charge;
  std::function<void()> applySpecialPack;
  // The main scene's non-periodic save.
  std::function<void()> save;
};

class Purchaser : public SceneSingleton<Purchaser>, public platform::StoreListener {
 public:
  static constexpr int InitializeFailedTextId = 30002;
  static constexpr int PurchaseFailedTextId = 30007;
  static constexpr int ReceiptValidationFailedTextId = 30008;
  static constexpr int PurchaseCancelTextId = 30009;
  static constexpr int UserCancelledTextId = 30010;
  static constexpr int PurchasingUnavailableTextId = 30011;
  static constexpr int ExistingPurchasePendingTextId = 30012;
  static constexpr int ProductUnavailableTextId = 30013;
  static constexpr int PaymentDeclinedTextId = 30014;
  static constexpr int UnknownTextId = 30015;
  static constexpr int UnLinkTextId = 30016;
  static constexpr int PurchaseSucceedTextId = 30017;
  static constexpr int PurchaseSucceedTextFormatId = 30018;
  static constexpr float InitializeTimeOutSeconds = 20;

  // The thank-you voices, one played at random per credit.
  std::vector<std::string> voiceList;

  static PurchaserMainScene& mainScene();
  // The receipt check (by default the backend manager of the persistent object; false without one).
  using ReceiptCheck = std::function<void(std::string receipt, std::function<void(bool valid)> done)>;
  void SetReceiptCheck(ReceiptCheck check) { receiptCheck_ = std::move(check); }
  // The store (the shared stand-in unless set before the set-up).
  void SetStore(platform::Store& store) { store_ = &store; }
  // Where the messages of the events go (by default the purchase-information dialog, when the app set one).
  static std::function<void(const std::string& title, const std::string& explanation)>& informationHandler();

  void Awake() override;
  void OnDestroy() override;

  void InitializePurchasing();
  bool IsInitialized() const;
  bool IsInitializing() const { return setUpTimer_.IsRunning(); }
  void BuyProduct(ProductType type) { BuyProductID(ToString(type)); }
  void BuyConsumable(ProductType type) { BuyProduct(type); }
  void BuyProductID(std::string_view productId);
  // The purchases received and not confirmed yet; nothing when not set up or none is pending.
  std::optional<std::vector<platform::Product>> GetPendingProducts() const;
  static bool HasNetworkConnection();
  void RestorePurchases() {}
  platform::Store* StoreController() const { return IsInitialized() ? store_ : nullptr; }

  PurchaseStepEvent& OnBeginInitializePurchaserEvent() { return onBeginInitializePurchaserEvent; }
  PurchaseStepEvent& OnInitializePurchaserSucceedEvent() { return onInitializePurchaserSucceedEvent; }
  PurchaseInfomationEvent& OnInitializePurchaserFailedEvent() { return onInitializePurchaserFailedEvent; }
  PurchaseStepEvent& OnBeginPurchaseEvent() { return onBeginPurchaseEvent; }
  PurchaseSucceedEvent& OnPurchaseSucceedEvent() { return onPurchaseSucceedEvent; }
  PurchaseInfomationEvent& OnPurchaseFailedEvent() { return onPurchaseFailedEvent; }
  PurchaseStepEvent& OnBeginRestoreEvent() { return onBeginRestoreEvent; }
  PurchaseInfomationEvent& OnRestoreResultEvent() { return onRestoreResultEvent; }

  // The store's calls.
  void OnInitialized() override;
  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& purchase) override;
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;

  // Credits a purchase whose receipt was checked; true when it was credited (or had been before) and confirmed.
  bool PurchaseSuccess(const platform::Product& product);

  // The title and explanation word ids of a store failure reason.
  static std::pair<int, int> FailureTextIds(platform::PurchaseFailureReason reason);

 private:
  void StopSetUpTimer();
  void RaiseFailedNextFrame(int titleId, int explanationId);
  void RaiseFailed(int titleId, int explanationId);
  // The pack's gems and effect; the gems only when `withGems`.
  void CreditSpecialPack(bool withGems, double price, const std::string& transactionId);
  void Confirm(const platform::Product& product);

  PurchaseStepEvent onBeginInitializePurchaserEvent;
  PurchaseStepEvent onInitializePurchaserSucceedEvent;
  PurchaseInfomationEvent onInitializePurchaserFailedEvent;
  PurchaseStepEvent onBeginPurchaseEvent;
  PurchaseSucceedEvent onPurchaseSucceedEvent;
  PurchaseInfomationEvent onPurchaseFailedEvent;
  PurchaseStepEvent onBeginRestoreEvent;
  PurchaseInfomationEvent onRestoreResultEvent;

  platform::Store* store_ = &platform::Store::Shared();
  ReceiptCheck receiptCheck_;
  std::map<std::string, platform::Product> pendingProductDictionary_;
  platform::RoutineHandle setUpTimer_;
  bool setUpFailureShown_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qv
