#pragma once
// The ×1 / ×10 / ×100 selector: one toggle per choice in each layout, kept in step across both layouts and any
// further copy of the selector on another tab that the same choice applies to. The owner hears every new choice
// (and the starting one once, from Initialize).

#include <functional>
#include <vector>

#include "growth/upgrade/UpCountType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiToggle.h"

namespace qv {

class UpCountToggleGroup : public platform::Component {
 public:
  // Set by the scene, in UpCountType order.
  std::vector<platform::Ref<platform::Toggle>> toggleArrayLandscape;
  std::vector<platform::Ref<platform::Toggle>> toggleArrayPortrait;
  // Further copies of the selector (each in UpCountType order), set by the scene before Initialize.
  std::vector<std::vector<platform::Ref<platform::Toggle>>> copyToggleArrays;

  void Initialize(UpCountType upCountType, std::function<void(UpCountType)> onChanged);
  UpCountType GetUpCountType() const { return upCountType; }

 private:
  void OnValueChanged(int index, bool isOn);
  // Every toggle with its choice's index, across the layouts and the copies.
  void ForEachToggle(const std::function<void(platform::Toggle&, int)>& visit) const;

  UpCountType upCountType = UpCountType::One;
  std::function<void(UpCountType)> onChanged;
};

}  // namespace qv
