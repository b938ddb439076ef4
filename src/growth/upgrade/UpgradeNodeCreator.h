#pragma once
// Makes the node pairs (landscape, portrait) of upgrade rows from their templates into the menu's list contents.
// When created it gives nodes to the scene's own rows: the direct children of its first child, the first row
// (the hero's) from the ordinary templates and every later one (the skills) from the skill templates.

#include <array>
#include <vector>

#include "growth/upgrade/UpgradeNode.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv {

enum class UpgradeCategory : int { Player = 1, Companion = 2, ReincarnationAccessory = 3 };

class UpgradeNodeCreator : public platform::Component {
 public:
  using NodePair = std::array<UpgradeNode*, 2>;
  using Templates = std::array<platform::Ref<UpgradeNode>, 2>;

  // Set by the scene: templates [landscape, portrait], and the list contents by category − 1.
  Templates upgradeNodeTemplateArray;
  Templates upgradeSkillNodeTemplateArray;
  Templates upgradeReincarnationAccessoryNodeTemplateArray;
  std::vector<platform::Ref<platform::Transform>> upgradeContentLandscapeArray;
  std::vector<platform::Ref<platform::Transform>> upgradeContentPortraitArray;

  void Awake() override;

  // A new node pair in the category's contents: the accessory templates for accessories, else the ordinary ones.
  NodePair InstantiateNode(UpgradeCategory category);
  NodePair InstantiateNode(UpgradeCategory category, const Templates& templates);
  // Nodes for the rows under the first child that have none yet.
  void CreateSceneRowNodes();
};

}  // namespace qv
