/*
 * Keeps the text as given in letters_ and draws a converted copy, the same on the shadow sibling
 * and on the text itself.
 */
#include "battle/effects/DamageNumberText.h"

#include "core/numbers/InfiniteFloat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace qv {

std::string DamageNumberText::DrawnText(std::string_view letters) {
  std::string drawn;
  drawn.reserve(letters.size() + 4);
  for (char c : letters) {
    // Only these twelve capitals are swapped: "C" has offset 2 and takes entry 3 of unitC, while
    // digits and points pass through unchanged.
    if (c >= 'A' && c <= 'L') {
      // "A" is the first unit above one (the standard table's entry 1).
      drawn.append(InfiniteFloat::unitC[static_cast<std::size_t>(c - 'A') + 1]);
    } else {
      drawn.push_back(c);
    }
  }
  return drawn;
}

void DamageNumberText::SetText(std::string_view text) {
  letters_.assign(text);
  std::string drawn = drawsUnitLetters ? DrawnText(letters_) : letters_;
  if (platform::Transform* parent = transform().parent())
    if (platform::Transform* shadow = parent->Find(ShadowName))
      if (auto* edge = shadow->gameObject().GetComponent<platform::Text>()) edge->SetText(drawn);
  // The qualified call reaches the base class; an unqualified one would enter this override again
  // without end.
  Text::SetText(drawn);
}

}  // namespace qv
