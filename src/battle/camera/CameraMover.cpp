/*
 * Slides the camera along x only, one move at a time; Awake stores the x that MoveToDefault
 * returns to.
 */
#include "battle/camera/CameraMover.h"

#include <utility>

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

void CameraMover::Awake() {
  if (CheckInstance()) return;
  defaultPositionX = transform().localPosition().x;
}

void CameraMover::MoveTo(float from, float to, float duration, Action callback) {
  // Two running moves would both write x and pull the camera between them.
  SceneTimerExtensions::SafeStopRoutine(routine);
  auto place = [this, from, to](float t) {
    // Eases both ends: a quarter of the time gives about 0.16 of the way, half gives 0.5.
    float e = t * t * (3 - 2 * t);
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({from + (to - from) * e, p.y, p.z});
  };
  routine = SceneTimerExtensions::CallLerpRealtime(this, duration, place, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

void CameraMover::MoveToDefault(Action callback) {
  MoveTo(transform().localPosition().x, defaultPositionX, MoveTime, std::move(callback));
}

void CameraMover::MoveToTarget(float targetPositionX) {
  MoveTo(transform().localPosition().x, targetPositionX, MoveTime, nullptr);
}

}  // namespace qv
