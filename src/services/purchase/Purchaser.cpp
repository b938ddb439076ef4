/*
 * Runs a purchase from store set-up to confirmation as a chain of callbacks. InitializePurchasing
 * hands the store the product table under a time-out; BuyProductID starts a purchase, and the
 * store answers through ProcessPurchase or OnPurchaseFailed. ProcessPurchase sends the receipt to
 * the check, whose answer leads to PurchaseSuccess, and that credits through the main scene or
 * straight to the wallet and the save record. The pending map holds received purchases by
 * transaction id until Confirm removes them. The receipt answer and the next-frame reports hold a
 * weak copy of alive_, which OnDestroy resets, so a late one does nothing.
 */
#include "services/purchase/Purchaser.h"

#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/math/Random.h"
#include "platform/services/Attribution.h"
#include "platform/services/Reachability.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "rules/BonusFormulas.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/Gs2RequestManager.h"
#include "services/purchase/ProductNames.h"
#include "services/purchase/PurchaseConst.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

namespace {

namespace Log = platform::Log;
using platform::PurchaseFailureReason;

std::string Word(int id) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : std::to_string(id);
}

bool InMainScene() {
  const auto& scene = Purchaser::mainScene();
  return scene.present && scene.present();
}

void PlaySe() {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(SoundPaths::OffertoryBox));
}

}  // namespace

PurchaserMainScene& Purchaser::mainScene() {
  static PurchaserMainScene scene;
  return scene;
}

std::function<void(const std::string&, const std::string&)>& Purchaser::informationHandler() {
  static std::function<void(const std::string&, const std::string&)> handler;
  return handler;
}

void Purchaser::Awake() {
  if (!CheckInstance()) return;
  auto show = [](const std::string& title, const std::string& explanation) {
    // The handler is looked up for each message, not when the listener is added, so it can be set
    // or replaced after Awake.
    if (informationHandler()) {
      informationHandler()(title, explanation);
    } else {
      Log::Info("purchase message: {} / {}", title, explanation);
    }
  };
  onInitializePurchaserFailedEvent.AddListener(show);
  onPurchaseFailedEvent.AddListener(show);
  onRestoreResultEvent.AddListener(show);
  onPurchaseSucceedEvent.AddListener(
      [show](const std::string& title, const std::string& explanation, int) { show(title, explanation); });
}

void Purchaser::OnDestroy() {
  alive_.reset();
  SceneSingleton::OnDestroy();
}

bool Purchaser::IsInitialized() const { return store_ && store_->IsInitialized(); }

bool Purchaser::HasNetworkConnection() { return platform::Reachability::IsReachable(); }

void Purchaser::InitializePurchasing() {
  // A running timer is what marks a set-up in progress. Once it has fired and the store is still
  // not ready, neither condition holds, so a later call can try again.
  if (IsInitialized() || IsInitializing()) return;
  onBeginInitializePurchaserEvent.Invoke();
  setUpFailureShown_ = false;
  // Started before the store is called, so that an answer given inside Initialize finds a timer to
  // stop.
  setUpTimer_ = SceneTimerExtensions::CallWaitForSeconds(this, InitializeTimeOutSeconds, [this] {
    // Cleared before the event, so a listener that starts the set-up again is not turned away by
    // IsInitializing.
    setUpTimer_ = {};
    Log::Warning("the store was not set up within {} seconds", InitializeTimeOutSeconds);
    setUpFailureShown_ = true;
    onInitializePurchaserFailedEvent.Invoke("", Word(InitializeFailedTextId));
  });
  // Emptied before Initialize, since the store may deliver unconfirmed purchases from then on and
  // those must not be wiped.
  pendingProductDictionary_.clear();
  std::vector<platform::ProductDefinition> definitions;
  for (const PurchaseItem& item : PurchaseConst::ConsumableItems())
    definitions.push_back(
        {item.productId,
         platform::ProductType::Consumable,
         {{"AppleAppStore", item.productNameWithApple}, {"GooglePlay", item.productNameWithGooglePlay}}});
  store_->Initialize(*this, std::move(definitions));
}

void Purchaser::StopSetUpTimer() {
  SceneTimerExtensions::SafeStopRoutine(setUpTimer_);
  setUpTimer_ = {};
}

// Raises success even when the store answers only after the time-out message; the timer handle is
// empty by then.
void Purchaser::OnInitialized() {
  StopSetUpTimer();
  onInitializePurchaserSucceedEvent.Invoke();
}

void Purchaser::OnInitializeFailed(platform::InitializationFailureReason reason) {
  StopSetUpTimer();
  Log::Warning("the store could not be set up ({})", static_cast<int>(reason));
  if (std::exchange(setUpFailureShown_, true)) return;  // the time-out told the player already
  onInitializePurchaserFailedEvent.Invoke("", Word(InitializeFailedTextId));
}

void Purchaser::BuyProductID(std::string_view productId) {
  if (!IsInitialized()) {
    Log::Warning("{} was not bought: the store is not set up", productId);
    return;
  }
  try {
    const auto product = store_->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
      Log::Warning("{} cannot be bought: the store does not offer it", productId);
      RaiseFailedNextFrame(PurchaseFailedTextId, ProductUnavailableTextId);
      return;
    }
    store_->InitiatePurchase(product->id);
    onBeginPurchaseEvent.Invoke();
  } catch (const std::exception& e) {
    Log::Error("the purchase of {} could not start: {}", productId, e.what());
    RaiseFailedNextFrame(PurchaseFailedTextId, ProductUnavailableTextId);
  }
}

// Gives copies, and never an empty vector: none pending and not set up both come back as nullopt.
std::optional<std::vector<platform::Product>> Purchaser::GetPendingProducts() const {
  if (!IsInitialized() || pendingProductDictionary_.empty()) return std::nullopt;
  std::vector<platform::Product> products;
  for (const auto& [id, product] : pendingProductDictionary_) products.push_back(product);
  return products;
}

platform::PurchaseProcessingResult Purchaser::ProcessPurchase(const platform::Product& purchase) {
  // A repeated delivery of a transaction replaces its entry. A purchase without a receipt is not
  // listed.
  if (purchase.hasReceipt()) pendingProductDictionary_.insert_or_assign(purchase.transactionId, purchase);
  if (purchase.id.empty()) return platform::PurchaseProcessingResult::Pending;
  if (!ProductTypeFromId(purchase.id)) {
    PurchaseSuccess(purchase);  // reports it as unavailable; it stays unconfirmed
    return platform::PurchaseProcessingResult::Pending;
  }
  ReceiptCheck check = receiptCheck_;
  if (!check)
    check = [](std::string receipt, std::function<void(bool)> done) {
      if (!Gs2RequestManager::ExistsInstance()) {
        Log::Warning("the receipt was not checked: no backend account");
        return done(false);
      }
      Gs2RequestManager::Instance()->StoreReceiptCheck(std::move(receipt), std::move(done));
    };
  Log::Info("the receipt of {} ({}) is sent to be checked", purchase.transactionId, purchase.id);
  // The answer may come after the controller is destroyed, so the lambda tests the token before it
  // touches `this`. It copies the purchase because the reference may not outlive this call.
  std::weak_ptr<int> weak = alive_;
  check(purchase.receipt, [this, weak, purchase](bool valid) {
    if (weak.expired()) return;
    if (valid) {
      PurchaseSuccess(purchase);
    } else {
      Log::Warning("the receipt of {} was refused", purchase.transactionId);
      RaiseFailedNextFrame(PurchaseFailedTextId, ReceiptValidationFailedTextId);
    }
  });
  // Pending even when the check answered at once: the confirmation goes to the store separately,
  // through Confirm.
  return platform::PurchaseProcessingResult::Pending;
}

void Purchaser::CreditSpecialPack(bool withGems, double price, const std::string& transactionId) {
  if (InMainScene()) {
    if (withGems) {
      mainScene().charge(PurchaseConst::GemSpecialPackCount, price, transactionId);
      // The scene's charge returns nothing, so the wallet log tells whether the gems arrived.
      // `charge` has to be set whenever `present` returns true, while the other two functions may
      // be empty.
      if (!GameMoneyWalletManager::HasTransaction(transactionId))
        throw std::runtime_error("the wallet refused the special pack's gems");
    }
    if (mainScene().applySpecialPack) mainScene().applySpecialPack();
    // Set after the effect and before the save, so that one save holds both. PurchaseSuccess reads
    // it to tell whether the effect is still due.
    GameDataManager::GameData().isPurchasedSpecialPack = true;
    if (mainScene().save) mainScene().save();
    return;
  }
  if (withGems && !GameMoneyWalletManager::Charge(PurchaseConst::GemSpecialPackCount, price, transactionId))
    throw std::runtime_error("the wallet refused the special pack's gems");
  GameData& data = GameDataManager::GameData();
  // Time left over is kept: 40 remaining gives the constant plus 40, while 0 or a negative rest
  // gives the constant alone.
  const float time = data.remainingTimeSpecialItemAutoTap;
  data.remainingTimeSpecialItemAutoTap =
      time <= 0 ? Const::SpecialItemAutoTapTime : time + Const::SpecialItemAutoTapTime;
  data.point = data.point + GameLogic::SpecialItemImmediatelyEarnPoints(data.stageCount);
  data.isPurchasedSpecialPack = true;
  GameDataManager::SaveGameData();
}

bool Purchaser::PurchaseSuccess(const platform::Product& product) {
  if (!IsInitialized()) {
    RaiseFailedNextFrame(PurchaseFailedTextId, UnLinkTextId);
    return false;
  }
  const auto type = ProductTypeFromId(product.id);
  if (!type) {
    Log::Warning("a purchase of {} is not in the product table; it stays unconfirmed", product.id);
    RaiseFailed(PurchaseFailedTextId, ProductUnavailableTextId);
    return false;
  }
  // These two flags pick the path. A 540-gem pack already in the wallet log has logged true and
  // packDue false: it is confirmed and no gems are added. A special pack whose 480 gems are logged
  // but whose flag is unset has both true: it goes on, and CreditSpecialPack is called with
  // withGems false, so only the effect, the flag and the save follow.
  const bool logged = GameMoneyWalletManager::HasTransaction(product.transactionId);
  const bool packDue = *type == ProductType::SpecialPack && !GameDataManager::GameData().isPurchasedSpecialPack;
  if (logged && !packDue) {
    Log::Info("the purchase {} was credited before; it is only confirmed", product.transactionId);
    Confirm(product);
    return true;
  }
  // Read before anything is credited, because the success event carries it: with 200 gems owned
  // and 540 bought, listeners get 200 and can count up to 740.
  const int before = GameMoneyWalletManager::OwnGameMoney();
  bool gemsIn = logged;
  try {
    if (*type == ProductType::SpecialPack) {
      CreditSpecialPack(!logged, product.localizedPrice, product.transactionId);
      gemsIn = true;
    } else if (InMainScene()) {
      mainScene().charge(PurchaseConst::GemCount(*type), product.localizedPrice, product.transactionId);
      gemsIn = GameMoneyWalletManager::HasTransaction(product.transactionId);
    } else {
      gemsIn =
          GameMoneyWalletManager::Charge(PurchaseConst::GemCount(*type), product.localizedPrice, product.transactionId);
    }
    if (!gemsIn) throw std::runtime_error("the wallet refused the gems");
  } catch (const std::exception& e) {
    Log::Error("the purchase {} could not be credited: {}", product.transactionId, e.what());
    gemsIn = gemsIn || GameMoneyWalletManager::HasTransaction(product.transactionId);
    // Gems logged: the next delivery finishes it without crediting them again, so this is no failure.
    if (!gemsIn) {
      RaiseFailed(PurchaseFailedTextId, UnLinkTextId);
      return false;
    }
  }
  // Purchases that were merely confirmed returned above, so the analytics, the sounds and the
  // attribution below do not count them again.
  if (GameDataManager::IsLoaded()) AnalyticsManager::Purchase(GameDataManager::GameData(), product.id);
  PlaySe();
  if (!voiceList.empty() && SoundManager::ExistsInstance())
    SoundManager::Instance()->PlayVoice(voiceList[platform::Random::Range(0, static_cast<int>(voiceList.size()))]);
  Confirm(product);
  const std::string title = Word(PurchaseSucceedTextId);
  const std::string explanation = platform::Format(Word(PurchaseSucceedTextFormatId), ProductNames::Of(*type));
  std::weak_ptr<int> weak = alive_;
  SceneTimerExtensions::CallWaitForOneFrame(this, [this, weak, title, explanation, before] {
    if (!weak.expired()) onPurchaseSucceedEvent.Invoke(title, explanation, before);
  });
  platform::Attribution::Shared().TrackPurchase({product.id, product.isoCurrencyCode, 1, product.localizedPrice});
  return true;
}

// The entry is erased after the store call, so if that throws, the purchase stays listed as
// pending.
void Purchaser::Confirm(const platform::Product& product) {
  store_->ConfirmPendingPurchase(product);
  pendingProductDictionary_.erase(product.transactionId);
}

// Cancelling has its own title: UserCancelled gives 30009 and 30010. The named failures share the
// title 30007, and a reason without a case gives 30007 with 30015.
std::pair<int, int> Purchaser::FailureTextIds(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return {PurchaseFailedTextId, PurchasingUnavailableTextId};
    case PurchaseFailureReason::ExistingPurchasePending:
      return {PurchaseFailedTextId, ExistingPurchasePendingTextId};
    case PurchaseFailureReason::ProductUnavailable:
      return {PurchaseFailedTextId, ProductUnavailableTextId};
    case PurchaseFailureReason::UserCancelled:
      return {PurchaseCancelTextId, UserCancelledTextId};
    case PurchaseFailureReason::PaymentDeclined:
      return {PurchaseFailedTextId, PaymentDeclinedTextId};
    default:
      return {PurchaseFailedTextId, UnknownTextId};
  }
}

void Purchaser::OnPurchaseFailed(const platform::Product& product, PurchaseFailureReason reason) {
  Log::Warning("the purchase of {} failed: {}", product.id, platform::ToString(reason));
  const auto [title, explanation] = FailureTextIds(reason);
  RaiseFailedNextFrame(title, explanation);
}

void Purchaser::RaiseFailed(int titleId, int explanationId) {
  onPurchaseFailedEvent.Invoke(Word(titleId), Word(explanationId));
}

// Delays the report until the code that caused it has finished. The shop blocks its input after
// BuyProduct returns; a failure raised inside that call would unblock it first and then leave it
// blocked.
void Purchaser::RaiseFailedNextFrame(int titleId, int explanationId) {
  std::weak_ptr<int> weak = alive_;
  SceneTimerExtensions::CallWaitForOneFrame(this, [this, weak, titleId, explanationId] {
    if (!weak.expired()) RaiseFailed(titleId, explanationId);
  });
}

}  // namespace qv
