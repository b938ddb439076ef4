#pragma once
// The ×1 / ×10 / ×100 selector: one toggle per choice in each layout, kept in step across both layouts. The owner
// hears every new choice (and the starting one once, from Initialize).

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

  void Initialize(UpCountType upCountType, std::function<void(UpCountType)> onChanged);
  UpCountType GetUpCountType() const { return upCountType; }

 private:
  void OnValueChanged(int index, bool isOn);

  UpCountType upCountType = UpCountType::One;
  std::function<void(UpCountType)> onChanged;
};

}  // namespace qv
