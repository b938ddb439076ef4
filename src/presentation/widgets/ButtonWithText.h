#pragma once
// A button whose text property reads and writes the text control inside it.

#include <string>

#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace qv {

class ButtonWithText : public platform::Button {
 public:
  // Set by the screen.
  platform::Ref<platform::Text> textObject;

  // Empty when the button has no text control.
  std::string text() const;
  void SetText(std::string text);
};

}  // namespace qv
