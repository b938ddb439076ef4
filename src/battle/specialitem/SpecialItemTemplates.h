#pragma once
// The node templates of the item list ("SpecialItems/Node", "SpecialItems/AutoTapNode",
// "SpecialItems/DoublePointNode"), one row each, the same in both layouts: the icon on the left, the name over
// the explanation, the buy button on the right with the cost (the auto-tap and double-point buttons also say
// whether the item is in use), and the lock mark of a restricted boss over the whole row, hidden.

#include <string>

namespace qv {

class SpecialItemNode;
class SpecialItemAutoTapNode;
class SpecialItemDoublePointNode;

namespace SpecialItemTemplates {

inline constexpr float RowHeight = 86;

SpecialItemNode* Node();
SpecialItemAutoTapNode* AutoTapNode();
SpecialItemDoublePointNode* DoublePointNode();

}  // namespace SpecialItemTemplates
}  // namespace qv
