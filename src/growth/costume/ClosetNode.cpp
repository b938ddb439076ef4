/*
 * Shows one closet from the saved record: its picture and name, the hung pieces and a locked or
 * open shade for each place. Initialize comes first, since the record is looked up by the number
 * it stores; later changes come in through UpdateIcons, which ends in UpdateAnimators. Use and
 * SetChangeCloset switch the select button between its two states.
 */
#include "growth/costume/ClosetNode.h"

#include <utility>

#include "core/save/GameDataManager.h"
#include "growth/closet/ClosetDialogManager.h"
#include "growth/costume/CostumeManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

void ClosetNode::Initialize(int number) {
  closetNumber = number;
  if (clsoetIconImage && number >= 1 && number <= static_cast<int>(closetIconSpriteArray.size()))
    clsoetIconImage->SetSprite(closetIconSpriteArray[static_cast<std::size_t>(number - 1)]);
  if (nameText) nameText->SetText(UiKit::UiWord(NameTextId + number));
  if (transitionButton) {
    // Clearing first keeps a repeated Initialize from opening the dialog twice on one press.
    transitionButton->onClick().RemoveAllListeners();
    transitionButton->onClick().AddListener([number] { ClosetDialogManager::ShowDialog(number); });
  }
  if (changeText) changeText->SetText(UiKit::UiWord(ChangeTextId));
  isInitialized = true;
  UpdateIcons();
}

void ClosetNode::OnEnable() {
  // Animators are skipped while the node is hidden, so their state is sent again when it appears.
  if (isInitialized) UpdateAnimators();
}

void ClosetNode::UpdateIcons() {
  const GameData& data = GameDataManager::GameData();
  const std::vector<int>* list = data.GetClosetList(closetNumber);
  if (!list) return;
  for (std::size_t p = 0; p < iconImageArray.size() && p < list->size(); ++p) {
    if (!iconImageArray[p]) continue;
    const int id = (*list)[p];
    // Places come in pairs: 0 and 1 belong to hanger 1, 4 and 5 to hanger 3. With two hangers
    // bought, places 4 and 5 show no icon.
    const bool bought = static_cast<int>(p) / 2 + 1 <= data.purchasedClosetHangerCount;
    auto row = bought && id > 0 ? CostumeManager::FindRow(id) : nullptr;
    iconImageArray[p]->SetSprite(row ? CostumeManager::SmallIcon(*row) : nullptr);
    iconImageArray[p]->gameObject().SetActive(row != nullptr);
  }
  UpdateAnimators();
}

void ClosetNode::UpdateAnimators() {
  if (!gameObject().activeInHierarchy()) return;
  const GameData& data = GameDataManager::GameData();
  const std::vector<int>* list = data.GetClosetList(closetNumber);
  if (!list) return;
  for (std::size_t p = 0; p < iconAnimatorArray.size() && p < list->size(); ++p) {
    const auto& animator = iconAnimatorArray[p];
    if (!animator) continue;
    animator->SetInteger("CostumeId", (*list)[p]);
    // Odd places hold headgear.
    animator->SetBool("IsHeadgear", p % 2 == 1);
    animator->SetTrigger(static_cast<int>(p) / 2 + 1 <= data.purchasedClosetHangerCount ? "Wait" : "Lock");
  }
}

void ClosetNode::Use() {
  if (button) button->SetInteractable(false);
  if (buttonText) buttonText->SetText(UiKit::UiWord(UseTextId));
}

void ClosetNode::SetChangeCloset(std::function<void(int)> action) {
  if (button) {
    button->SetInteractable(true);
    // The old listener goes first, so one press runs one action however often the node was
    // reselected.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this, action = std::move(action)] {
      if (action) action(closetNumber);
    });
  }
  if (buttonText) buttonText->SetText(UiKit::UiWord(UnUseTextId));
}

}  // namespace qv
