#pragma once
// One upgrade row as it is drawn in one layout (the landscape node and the portrait node of a row are two of
// these): its texts, its buy button with the ×1/×10/×100 picture, the detail button over the row and, on skill
// rows, the lock. The row (UpgradeParent) fills it; the node only remembers its lock and level-max looks so it can
// show them again whenever it comes back on screen.

#include <array>

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class UpgradeNode : public platform::Component {
 public:
  // From the node's template.
  std::array<platform::SpritePtr, 3> upCountSpriteArray{};  // ×1, ×10, ×100
  // The buy button's face while it cannot be pressed, whatever the up-count (none: the up-count's, tinted).
  platform::SpritePtr disabledSprite;
  platform::Ref<platform::Animator> lockAnimator;
  platform::Ref<platform::GameObject> lockObject;
  platform::Ref<platform::Text> lockText;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Image> icon;
  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::Text> levelText;
  platform::Ref<platform::Text> explanationText;
  platform::Ref<platform::Text> costText;
  platform::Ref<platform::Text> upgradeText;
  platform::Ref<platform::Button> upgradeButton;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Text> evolutionLevelText;
  platform::Ref<platform::Image> infoIconImage;
  platform::Ref<platform::RectTransform> tutorialGuid;
  platform::Ref<platform::Image> buttonImage;

  platform::GameObject* LockObject() const { return lockObject.Get(); }
  platform::Text* LockText() const { return lockText.Get(); }
  platform::Animator* Animator() const { return animator.Get(); }
  platform::Image* Icon() const { return icon.Get(); }
  platform::Text* NameText() const { return nameText.Get(); }
  platform::Text* LevelText() const { return levelText.Get(); }
  platform::Text* ExplanationText() const { return explanationText.Get(); }
  platform::Text* CostText() const { return costText.Get(); }
  platform::Text* UpgradeText() const { return upgradeText.Get(); }
  platform::Button* UpgradeButton() const { return upgradeButton.Get(); }
  platform::Button* Button() const { return button.Get(); }
  platform::Text* EvolutionLevelText() const { return evolutionLevelText.Get(); }
  platform::Image* InfoIconImage() const { return infoIconImage.Get(); }
  platform::RectTransform* TutorialGuid() const { return tutorialGuid.Get(); }
  bool IsUnLock() const { return isUnLock; }
  bool IsLevelMax() const { return isLevelMax; }

  // The buy button's picture for 1, 10 or 100 levels a tap; any other count leaves it as it is.
  void SetUpCount(int upCount);
  void UnLock();
  void LevelMax();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool reapplyLook = false;
  std::size_t upCountIndex = 0;
  // The up-count's face while the buy button can be pressed, else the one disabled face.
  void ShowButtonFace();
  bool isUnLock = false;
  bool isLevelMax = false;
};

}  // namespace qv
