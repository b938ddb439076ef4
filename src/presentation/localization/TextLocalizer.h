#pragma once
// Sets the UI words of a screen's texts once, when the screen is created: each entry names a UI text id and
// the text controls that show its word.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"

namespace qv {

struct TextLocalizeData {
  int localizeTextId = 0;
  std::vector<platform::Ref<platform::Text>> textArray;
  const std::vector<platform::Ref<platform::Text>>& TextArray() const { return textArray; }
};

struct TextFontLocalizeData {
  std::vector<TextLocalizeData> textLocalizeDataArray;
};

class TextLocalizer : public platform::Component {
 public:
  std::vector<TextFontLocalizeData> localizeDataArray;

  void Awake() override;
};

}  // namespace qv
