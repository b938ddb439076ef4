/*
 * Forwards text access to `textObject`; without one, SetText does nothing.
 */
#include "presentation/widgets/ButtonWithText.h"

namespace qv {

std::string ButtonWithText::text() const { return textObject ? textObject->text() : std::string(); }

void ButtonWithText::SetText(std::string text) {
  if (textObject) textObject->SetText(std::move(text));
}

}  // namespace qv
