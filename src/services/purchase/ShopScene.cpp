// The shop's scene: the kit's window with the owned gems at the top and one row per product in the list, in both
// layouts.
#include <array>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/widgets/UiKit.h"
#include "services/purchase/ProductNames.h"
#include "services/purchase/PurchaseConst.h"
#include "services/purchase/ShopManager.h"

namespace qv {

using namespace platform;
using qv::ProductType;

namespace {

constexpr int kCloseTextId = 71001;
constexpr float kRowHeight = 84;
constexpr float kPad = 12;
constexpr Vector2 kBuySize{150, 56};
constexpr float kIconSide = 60;
constexpr float kTextLeft = kIconSide + 2 * kPad;
constexpr const char* kIconFolder = "UI/ShopIcons/";

// The row's name: the gems it holds, or the offer's text for the special pack.
std::string RowName(ProductType type) {
  if (type == ProductType::SpecialPack) return UiKit::UiWord(ShopManager::SpecialPackTextId);
  return ProductNames::Of(type);
}

ProductUISet MakeRow(ShopManager& shop, RectTransform& content, ProductType type, int index) {
  Image* back = UiKit::Box(std::string("Product") + std::string(ToString(type)), content.transform(), UiKit::kPaper);
  auto* rect = back->gameObject().GetComponent<RectTransform>();
  rect->Place({0, 1}, {1, 1}, {0, -index * kRowHeight - kPad / 2}, {-2 * kPad, kRowHeight - kPad}, {0.5f, 1});
  Transform& inside = back->gameObject().transform();
  auto* iconPlace =
      UiKit::PlacedNode("Icon", inside, {0, 0.5f}, {0, 0.5f}, {kPad, 0}, {kIconSide, kIconSide}, {0, 0.5f});
  auto* icon = iconPlace->gameObject().AddComponent<Image>();
  icon->SetSprite(Sprite::FindOrPlaceholder(std::string(kIconFolder) + std::string(ToString(type))));
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  // The packs' name over their owned count; the special pack's longer offer has the row's height to itself.
  const bool pack = type == ProductType::SpecialPack;
  auto* name = UiKit::PlacedNode("Name", inside, {0, pack ? 0.0f : 0.5f}, {1, 1}, {kTextLeft, 0},
                                 {-kTextLeft - kBuySize.x - 2 * kPad, 0}, {0, 0.5f});
  UiKit::TextOn(*name, pack ? 18 : 22, UiKit::kInk, TextAnchor::MiddleLeft)->SetText(RowName(type));
  auto* own = UiKit::PlacedNode("OwnCount", inside, {0, 0}, {1, 0.5f}, {kTextLeft, 0},
                                {-kTextLeft - kBuySize.x - 2 * kPad, 0}, {0, 0.5f});
  Text* ownText = UiKit::TextOn(*own, 16, UiKit::kInk, TextAnchor::MiddleLeft);
  Button* buy = DialogKit::CaptionButton(inside, "BuyButton", "", DialogKit::ButtonRole::Yes, 20);
  buy->GetComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f}, {-kPad, 0}, kBuySize, {1, 0.5f});
  buy->SetInteractable(false);  // until the store is ready
  Text* price = buy->gameObject().GetComponentInChildren<Text>();
  if (type == ProductType::SpecialPack) shop.specialPackArray.push_back(&back->gameObject());
  return {type, Ref<Button>(buy), Ref<Text>(price), Ref<Text>(ownText)};
}

}  // namespace

void BuildShop(Scene) {
  using namespace DialogKit;
  DialogView view = Build({.name = "Shop",
                           .title = UiWord(ShopManager::TitleTextId),
                           .body = " ",
                           .withList = true,
                           .buttons = {{"CloseButton", UiWord(kCloseTextId), ButtonRole::Close}},
                           .landscapeSize = {900, 600},
                           .portraitSize = {600, 860}});
  auto* shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
  for (const DialogWindow& w : view.windows) {
    shop->canvasGroupArray.emplace_back(w.root->AddComponent<CanvasGroup>());
    // The owned gems, where the kit puts the body.
    w.body->SetText("");
    auto* own = UiKit::Node("OwnGameMoney", w.body->transform());
    own->Stretch();
    shop->ownGameMoneyCountArray.emplace_back(UiKit::TextOn<TextWithCountUpInt>(*own, 26, UiKit::kInk));
    // While the store is prepared its notice stands in the list's place, the list (no prices yet) hidden.
    RectTransform& content = *w.listContent;
    Transform& list = *content.transform().parent();
    auto* waiting = UiKit::Label("Initializing", *list.parent(), 22, UiKit::kInk);
    const RectTransform& listRect = *list.GetComponent<RectTransform>();
    waiting->rectTransform()->Place(listRect.anchorMin(), listRect.anchorMax(), listRect.anchoredPosition(),
                                    listRect.sizeDelta(), listRect.pivot());
    waiting->SetText(UiWord(ShopManager::InitializingTextId));
    shop->initializingObjectArray.push_back(&waiting->gameObject());
    shop->listObjectArray.push_back(&list.gameObject());
    int index = 0;
    for (const PurchaseItem& item : PurchaseConst::ConsumableItems())
      shop->productUISets.push_back(MakeRow(*shop, content, *ProductTypeFromId(item.productId), index++));
    content.Place({0, 1}, {1, 1}, {0, 0}, {0, index * kRowHeight + kPad}, {0.5f, 1});
    w.Find("CloseButton")->onClick().AddListener([shop] { shop->OnClose(); });
  }
  Attach(view, *shop);
}

}  // namespace qv
