#include "growth/costume/ClosetNode.h"

#include <utility>

#include "growth/closet/ClosetDialogManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

void ClosetNode::Initialize(int number) {
  closetNumber = number;
  if (clsoetIconImage && number >= 1 && number <= static_cast<int>(closetIconSpriteArray.size()))
    clsoetIconImage->SetSprite(closetIconSpriteArray[static_cast<std::size_t>(number - 1)]);
  if (nameText) nameText->SetText(UiKit::UiWord(NameTextId + number));
  if (transitionButton) {
    transitionButton->onClick().RemoveAllListeners();
    transitionButton->onClick().AddListener([number] { ClosetDialogManager::ShowDialog(number); });
  }
  if (changeText) changeText->SetText(UiKit::UiWord(ChangeTextId));
  isInitialized = true;
  UpdateIcons();
}

void ClosetNode::Use() {
  if (button) button->SetInteractable(false);
  if (buttonText) buttonText->SetText(UiKit::UiWord(UseTextId));
}

void ClosetNode::SetChangeCloset(std::function<void(int)> action) {
  if (button) {
    button->SetInteractable(true);
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this, action = std::move(action)] {
      if (action) action(closetNumber);
    });
  }
  if (buttonText) buttonText->SetText(UiKit::UiWord(UnUseTextId));
}

}  // namespace qv
