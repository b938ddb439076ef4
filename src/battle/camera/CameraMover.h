#pragma once
// Moves the camera sideways with an eased motion in real time (cut-ins look aside and come back).

#include <functional>

#include "core/extensions/SceneSingleton.h"
#include "platform/scene/Routine.h"

namespace qv {

class CameraMover final : public SceneSingleton<CameraMover> {
 public:
  using Action = std::function<void()>;
  static constexpr float MoveTime = 1;

  void Awake() override;
  void MoveTo(float from, float to, float duration, Action callback);
  void MoveToDefault(Action callback);
  void MoveToTarget(float targetPositionX);
  float DefaultPositionX() const { return defaultPositionX; }

 private:
  float defaultPositionX = 0;
  platform::RoutineHandle routine;
};

}  // namespace qv
