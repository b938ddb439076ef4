#pragma once
// The look of the upgrade rows in the menu: node templates for each kind of row and layout (icon, name, level,
// explanation, the buy button with the price and the gain, the detail button over the row, a lock for skill rows),
// their animations ("Upgrade", "Get"; the lock's "IsUnLock" and "IsLevelMax"), and the scrolling list of a tab
// that the nodes are cloned into, stacked from the top.

#include <string>

#include "growth/upgrade/UpgradeNode.h"
#include "growth/upgrade/UpgradeNodeCreator.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Ui.h"

namespace qv {

// Stacks the active children of its rectangle from the top down and sizes it to hold them all.
class UpgradeListLayout : public platform::Component {
 public:
  float spacing = 8;
  float padding = 8;

  void LateUpdate() override;
  // Lays the children out now.
  void Arrange();
};

namespace UpgradeNodeView {

enum class Kind { Ordinary, Skill, ReincarnationAccessory };

inline constexpr float UpgradeSeconds = 0.2f;
inline constexpr float GetSeconds = 0.4f;
inline constexpr float UnlockSeconds = 0.3f;

// A clip that fades its object's alpha from `from` to `to`.
platform::AnimationClip Shade(std::string name, float seconds, float from, float to, bool loop = false);

// The node template of `kind` for `layout` (0 landscape, 1 portrait): a registered template under
// "UpgradeNodes/", so each copy is built afresh with references to its own parts.
UpgradeNode* Template(Kind kind, int layout);
// The same template (the holder is not needed: registered templates live outside every scene).
inline UpgradeNode* BuildTemplate(platform::Transform& /*holder*/, Kind kind, int layout) {
  return Template(kind, layout);
}
// The creator's three pairs of templates.
void BuildTemplates(UpgradeNodeCreator& creator);
// A scrolling list filling a tab's content; the returned rectangle (with an UpgradeListLayout) takes the nodes.
platform::RectTransform* BuildList(platform::RectTransform& tabContent);

}  // namespace UpgradeNodeView

}  // namespace qv
