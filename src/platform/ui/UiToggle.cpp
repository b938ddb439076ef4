/*
 * Keeps a toggle's on state, its check graphic and its group in step. State changes asked of a
 * toggle go through Set, which may refuse, then updates the group, the graphic and the listeners
 * in that order. The group holds weak-style references it prunes itself, and turns its other
 * toggles off directly, without going back through Set.
 */
#include "platform/ui/UiToggle.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace qv::platform {

// The copy starts off even if the original is on, so joining the same group can't leave two
// toggles on.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      isOn_(false),
      group_(other.group_),
      graphic_(other.graphic_),
      toggleTransition_(other.toggleTransition_),
      onValueChanged_(other.onValueChanged_) {
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
}

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving the old group comes first, so a toggle is never listed in two groups.
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic(true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic(true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Set(!isOn_, true);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.Get();
  // In a group that may not be empty, the toggle that is on stays on.
  if (!on && g && !g->allowSwitchOff() && isActiveAndEnabled()) {
    bool othersOn = false;
    // Only another toggle that is on permits switching off; the list includes this one.
    for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
    if (!othersOn) return;
  }
  isOn_ = on;
  // The others go off before this toggle's own listeners run, so those listeners find a settled
  // group.
  if (on && g) g->NotifyToggleOn(this, notify);
  ShowGraphic(toggleTransition_ == ToggleTransition::None);
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
  if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t.Get() == toggle; }))
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Listeners called below may join or leave the group, so the loop walks a copy.
  auto toggles = toggles_;
  for (auto& t : toggles) {
    Toggle* other = t.Get();
    if (!other || other == toggle || !other->isOn_) continue;
    other->isOn_ = false;
    other->ShowGraphic(other->toggleTransition_ == Toggle::ToggleTransition::None);
    if (sendCallback) other->onValueChanged_.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (Toggle* toggle = t.Get(); toggle && toggle->isOn()) out.push_back(toggle);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allow = allowSwitchOff_;
  // Without this, Set would refuse to turn off the last active toggle.
  allowSwitchOff_ = true;
  for (Toggle* t : ActiveToggles()) t->Set(false, sendCallback);
  allowSwitchOff_ = allow;
}

}  // namespace qv::platform
