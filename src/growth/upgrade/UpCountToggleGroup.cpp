#include "growth/upgrade/UpCountToggleGroup.h"

#include <utility>

namespace qv {

using namespace qv::platform;

void UpCountToggleGroup::Initialize(UpCountType type, std::function<void(UpCountType)> changed) {
  upCountType = type;
  onChanged = std::move(changed);
  Ref<UpCountToggleGroup> self(this);
  for (auto* toggles : {&toggleArrayLandscape, &toggleArrayPortrait})
    for (std::size_t i = 0; i < toggles->size(); ++i)
      if (Toggle* toggle = (*toggles)[i].Get())
        toggle->onValueChanged().AddListener([self, index = static_cast<int>(i)](bool isOn) {
          if (self) self->OnValueChanged(index, isOn);
        });
  OnValueChanged(static_cast<int>(type), true);
}

void UpCountToggleGroup::OnValueChanged(int index, bool isOn) {
  if (!isOn) return;
  // The others follow without telling anyone, so one choice is one callback.
  for (auto* toggles : {&toggleArrayLandscape, &toggleArrayPortrait})
    for (std::size_t i = 0; i < toggles->size(); ++i)
      if (Toggle* toggle = (*toggles)[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == index);
  upCountType = static_cast<UpCountType>(index);
  if (onChanged) onChanged(upCountType);
}

}  // namespace qv
