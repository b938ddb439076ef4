#pragma once
// Keeps a UI element on a target's world position while the target is active; otherwise the element
// sits at its anchors (anchored position 0, 0). Checked once per frame after the updates.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Ui.h"

namespace qv {

class TargetSeekerRectTransform : public platform::Component {
 public:
  // Set by the screen.
  platform::Ref<platform::Transform> target;

  void Awake() override;
  void LateUpdate() override;

 private:
  platform::Ref<platform::RectTransform> rt;
};

}  // namespace qv
