/*
 * Builds the small countdown widget of one boost and lets its owner drive it. FillGauge is the
 * template's builder: it assembles frame, bar and icon and stores the two images in the component,
 * and Initialize and UpdateGauge write through those references. RegisterTemplate has to run
 * before the template is loaded by its path.
 */
#include "growth/enhancement/EnhancementGauge.h"

#include "platform/io/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

using namespace qv::platform;
using namespace qv::UiKit;

namespace {

// An icon at the left in a dark frame, the bar filling the rest from the left.
void FillGauge(GameObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {EnhancementGauge::Width, EnhancementGauge::Height});
  auto* gauge = root.AddComponent<EnhancementGauge>();
  Box("Frame", root.transform(), kInk)->rectTransform()->Stretch();
  constexpr float border = 3;
  const float iconSize = EnhancementGauge::Height;
  // The track stretches with the root less 40 by 6 units, so it is 110 by 28 in a gauge of 150 by
  // 34; the shift of 17 to the right clears the icon.
  auto* track =
      PlacedNode("Track", root.transform(), {0, 0}, {1, 1}, {iconSize / 2, 0}, {-iconSize - 2 * border, -2 * border});
  track->gameObject().AddComponent<Image>()->SetColor(kNight);
  Image* bar = Box("Bar", track->transform(), kGold);
  bar->rectTransform()->Stretch();
  // UpdateGauge sets a fill amount, which needs the filled type; with origin 0 the bar shrinks
  // towards the icon.
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  bar->SetFillOrigin(0);
  gauge->gaugeImage = bar;
  auto* iconPlace =
      PlacedNode("Icon", root.transform(), {0, 0.5f}, {0, 0.5f}, {iconSize / 2, 0}, {iconSize + 8, iconSize + 8});
  auto* icon = iconPlace->gameObject().AddComponent<Image>();
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  gauge->iconImage = icon;
}

}  // namespace

EnhancementGauge* EnhancementGauge::Initialize(SpritePtr icon) {
  if (auto* image = iconImage.Get()) image->SetSprite(std::move(icon));
  return this;
}

void EnhancementGauge::UpdateGauge(float percentage) {
  if (auto* image = gaugeImage.Get()) image->SetFillAmount(percentage);
}

void EnhancementGauge::RegisterTemplate() {
  // The check makes repeated calls harmless, so callers may register just before each load.
  if (!Resources::HasTemplate(TemplatePath)) Resources::RegisterTemplate(TemplatePath, FillGauge);
}

}  // namespace qv
