/*
 * Shows the running boosts of one actor as stacks of gauges, one stack per screen layout. Attach
 * configures the component, Start registers it with the EnhancementManager, and from then on that
 * manager pushes UpdateGauge and EndEnhancement to it. The dictionary, keyed by the category's
 * number, holds the gauge pairs in the order they began, and LateUpdate turns that order into
 * positions. OnDestroy undoes both the gauges and the registration.
 */
#include "growth/enhancement/EnhancementGaugeManager.h"

#include "growth/enhancement/EnhancementManager.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "presentation/display/CanvasManager.h"

namespace qv {

using namespace qv::platform;

EnhancementGaugeManager* EnhancementGaugeManager::Attach(GameObject& actor, EnhancementTarget target, Camera* main,
                                                         Camera* ui, Vector3 pivot) {
  auto* manager = actor.AddComponent<EnhancementGaugeManager>();
  manager->enhancementTarget = target;
  manager->mainCamera = main;
  manager->uiCamera = ui;
  manager->gaugePivot = pivot;
  // Categories count from 1 and the array from 0, so the icon of category 9 sits at index 8;
  // UpdateGauge reads it with the same shift.
  for (int number = EnhancementCategoryExtensions::FirstCategory; number <= EnhancementCategoryExtensions::LastCategory;
       ++number)
    manager->iconSpriteArray[static_cast<std::size_t>(number - 1)] =
        Sprite::FindOrPlaceholder(IconFolder + ToString(static_cast<EnhancementCategory>(number)));
  return manager;
}

void EnhancementGaugeManager::Start() {
  // Registration waits for Start, so the target, cameras and icons set by Attach are in place
  // before the first update arrives.
  if (EnhancementManager::ExistsInstance()) EnhancementManager::Instance()->AddGaugeManager(*this);
}

// The range check comes first because the number later indexes the icon array. Updates go to every
// registered manager, and this filter makes each one ignore the boosts of other actors.
bool EnhancementGaugeManager::Shows(EnhancementCategory category) const {
  return EnhancementCategoryExtensions::IsCategory(static_cast<int>(category)) &&
         EnhancementCategoryExtensions::CheckTarget(category, enhancementTarget);
}

void EnhancementGaugeManager::UpdateGauge(EnhancementCategory category, float percentage) {
  if (!Shows(category)) return;
  const int key = static_cast<int>(category);
  GaugePair* pair = dictionary.Find(key);
  if (!pair) {
    EnhancementGauge::RegisterTemplate();
    const GameObject* source = Resources::LoadTemplate(EnhancementGauge::TemplatePath);
    const EnhancementGauge* original = source ? source->GetComponent<EnhancementGauge>() : nullptr;
    CanvasManager* canvases = CanvasManager::ExistsInstance() ? CanvasManager::Instance() : nullptr;
    const std::array<RectTransform*, 2> layers{canvases ? canvases->LandscapeBackUIRectTransform() : nullptr,
                                               canvases ? canvases->PortraitBackUIRectTransform() : nullptr};
    // Each half stays an empty reference when the template or its layout's layer is not there; the
    // loops over a pair skip such halves.
    GaugePair made;
    for (std::size_t i = 0; i < made.size(); ++i) {
      if (!original || !layers[i]) continue;
      if (EnhancementGauge* copy = Instantiate(original, &layers[i]->transform()))
        made[i] = copy->Initialize(iconSpriteArray[static_cast<std::size_t>(key - 1)]);
    }
    // The pair is stored even with empty halves, so the building above runs once per run of a
    // boost and not every frame.
    dictionary.Add(key, made);
    pair = dictionary.Find(key);
  }
  for (auto& gauge : *pair)
    if (auto* g = gauge.Get()) g->UpdateGauge(percentage);
}

// Ending a boost that never got a gauge is harmless: there is no pair to destroy.
void EnhancementGaugeManager::EndEnhancement(EnhancementCategory category) {
  if (!Shows(category)) return;
  const int key = static_cast<int>(category);
  if (GaugePair* pair = dictionary.Find(key)) DestroyPair(*pair);
  dictionary.Remove(key);
}

void EnhancementGaugeManager::LateUpdate() {
  if (dictionary.empty()) return;
  auto* main = mainCamera.Get();
  auto* ui = uiCamera.Get();
  if (!main || !ui) return;
  // The gauges live in the UI camera's world, so the actor's point goes from the main camera's
  // world to the screen and from there into the UI's.
  const Vector3 anchor = ui->ScreenToWorldPoint(main->WorldToScreenPoint(transform().position() + gaugePivot));
  const Vector3 up = transform().up();
  int k = 0;
  for (const auto& [key, pair] : dictionary) {
    for (std::size_t i = 0; i < pair.size(); ++i) {
      auto* gauge = pair[i].Get();
      if (!gauge) continue;
      // The third pair (k = 2) hangs 2.2 units below the anchor in landscape and 1.2 in portrait.
      Vector3 at = anchor + up * (diffArray[i] * static_cast<float>(k));
      // The gauge keeps its own depth; the converted point's z belongs to the cameras and not to
      // the UI layer.
      at.z = gauge->transform().position().z;
      gauge->transform().SetPosition(at);
    }
    ++k;
  }
}

void EnhancementGaugeManager::OnDestroy() {
  // The gauges are children of the canvas layers and not of the actor, so they would outlive it if
  // they were not destroyed here.
  for (const auto& entry : dictionary.Entries()) {
    GaugePair pair = entry.second;
    DestroyPair(pair);
  }
  dictionary.clear();
  if (EnhancementManager::ExistsInstance()) EnhancementManager::Instance()->RemoveGaugeManager(*this);
}

void EnhancementGaugeManager::DestroyPair(GaugePair& pair) {
  for (auto& gauge : pair)
    if (auto* g = gauge.Get()) Destroy(&g->gameObject());
}

}  // namespace qv
