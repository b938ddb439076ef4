#pragma once
// One closet of the Outfits tab's Closet page, as drawn in one layout: its picture and name, the button that
// selects it (it reads "in use" on the selected closet) and the button that opens the closet dialog.

#include <array>
#include <functional>

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class ClosetNode : public platform::Component {
 public:
  static constexpr int NameTextId = 46000;  // closet n's name is this + n
  static constexpr int UseTextId = 46004;
  static constexpr int UnUseTextId = 46005;
  static constexpr int ChangeTextId = 46006;

  // From the node's template.
  std::array<platform::SpritePtr, 3> closetIconSpriteArray{};
  platform::Ref<platform::Image> clsoetIconImage;
  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Text> buttonText;
  platform::Ref<platform::Text> changeText;
  platform::Ref<platform::Button> transitionButton;
  // One per place of the closet's list (body and headgear of hangers 1 to 3).
  std::array<platform::Ref<platform::Animator>, 6> iconAnimatorArray{};
  std::array<platform::Ref<platform::Image>, 6> iconImageArray{};

  void Initialize(int closetNumber);
  void OnEnable() override;
  // The hung pieces' icons and their places' animators (locked for a hanger not bought).
  void UpdateIcons();
  void UpdateAnimators();
  void Use();
  void SetChangeCloset(std::function<void(int closetNumber)> action);

  int ClosetNumber() const { return closetNumber; }
  bool IsInitialized() const { return isInitialized; }

 private:
  bool isInitialized = false;
  int closetNumber = 0;
};

}  // namespace qv
