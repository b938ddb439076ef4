#pragma once
// The two nodes (landscape, portrait) of a special item in the item list: icon, name, explanation, cost, the buy
// button and the lock mark of a restricted boss. The auto-tap and double-point nodes also say on their button
// whether the item is in use.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class SpecialItemNode : public platform::Component {
 public:
  // Set on the template.
  platform::Ref<platform::Image> icon;
  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::Text> explanationText;
  platform::Ref<platform::Text> costText;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::GameObject> lastBossLockObject;

  platform::Image* Icon() const { return icon.Get(); }
  platform::Text* NameText() const { return nameText.Get(); }
  platform::Text* ExplanationText() const { return explanationText.Get(); }
  platform::Text* CostText() const { return costText.Get(); }
  platform::Button* Button() const { return button.Get(); }
  platform::GameObject* LastBossLockObject() const { return lastBossLockObject.Get(); }
};

class SpecialItemAutoTapNode : public SpecialItemNode {
 public:
  static constexpr int UsingStringFormatId = 20001;
  static constexpr int UnUsingStringId = 20002;

  platform::Ref<platform::Text> buttonText;

  void Awake() override;
  // The remaining time on the button, while its text is shown.
  void UpdateTimer(float remainingTime);
  // Not in use: the button offers the item again (in use changes nothing: the timer writes the text).
  void SetUsing(bool isUsing);

 private:
  std::string usingStringFormat;
  std::string unUsingString;
};

class SpecialItemDoublePointNode : public SpecialItemNode {
 public:
  static constexpr int UsingTextId = 41001;
  static constexpr int UnUsingTextId = 41002;

  platform::Ref<platform::Text> buttonText;

  void Awake() override;
  void SetUsing(bool isUsing);

 private:
  std::string usingString;
  std::string unUsingString;
};

}  // namespace qv
