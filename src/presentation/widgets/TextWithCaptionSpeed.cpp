/*
 * Shows a caption's first characters by turning the character count into a byte offset, so the cut
 * falls between code points.
 */
#include "presentation/widgets/TextWithCaptionSpeed.h"

#include "platform/render/RenderText.h"

namespace qv {

void TextWithCaptionSpeed::UpdateText(const std::string& currentText, int displayCharacterCount) {
  std::size_t end = platform::CodePointOffset(currentText, static_cast<std::size_t>(displayCharacterCount));
  SetText(currentText.substr(0, end));
}

}  // namespace qv
