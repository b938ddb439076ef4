#pragma once
// A typewriter text that shows only the revealed part of its caption.

#include "presentation/widgets/TextWithCaptionSpeedParent.h"

namespace qv {

class TextWithCaptionSpeed : public TextWithCaptionSpeedParent {
 protected:
  void UpdateText(const std::string& currentText, int displayCharacterCount) override;
};

}  // namespace qv
