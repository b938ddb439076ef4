#pragma once
// Raises an end event when a particle effect has run its course: the longest start lifetime of the
// particle systems on its object and below (worked out once, when created) after each enable, in scaled
// time. A disabled effect never raises it; a pooled effect enabled again waits its full interval again.

#include "platform/scene/Component.h"
#include "platform/ui/Ui.h"

namespace qv {

class ParticleEventReceiver : public platform::Component {
 public:
  platform::UiEvent<>& OnEnd() { return onEnd; }
  float Interval() const { return interval; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::UiEvent<> onEnd;
  float interval = 0;
  platform::RoutineHandle routine;
};

}  // namespace qv
