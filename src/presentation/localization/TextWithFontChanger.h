#pragma once
// A text control that takes the font of the language in force on its first frame (Japanese keeps the
// authored font).

#include "platform/ui/UiText.h"

namespace qv {

class TextWithFontChanger : public platform::Text {
 public:
  void Start() override;
};

}  // namespace qv
