#pragma once
// A typewriter text that lays the whole caption out from the start and draws the unrevealed rest
// transparent, so lines don't re-wrap while the caption types. Needs rich text on.

#include "presentation/widgets/TextWithCaptionSpeedParent.h"

namespace qv {

class RichTextWithCaptionSpeed : public TextWithCaptionSpeedParent {
 protected:
  void UpdateText(const std::string& currentText, int displayCharacterCount) override;
};

}  // namespace qv
