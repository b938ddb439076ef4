/*
 * Cuts the caption at the reveal point and wraps the rest in a colour tag with zero alpha.
 */
#include "presentation/widgets/RichTextWithCaptionSpeed.h"

#include "platform/render/RenderText.h"

namespace qv {

void RichTextWithCaptionSpeed::UpdateText(const std::string& currentText, int displayCharacterCount) {
  // A character can take several bytes, so the count cannot serve as a string index.
  std::size_t split = platform::CodePointOffset(currentText, static_cast<std::size_t>(displayCharacterCount));
  std::string shown;
  // The two tags add 17 + 8 = 25 bytes.
  shown.reserve(currentText.size() + 25);
  shown.append(currentText, 0, split);
  shown += "<color=#ffffff00>";
  shown.append(currentText, split);
  shown += "</color>";
  SetText(std::move(shown));
}

}  // namespace qv
