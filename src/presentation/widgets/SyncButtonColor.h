#pragma once
// Makes every graphic below a control (button, toggle, slider) follow the control's interactable state:
// when the control becomes non-interactable they fade to their colour times its disabled colour, and
// back to their own colours when it becomes interactable again. Only for controls with a colour-tint
// transition; on any other control the component does nothing.

#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiSelectable.h"

namespace qv {

class SyncButtonColor : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  bool IsColorTint() const;
  void ChangeInteractable(bool interactable);
  void ChangeDefaultColor();
  void ChangeDisabledColor();
  void ImmediateChangeDisabledColor();
  void StopFades();
  void Fade(platform::Graphic* graphic, platform::Color from, platform::Color to);

  platform::Ref<platform::Selectable> selectable;
  float fadeDuration = 0;
  // Every graphic below the object when the component was created, with its colour then.
  std::vector<std::pair<platform::Ref<platform::Graphic>, platform::Color>> graphicDefaultColorMap;
  std::vector<platform::RoutineHandle> routineList;
  bool inert_ = true;
  bool watching_ = false;
  bool lastInteractable_ = true;
};

}  // namespace qv
