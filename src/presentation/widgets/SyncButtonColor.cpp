/*
 * Carries a selectable's disabled tint over to the graphics below it. Awake records their colours
 * as defaults, OnEnable and Start apply the tint at once if the selectable is not interactable,
 * and LateUpdate compares its state with the last reading and starts fades on a change. The
 * running fades are kept in routineList so that a new change can stop them first.
 */
#include "presentation/widgets/SyncButtonColor.h"

#include "core/extensions/TransformExtensions.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

using platform::Color;
using platform::Graphic;

bool SyncButtonColor::IsColorTint() const {
  return selectable && selectable->transition() == platform::Selectable::Transition::ColorTint;
}

void SyncButtonColor::Awake() {
  selectable = GetComponent<platform::Selectable>();
  // Decided once: without a ColorTint selectable at this point the component stays idle for good,
  // and no colours are recorded.
  inert_ = !IsColorTint();
  if (inert_) return;
  fadeDuration = selectable->colors().fadeDuration;
  TransformExtensions::FindAllChildrensComponent<Graphic>(
      transform(), [this](Graphic* g) { graphicDefaultColorMap.emplace_back(g, g->color()); });
}

void SyncButtonColor::OnEnable() {
  // IsColorTint also tests that the selectable still exists, so it must come before the
  // interactable call.
  if (!inert_ && IsColorTint() && !selectable->interactable()) ImmediateChangeDisabledColor();
}

// Repeated because the state may have been set between enabling and the first frame.
void SyncButtonColor::Start() { OnEnable(); }

void SyncButtonColor::LateUpdate() {
  if (inert_ || !selectable) return;
  bool reading = selectable->interactable();
  if (!watching_) {
    // The first reading is the starting state.
    watching_ = true;
    lastInteractable_ = reading;
    return;
  }
  if (reading == lastInteractable_) return;
  lastInteractable_ = reading;
  ChangeInteractable(reading);
}

void SyncButtonColor::StopFades() {
  for (auto& handle : routineList) SceneTimerExtensions::SafeStopRoutine(handle);
  routineList.clear();
}

void SyncButtonColor::ChangeInteractable(bool interactable) {
  StopFades();
  if (interactable)
    ChangeDefaultColor();
  else
    ChangeDisabledColor();
}

void SyncButtonColor::Fade(Graphic* graphic, Color from, Color to) {
  // The graphic may be destroyed during the fade, so each step checks the reference.
  platform::Ref<Graphic> target = graphic;
  routineList.push_back(SceneTimerExtensions::CallLerpSmooth(this, fadeDuration, [target, from, to](float t) {
    if (target) target->SetColor(Color::Lerp(from, to, t));
  }));
}

void SyncButtonColor::ChangeDefaultColor() {
  StopFades();
  for (auto& [graphic, defaultColor] : graphicDefaultColorMap)
    if (graphic) Fade(graphic.Get(), graphic->color(), defaultColor);
}

void SyncButtonColor::ChangeDisabledColor() {
  Color disabled = selectable->colors().disabledColor;
  for (auto& [graphic, defaultColor] : graphicDefaultColorMap)
    if (graphic) Fade(graphic.Get(), graphic->color(), graphic->color() * disabled);
}

void SyncButtonColor::ImmediateChangeDisabledColor() {
  Color disabled = selectable->colors().disabledColor;
  for (auto& [graphic, defaultColor] : graphicDefaultColorMap)
    if (graphic) graphic->SetColor(defaultColor * disabled);
}

}  // namespace qv
