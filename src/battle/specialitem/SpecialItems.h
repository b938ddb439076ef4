#pragma once
// The five special items by what they add to the base: the plain items (skill recovery, bomb), points now (its
// explanation names the points of the current stage), the double point (its button says when it is in use) and
// the auto tap (SpecialItemAutoTap.h).

#include <string>

#include "battle/specialitem/SpecialItemParent.h"

namespace qv {

class SpecialItem final : public SpecialItemParent<SpecialItemNode> {};

class SpecialItemEarnPointNow final : public SpecialItemParent<SpecialItemNode> {
 public:
  // Every node's explanation becomes the explanation text with the bonus in it. It is written once a second and
  // mostly unchanged, so only a label that shows something else is set (a copy of the text each).
  void UpdateExplanation(const std::string& bonus) {
    platform::FormatInto(explanation, UiKit::UiWordInPlace(explanationTextId), bonus);
    ForEachNode([this](SpecialItemNode* node) {
      if (platform::Text* label = node->ExplanationText(); label && label->text() != explanation)
        label->SetText(explanation);
    });
  }

 private:
  std::string explanation;  // written again in place every second
};

class SpecialItemDoublePoint final : public SpecialItemParent<SpecialItemDoublePointNode> {
 public:
  void SetUsing(bool isUsing) {
    for (SpecialItemDoublePointNode* node : Nodes()) node->SetUsing(isUsing);
  }
};

}  // namespace qv
