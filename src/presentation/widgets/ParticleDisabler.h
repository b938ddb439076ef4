#pragma once
// Deactivates an effect's object once its particles have run out, counted afresh from every enable
// (scaled time), so a pooled effect can be shown again.

#include "platform/scene/Component.h"

namespace qv {

class ParticleDisabler : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  float Interval() const { return interval; }

 private:
  float interval = 0;
  platform::RoutineHandle routine_;
};

}  // namespace qv
