/*
 * Treats all the selector's copies as one choice: each toggle reports its index, and
 * OnValueChanged aligns the rest, stores the type and calls the owner.
 */
#include "growth/upgrade/UpCountToggleGroup.h"

#include <utility>

namespace qv {

using namespace qv::platform;

void UpCountToggleGroup::Initialize(UpCountType type, std::function<void(UpCountType)> changed) {
  upCountType = type;
  onChanged = std::move(changed);
  // The listeners hold a Ref instead of a bare this, so a toggle that outlives the group calls
  // nothing.
  Ref<UpCountToggleGroup> self(this);
  ForEachToggle([self](Toggle& toggle, int index) {
    toggle.onValueChanged().AddListener([self, index](bool isOn) {
      if (self) self->OnValueChanged(index, isOn);
    });
  });
  // Called directly, so the toggles and the owner get the starting choice even if no toggle
  // changes.
  OnValueChanged(static_cast<int>(type), true);
}

void UpCountToggleGroup::ForEachToggle(const std::function<void(Toggle&, int)>& visit) const {
  auto visitAll = [&visit](const std::vector<Ref<Toggle>>& toggles) {
    for (std::size_t i = 0; i < toggles.size(); ++i)
      if (Toggle* toggle = toggles[i].Get()) visit(*toggle, static_cast<int>(i));
  };
  visitAll(toggleArrayLandscape);
  visitAll(toggleArrayPortrait);
  for (const auto& copy : copyToggleArrays) visitAll(copy);
}

void UpCountToggleGroup::OnValueChanged(int index, bool isOn) {
  // A toggle switching off is not a choice.
  if (!isOn) return;
  // The others follow without telling anyone, so one choice is one callback.
  ForEachToggle([index](Toggle& toggle, int i) { toggle.SetIsOnWithoutNotify(i == index); });
  upCountType = static_cast<UpCountType>(index);
  if (onChanged) onChanged(upCountType);
}

}  // namespace qv
