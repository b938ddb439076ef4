#include "growth/upgrade/ValueInformationView.h"

#include "growth/upgrade/UpgradeNodeView.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiImage.h"
#include "presentation/widgets/TextWithCountUp.h"
#include "presentation/widgets/UiKit.h"

namespace qv::ValueInformationView {

using namespace qv::platform;
using namespace qv::UiKit;

ValueInformation& Build(GameObject& owner, const std::string& name, const std::string& iconSprite,
                        const std::array<Transform*, 2>& parents, const std::array<Place, 2>& places) {
  auto* information = owner.AddComponent<ValueInformation>();
  Ref<ValueInformation> ref(information);
  const auto controller =
      UpgradeNodeView::FadeController(name, FadeSeconds, "OnBeginChangeValue", FadeSeconds, "OnClosedInformation");
  for (std::size_t l = 0; l < 2; ++l) {
    if (!parents[l]) continue;
    const Place& place = places[l];
    auto* popup = PlacedNode(name, *parents[l], place.anchor, place.anchor, place.position, Size);
    popup->gameObject().AddComponent<Image>()->SetColor(kBand);
    auto* icon = PlacedNode("Icon", popup->transform(), {0, 0.5f}, {0, 0.5f}, {28, 0}, {40, 40});
    auto* iconImage = icon->gameObject().AddComponent<Image>();
    iconImage->SetSprite(Sprite::FindOrPlaceholder(iconSprite));
    iconImage->SetPreserveAspect(true);
    iconImage->SetRaycastTarget(false);
    auto* count = PlacedNode("Count", popup->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    count->SetOffsetMin({56, 0});
    auto* text = TextOn<TextWithCountUp>(*count, 26, kGold, TextAnchor::MiddleLeft);
    auto* animator = popup->gameObject().AddComponent<Animator>(controller);
    animator->AddEventHandler(information, "OnBeginChangeValue", [ref](const AnimationEvent&) {
      if (ref) ref->OnBeginChangeValue();
    });
    animator->AddEventHandler(information, "OnClosedInformation", [ref](const AnimationEvent&) {
      if (ref) ref->OnClosedInformation();
    });
    popup->gameObject().SetActive(false);
    information->animatorArray.emplace_back(animator);
    information->textArray.emplace_back(text);
  }
  return *information;
}

}  // namespace qv::ValueInformationView
