/*
 * Builds the pop-up from code: one fade controller for both layouts, and on each canvas a band, an
 * icon and a number. Animation events lead from each Animator to the single ValueInformation on
 * the owner, which shows the objects and triggers "Close" in return. The animator finds receivers
 * by name, so the event names given to FadeController must equal those the handlers are added
 * under.
 */
#include "growth/upgrade/ValueInformationView.h"

#include "growth/upgrade/UpgradeNodeView.h"
#include "growth/upgrade/ValueInformation.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "presentation/widgets/TextWithCountUp.h"
#include "presentation/widgets/UiKit.h"

namespace qv::ValueInformationView {

using namespace platform;
using namespace UiKit;

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kTextSize = 26;

}  // namespace

std::shared_ptr<const AnimatorController> FadeController(const std::string& name, float inSeconds,
                                                         const std::string& shownEvent, float outSeconds,
                                                         const std::string& hiddenEvent) {
  using UpgradeNodeView::Shade;
  auto c = std::make_shared<AnimatorController>(name);
  c->AddTrigger("Close");
  auto& layer = c->AddLayer("Base Layer");
  // "In" is added first because a layer starts in its first state by default; a rebind on showing
  // the object therefore begins with the fade in.
  layer.AddState("In", Shade("In", inSeconds, 0, 1).Event(1, shownEvent));
  layer.AddState("Shown", Shade("Shown", 0.05f, 1, 1, true));
  layer.AddState("Out", Shade("Out", outSeconds, 1, 0).Event(1, hiddenEvent));
  layer.AddState("Hidden", Shade("Hidden", 0.05f, 0, 0, true));
  layer.AddTransition("In", "Shown").ExitTime(1);
  // Taken from any state, so a "Close" set during the fade in cuts it short, and `shownEvent` at
  // its end does not fire.
  layer.AddAnyStateTransition("Out").If("Close");
  layer.AddTransition("Out", "Hidden").ExitTime(1);
  return c;
}

ValueInformation* Build(GameObject& owner, const std::string& name, const std::array<Transform*, 2>& canvases,
                        const std::array<Place, 2>& places, const std::string& iconSprite, Color textColor) {
  auto* information = owner.AddComponent<ValueInformation>();
  // The handlers capture this Ref rather than the raw pointer and test it before the call.
  Ref<ValueInformation> ref(information);
  const auto controller = FadeController(name, kFadeSeconds, "OnBeginChangeValue", kFadeSeconds, "OnClosedInformation");
  for (std::size_t l = 0; l < 2; ++l) {
    // A missing canvas adds no entry, so an index in animatorArray is no layout number: with
    // portrait alone, its animator is at 0.
    if (!canvases[l]) continue;
    auto* popup = PlacedNode(name, *canvases[l], places[l].anchor, places[l].anchor, places[l].position, Size);
    popup->gameObject().AddComponent<Image>()->SetColor(kBand);
    auto* icon = PlacedNode("Icon", popup->transform(), {0, 0.5f}, {0, 0.5f}, {28, 0}, {40, 40});
    auto* iconImage = icon->gameObject().AddComponent<Image>();
    iconImage->SetSprite(Sprite::FindOrPlaceholder(iconSprite));
    iconImage->SetPreserveAspect(true);
    iconImage->SetRaycastTarget(false);
    auto* count = PlacedNode("Count", popup->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Keeps the left 56 units of the band for the icon; of the 160 units of width, 104 remain for
    // the number.
    count->SetOffsetMin({56, 0});
    auto* text = TextOn<TextWithCountUp>(*count, kTextSize, textColor, TextAnchor::MiddleLeft);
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
  return information;
}

}  // namespace qv::ValueInformationView
