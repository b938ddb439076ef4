#pragma once
// The gem shop: one row per product the store offers (both layouts), the special-pack offer while it is not
// bought, the owned gems counting up after a purchase. It sets the store up when it opens and is not
// interactable while a purchase runs; a success or a failure makes it interactable again.

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"
#include "presentation/widgets/TextWithCountUpInt.h"
#include "services/purchase/ProductType.h"
#include "services/purchase/PurchaseEvents.h"

namespace qv {

// One product row of one layout.
struct ProductUISet {
  ProductType itemId = ProductType::Gem1;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Text> priceText;
  platform::Ref<platform::Text> ownCountText;  // optional
};

class ShopManager : public DialogManagerParent {
 public:
  static constexpr int OwnCountTextFormatId = 30001;
  static constexpr int TitleTextId = 30019;
  static constexpr int SpecialPackTextId = 30020;
  static constexpr int InitializingTextId = 30021;
  static constexpr float CountUpSeconds = 0.5f;

  // Set by the scene (landscape and portrait elements).
  std::vector<platform::Ref<platform::CanvasGroup>> canvasGroupArray;
  std::vector<platform::GameObject*> specialPackArray;
  std::vector<platform::Ref<TextWithCountUpInt>> ownGameMoneyCountArray;
  std::vector<platform::GameObject*> initializingObjectArray;
  std::vector<platform::GameObject*> listObjectArray;  // hidden while the notice above shows
  std::vector<ProductUISet> productUISets;
  std::vector<platform::GameObject*> restoreButtonArray;

  PurchaseStepEvent onBeginInitializePurchaserEvent;
  PurchaseStepEvent onInitializePurchaserSucceedEvent;
  PurchaseInfomationEvent onInitializePurchaserFailedEvent;
  PurchaseStepEvent onBeginPurchaseEvent;
  PurchaseSucceedEvent onPurchaseSucceedEvent;
  PurchaseInfomationEvent onPurchaseFailedEvent;
  PurchaseInfomationEvent onRestoreResultEvent;

  static void ShowDialog();

  void Start() override;
  void OnDestroy() override;

  // Whether a purchase is running (the shop does not take clicks).
  bool IsPurchasing() const;

 protected:
  void OnClosed() override;

 private:
  void BuildRows();
  void SetInteractable(bool interactable);
  void ShowSpecialPack();
  void SetInitializing(bool shown);

  // The listeners on the purchase controller, removed when the shop goes.
  std::vector<std::function<void()>> unsubscribe_;
};

void BuildShop(platform::Scene scene);

}  // namespace qv
