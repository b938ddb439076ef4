#pragma once
// The base of the controls a pointer works (buttons, toggles, sliders): an interactable flag (also gated
// by canvas groups), and a colour-tint transition of a target graphic by state: normal, highlighted
// (pointer over), pressed, selected and disabled.

#include "platform/scene/Ref.h"
#include "platform/scene/TreeStamp.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"

namespace qv::platform {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // The flag and every canvas group above allow interaction.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition transition) { transition_ = transition; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void EvaluateAndTransition(bool instant);

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false, pointerDown_ = false;
  bool lastInteractable_ = true;
  SelectionState shown_ = SelectionState::Normal;
  // The tree lastInteractable_ was last worked out in: while it stands, nothing on the way up from here has changed
  // (a group on the way switched, added or taken away, a node on the way moved), so the answer stands too.
  TreeStamp keptTree_;
};

}  // namespace qv::platform
