/*
 * Gives upgrade rows their on-screen nodes by cloning a landscape and a portrait template into the
 * list content of the row's category. On Awake it serves the rows already in the scene; for
 * others, InstantiateNode returns a pair that the caller hands to the row. Templates and contents
 * must be set before either path runs.
 */
#include "growth/upgrade/UpgradeNodeCreator.h"

#include "growth/upgrade/UpgradeParent.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

void UpgradeNodeCreator::Awake() { CreateSceneRowNodes(); }

void UpgradeNodeCreator::CreateSceneRowNodes() {
  if (transform().childCount() == 0) return;
  bool first = true;
  for (Transform* child : transform().GetChild(0)->children()) {
    auto* row = child->gameObject().GetComponent<UpgradeParent>();
    if (!row) continue;
    const Templates& templates = first ? upgradeNodeTemplateArray : upgradeSkillNodeTemplateArray;
    // Cleared even when the first row already has nodes, so the second row still gets the skill
    // templates.
    first = false;
    if (row->UpgradeNodeArray()[0] || row->UpgradeNodeArray()[1]) continue;
    row->SetUpgradeNode(InstantiateNode(UpgradeCategory::Player, templates));
  }
}

UpgradeNodeCreator::NodePair UpgradeNodeCreator::InstantiateNode(UpgradeCategory category) {
  return InstantiateNode(category, category == UpgradeCategory::ReincarnationAccessory
                                       ? upgradeReincarnationAccessoryNodeTemplateArray
                                       : upgradeNodeTemplateArray);
}

UpgradeNodeCreator::NodePair UpgradeNodeCreator::InstantiateNode(UpgradeCategory category, const Templates& templates) {
  // Categories start at 1, so Player (1) reads slot 0. A category of 0 wraps to a huge index,
  // fails the bounds check and yields null.
  auto index = static_cast<std::size_t>(static_cast<int>(category) - 1);
  auto content = [index](const std::vector<Ref<Transform>>& contents) -> Transform* {
    return index < contents.size() ? contents[index].Get() : nullptr;
  };
  Transform* landscape = content(upgradeContentLandscapeArray);
  Transform* portrait = content(upgradeContentPortraitArray);
  if (!templates[0] || !templates[1] || !landscape || !portrait) {
    Log::Error("{}: no node template or list content for category {}", gameObject().name(), static_cast<int>(category));
    return {nullptr, nullptr};
  }
  return {Instantiate(templates[0].Get(), landscape), Instantiate(templates[1].Get(), portrait)};
}

}  // namespace qv
