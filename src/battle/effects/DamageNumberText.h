#pragma once
// The text of a floating damage number. Its font draws the letters "A" to "L" as the myriad unit marks
// (万, 億, 兆, ...) while it shows a number in a language written with Chinese characters, so the numbers carry
// one-letter units and still read as their units. letters() keeps the text as it was given. A sibling text named
// "Shadow" (drawn before it) shows the same text as its dark edge.

#include <string>
#include <string_view>

#include "platform/ui/UiText.h"

namespace qv {

class DamageNumberText final : public platform::Text {
 public:
  static constexpr std::string_view ShadowName = "Shadow";

  // Whether "A" to "L" are drawn as the unit marks (set before the text).
  bool drawsUnitLetters = false;

  void SetText(std::string_view text) override;
  const std::string& letters() const { return letters_; }

  // The text as the unit-letter font draws it: each of "A" to "L" becomes its unit mark.
  static std::string DrawnText(std::string_view letters);

 private:
  std::string letters_;
};

}  // namespace qv
