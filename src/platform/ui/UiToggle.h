#pragma once
// Toggles (a click flips isOn; the check graphic shows while on) and toggle groups (at most one toggle
// of a group on; with allowSwitchOff false, clicking the toggle that is on leaves it on).

#include <vector>

#include "platform/ui/UiSelectable.h"

namespace qv::platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  Toggle() = default;
  // A copy joins the group of the original.
  Toggle(const Toggle& other);
  ~Toggle() override;
  bool isOn() const { return isOn_; }
  // Sets the state and tells the listeners when it changed (and the group when it turned on).
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition transition) { toggleTransition_ = transition; }
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  void OnEnable() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic(bool instant);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  UiEvent<bool> onValueChanged_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle of the group off (telling their listeners when asked).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace qv::platform
