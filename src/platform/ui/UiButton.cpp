/*
 * Sends pointer clicks and clicks from code through Press, which invokes at most one event.
 */
#include "platform/ui/UiButton.h"

namespace qv::platform {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled()) return;
  if (!IsInteractable()) {
    onRefused_.Invoke();
    return;
  }
  onClick_.Invoke();
}

}  // namespace qv::platform
