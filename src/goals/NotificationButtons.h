#pragma once
// The achievement and mission buttons of the main screen: each time one is enabled (it comes on screen with its
// layout) its news mark takes the driver's flag, so a badge raised while the other layout showed is there too.

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

class AchievementButton : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;  // its bool "HasNotification" shows the mark
  void OnEnable() override;
};

class MissionButton : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  void OnEnable() override;
};

}  // namespace qv
