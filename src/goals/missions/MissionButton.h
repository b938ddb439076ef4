#pragma once
// The mission button of the main screen: each time it is enabled (it comes on screen with its layout) its news
// mark takes the driver's mission flag, so a badge raised while the other layout showed is there too.

#include <functional>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

class MissionButton : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;  // its bool "HasNotification" shows the mark
  // The driver's mission badge flag, given by the scene that builds the button; empty, the mark stays as it is.
  std::function<bool()> hasNotification;
  void OnEnable() override;
};

}  // namespace qv
