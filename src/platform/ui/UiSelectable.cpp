/*
 * Turns pointer events, the interactable flag and the canvas groups above into one selection
 * state, and fades the target graphic to that state's colour. The handlers change pointerInside_
 * and pointerDown_ and then call EvaluateAndTransition, which acts only when the state differs
 * from shown_ or the change is instant. Update catches changes that come from the groups.
 */
#include "platform/ui/UiSelectable.h"

#include "platform/scene/GameObject.h"

namespace qv::platform {

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
  lastInteractable_ = IsInteractable();
  keptTree_.Take(transform());
}

// Instant, so the colour is applied even if the state equals shown_: OnDisable turned the graphic
// white without changing shown_.
void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = false;
  if (transition_ == Transition::ColorTint)
    if (Graphic* g = targetGraphic_.Get()) g->CrossFadeColor(Color::White(), 0, true, true);
}

void Selectable::Update() {
  if (keptTree_.Stands()) return;
  bool now = IsInteractable();
  // Taken even when the answer is the same, or later frames would work it out again.
  keptTree_.Take(transform());
  if (now != lastInteractable_) {
    lastInteractable_ = now;
    EvaluateAndTransition(false);
  }
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Both are brought up to date here so that Update doesn't handle the same change again.
  lastInteractable_ = IsInteractable();
  keptTree_.Take(transform());
  if (isActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order decides: disabled hides a press, and a press dragged outside shows as Normal until
  // the pointer is back.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  SelectionState state = currentSelectionState();
  if (!instant && state == shown_) return;
  shown_ = state;
  if (transition_ != Transition::ColorTint) return;
  Graphic* g = targetGraphic_.Get();
  if (!g) return;
  Color tint;
  switch (state) {
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      break;
    case SelectionState::Selected:
      tint = colors_.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      break;
    default:
      tint = colors_.normalColor;
      break;
  }
  g->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  // Counts the pointer as inside without waiting for an enter event, since Pressed needs both
  // flags.
  pointerInside_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition(false);
}

}  // namespace qv::platform
