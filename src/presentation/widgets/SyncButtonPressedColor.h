#pragma once
// Makes the graphics of a button follow the finger: while a pointer holds the button down and is over
// it, every synced graphic fades to its colour times the button's pressed colour, and back to its own
// colour when the pointer is lifted or leaves. The button's interactable flag is not consulted.

#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"

namespace qv {

class SyncButtonPressedColor : public platform::Component,
                               public platform::IPointerDownHandler,
                               public platform::IPointerUpHandler,
                               public platform::IPointerEnterHandler,
                               public platform::IPointerExitHandler {
 public:
  float fadeDuration = 0.1f;
  // Graphics set by the screen; every graphic below the object is added when the component is created.
  std::vector<platform::Ref<platform::Graphic>> syncGraphics;

  void Awake() override;
  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  void OnPointerEnter(platform::PointerEventData& data) override;
  void OnPointerExit(platform::PointerEventData& data) override;

  bool isPressed() const { return isPressed_; }

 private:
  using Graphics = std::vector<platform::Ref<platform::Graphic>>;
  void ChangeColor(const Graphics& graphics, platform::Color syncedColor);
  void ToDefaultColor(const Graphics& graphics);
  platform::Color PressedColor() const;
  platform::Color DefaultColor(const platform::Graphic* graphic) const;
  void StartFade(platform::Graphic* graphic, platform::Color to);
  void StopFades();

  std::vector<std::pair<platform::Ref<platform::Graphic>, platform::Color>> graphic2DefaultColorMap;
  bool isPressed_ = false;
  platform::Ref<platform::Button> button;
  std::vector<platform::RoutineHandle> routineList;
};

}  // namespace qv
