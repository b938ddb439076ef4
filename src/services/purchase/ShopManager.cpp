/*
 * Drives the shop's screen from the purchase controller's events. Start forwards those events to
 * the shop's own, adds the shop's reactions to them, and then either fills the rows at once or
 * starts the store's set-up and waits behind the notice. Clicking a row starts a purchase and
 * blocks the canvas groups; the success or failure event unblocks them. The shop keeps no separate
 * flag for a running purchase, only that blocked state. OnDestroy removes the forwarding, since
 * the controller can outlive the shop.
 */
#include "services/purchase/ShopManager.h"

#include "core/save/GameDataManager.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/widgets/UiKit.h"
#include "services/purchase/Purchaser.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using platform::GameObject;
using platform::Product;
using platform::Store;

namespace {

// Forwards the controller's event to the shop's own and remembers how to stop.
template <class Event, class... Args>
std::function<void()> Forward(Event& from, Event& to) {
  // Both events are held by reference: `to` must live until the returned function has run, and
  // `from` must still exist when it runs.
  const int id = from.AddListener([&to](Args... args) { to.Invoke(args...); });
  return [&from, id] { from.RemoveListener(id); };
}

}  // namespace

void ShopManager::ShowDialog() { DialogScene::Show(GameScenes::Shop); }

bool ShopManager::IsPurchasing() const {
  for (const auto& group : canvasGroupArray)
    if (group && !group->interactable()) return true;
  return false;
}

void ShopManager::Start() {
  Purchaser* purchaser = Purchaser::Instance();
  if (purchaser) {
    unsubscribe_.push_back(
        Forward<PurchaseStepEvent>(purchaser->OnBeginInitializePurchaserEvent(), onBeginInitializePurchaserEvent));
    unsubscribe_.push_back(
        Forward<PurchaseStepEvent>(purchaser->OnInitializePurchaserSucceedEvent(), onInitializePurchaserSucceedEvent));
    unsubscribe_.push_back(Forward<PurchaseInfomationEvent, const std::string&, const std::string&>(
        purchaser->OnInitializePurchaserFailedEvent(), onInitializePurchaserFailedEvent));
    unsubscribe_.push_back(Forward<PurchaseStepEvent>(purchaser->OnBeginPurchaseEvent(), onBeginPurchaseEvent));
    unsubscribe_.push_back(Forward<PurchaseSucceedEvent, const std::string&, const std::string&, int>(
        purchaser->OnPurchaseSucceedEvent(), onPurchaseSucceedEvent));
    unsubscribe_.push_back(Forward<PurchaseInfomationEvent, const std::string&, const std::string&>(
        purchaser->OnPurchaseFailedEvent(), onPurchaseFailedEvent));
    unsubscribe_.push_back(Forward<PurchaseInfomationEvent, const std::string&, const std::string&>(
        purchaser->OnRestoreResultEvent(), onRestoreResultEvent));
  }
  // The reactions are added before the set-up check below, because with a store that is already
  // set up this event fires within Start.
  onInitializePurchaserSucceedEvent.AddListener([this] {
    SetInitializing(false);
    BuildRows();
  });
  onPurchaseSucceedEvent.AddListener([this](const std::string&, const std::string&, int before) {
    const int now = GameMoneyWalletManager::OwnGameMoney();
    // The report comes after the credit, so `before` is where the count starts, for example from
    // 200 up to 740. A special pack that only got its missing effect leaves both equal, and
    // nothing is animated.
    if (now != before)
      for (auto& text : ownGameMoneyCountArray) {
        if (!text) continue;
        text->ChangeValue("{0}", before);
        text->CountUpAnimation("{0}", now, CountUpSeconds);
      }
    ShowSpecialPack();
    BuildRows();
  });
  onPurchaseFailedEvent.AddListener([this](const std::string&, const std::string&) { SetInteractable(true); });

  if (purchaser && purchaser->IsInitialized()) {
    SetInitializing(false);
    // Raises only the shop's own event, so the controller's other listeners do not hear a second
    // success.
    onInitializePurchaserSucceedEvent.Invoke();
  } else {
    SetInitializing(true);
    if (purchaser) purchaser->InitializePurchasing();
  }
  ShowSpecialPack();
  for (auto& text : ownGameMoneyCountArray)
    if (text) text->ChangeValue("{0}", GameMoneyWalletManager::OwnGameMoney());
  // RestorePurchases has an empty body, so its buttons stay hidden.
  for (GameObject* button : restoreButtonArray)
    if (button) button->SetActive(false);
  RegisterBackAction();
}

void ShopManager::OnDestroy() {
  for (auto& stop : unsubscribe_) stop();
  unsubscribe_.clear();
  DialogManagerParent::OnDestroy();
}

void ShopManager::SetInteractable(bool interactable) {
  for (auto& group : canvasGroupArray)
    if (group) group->SetInteractable(interactable);
}

void ShopManager::ShowSpecialPack() {
  const bool offered = !GameDataManager::GameData().isPurchasedSpecialPack;
  for (GameObject* object : specialPackArray)
    if (object) object->SetActive(offered);
}

void ShopManager::SetInitializing(bool shown) {
  for (GameObject* object : initializingObjectArray)
    if (object) object->SetActive(shown);
  for (GameObject* object : listObjectArray)
    if (object) object->SetActive(!shown);
}

void ShopManager::BuildRows() {
  // Unblocks first, so the shop takes clicks again even when the return below skips the rows.
  SetInteractable(true);
  Purchaser* purchaser = Purchaser::Instance();
  Store* store = purchaser ? purchaser->StoreController() : nullptr;
  if (!store) return;
  for (const Product& product : store->Products()) {
    for (ProductUISet& row : productUISets) {
      // Matches by the product name contained in the store's id, so no name may be part of another
      // product's id. The loop goes on after a match, because each layout has its own row for the
      // product.
      if (product.id.find(ToString(row.itemId)) == std::string::npos || !row.button) continue;
      // Rows are filled again after a purchase; without this a click would also run the earlier
      // listeners and start several purchases.
      row.button->onClick().RemoveAllListeners();
      if (row.priceText) row.priceText->SetText(product.localizedPriceString);
      row.button->SetInteractable(true);
      const ProductType type = row.itemId;
      row.button->onClick().AddListener([this, type] {
        if (Purchaser::ExistsInstance()) Purchaser::Instance()->BuyProduct(type);
        // Blocks after the call. The failures that BuyProductID reports come a frame later, so
        // they still find the shop blocked and unblock it.
        SetInteractable(false);
      });
      if (!row.ownCountText) continue;
      if (type == ProductType::SpecialPack) {
        row.ownCountText->gameObject().SetActive(false);
      } else {
        row.ownCountText->gameObject().SetActive(true);
        row.ownCountText->SetText(
            platform::Format(UiKit::UiWord(OwnCountTextFormatId), GameMoneyWalletManager::OwnGameMoney()));
      }
    }
  }
}

void ShopManager::OnClosed() { FinishClosing(GameScenes::Shop); }

}  // namespace qv
