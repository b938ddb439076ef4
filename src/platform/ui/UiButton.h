#pragma once
// A button: a click (pointer down and up over it) while it is interactable runs its onClick listeners; a click while
// it is shown but not interactable runs its onRefused listeners instead, so the player can be told why nothing
// happened.

#include "platform/ui/UiSelectable.h"

namespace qv::platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }
  UiEvent<>& onRefused() { return onRefused_; }
  void OnPointerClick(PointerEventData& data) override;
  // A click from code (the same checks as a pointer's).
  void Press();

 private:
  UiEvent<> onClick_;
  UiEvent<> onRefused_;
};

}  // namespace qv::platform
