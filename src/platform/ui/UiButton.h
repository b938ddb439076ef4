#pragma once
// A button: a click (pointer down and up over it) while it is interactable runs its onClick listeners.

#include "platform/ui/UiSelectable.h"

namespace qv::platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& data) override;
  // A click from code (the same checks as a pointer's).
  void Press();

 private:
  UiEvent<> onClick_;
};

}  // namespace qv::platform
