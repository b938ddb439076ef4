#pragma once
// One closet of the Outfits tab's Closet page, as drawn in one layout: its picture and name, the button that
// selects it (it reads "in use" on the selected closet) and the button that opens the closet dialog.

#include <array>
#include <functional>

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

  void Initialize(int closetNumber);
  // The hung pieces' icons; they come with the closet dialog.
  void UpdateIcons() {}
  void Use();
  void SetChangeCloset(std::function<void(int closetNumber)> action);

  int ClosetNumber() const { return closetNumber; }
  bool IsInitialized() const { return isInitialized; }

 private:
  bool isInitialized = false;
  int closetNumber = 0;
};

}  // namespace qv
