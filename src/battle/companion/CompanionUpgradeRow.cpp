/*
 * Builds a companion's list row by adding an Upgrade to the given object, setting its texts, icon
 * and limit, and handing it the created nodes. The setup is kept, because Initialize passes the
 * start level and the callbacks to the Upgrade only later.
 */
#include "battle/companion/CompanionUpgradeRow.h"

#include "platform/scene/Transform.h"

namespace qv {

CompanionUpgradeRow::CompanionUpgradeRow(CompanionRowSetup setup, platform::GameObject& rowsObject,
                                         UpgradeNodeCreator& creator)
    : setup_(std::move(setup)) {
  upgrade_ = rowsObject.AddComponent<Upgrade>();
  upgrade_->SetStatusType(StatusType::Int);
  upgrade_->InitializeText("", setup_.explanationTextFormat, setup_.upgradeTextFormat);
  if (setup_.icon) upgrade_->SetIcon(setup_.icon);
  upgrade_->HidePlus();
  upgrade_->SetLevelLimit(setup_.levelLimit);

  auto nodes = creator.InstantiateNode(UpgradeCategory::Companion);
  for (UpgradeNode* node : nodes) {
    if (!node) continue;
    platform::Transform* list = node->transform().parent();
    // The list keeps a placeholder where each companion's row goes until it is released (never another row).
    if (platform::Transform* placeholder = list ? list->GetChild(setup_.id) : nullptr;
        placeholder && placeholder != &node->transform() && !placeholder->gameObject().GetComponent<UpgradeNode>())
      platform::DestroyImmediate(&placeholder->gameObject());
    // The placeholder has been destroyed at once rather than at the frame's end, so the node takes
    // over its index and the rows after it keep theirs.
    node->transform().SetSiblingIndex(setup_.id);
    if (node->InfoIconImage()) node->InfoIconImage()->gameObject().SetActive(true);
  }
  upgrade_->SetUpgradeNode(nodes);
}

void CompanionUpgradeRow::Initialize() {
  if (upgrade_) upgrade_->Initialize(setup_.id, setup_.level, setup_.status, setup_.cost, setup_.onUpgrade);
}

}  // namespace qv
