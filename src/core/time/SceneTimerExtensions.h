#pragma once
// Waits, lerps and timers as routines owned by a component: they end silently when the owner is
// destroyed or its object is deactivated. Each starting call runs the routine's first step before it
// returns and gives back the routine's handle. They follow the engine's global clocks.

#include <functional>
#include <memory>

#include "core/extensions/ActionExtensions.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace qv {

struct SceneTimerExtensions {
  using Action = std::function<void()>;
  using FloatAction = std::function<void(float)>;
  using IntAction = std::function<void(int)>;
  using Handle = platform::RoutineHandle;
  using Owner = platform::Component*;

  // The action on the next frame (never inside the call).
  static Handle CallWaitForOneFrame(Owner owner, Action action);
  // The action after `frameCount` frames; inside the call when `frameCount` ≤ 0.
  static Handle CallWaitForFrame(Owner owner, int frameCount, Action action);
  static Handle CallWaitForOnePhysicsStep(Owner owner, Action action);
  static Handle CallWaitForPhysicsSteps(Owner owner, int frameCount, Action action);
  // The action once `seconds` of scaled time have passed (at the earliest on the next frame).
  static Handle CallWaitForSeconds(Owner owner, float seconds, Action action);
  // progress(0) inside the call, then progress(elapsed scaled seconds) each frame; `callback` once
  // elapsed ≥ `seconds` (the last progress value can exceed `seconds`).
  static Handle CallWaitForSeconds(Owner owner, float seconds, FloatAction progress, Action callback);
  static Handle CallWaitForRealTimeSeconds(Owner owner, float seconds, Action callback);
  // Real time; the last progress value is exactly `seconds`.
  static Handle CallWaitForRealTimeSeconds(Owner owner, float seconds, FloatAction progress, Action callback);
  // progress from exactly 0 (inside the call) to exactly 1, then `callback` in the same step. A
  // `duration` ≤ 0 finishes inside the call (0, 1, callback).
  static Handle CallLerp(Owner owner, float duration, FloatAction progress,
                         Action callback = ActionExtensions::EmptyAction);
  static Handle CallLerpSmooth(Owner owner, float duration, FloatAction progress,
                               Action callback = ActionExtensions::EmptyAction);
  // Real time; a `duration` of 0 gives 0 inside the call and 1 with the callback on the next frame.
  static Handle CallLerpRealtime(Owner owner, float duration, FloatAction progress,
                                 Action callback = ActionExtensions::EmptyAction);
  // tick(1) inside the call, then one tick per `interval` of scaled time (several in one frame when it
  // spans several intervals), `callback` once `seconds` have passed. An `interval` ≤ 0 gives tick(1)
  // and the callback inside the call.
  static Handle CallTimer(Owner owner, float seconds, float interval, IntAction tick,
                          Action callback = ActionExtensions::EmptyAction);
  // Real time: at most one tick per frame, tick(k + 1) for k whole intervals elapsed.
  static Handle CallTimerRealtime(Owner owner, float seconds, float interval, IntAction tick, Action callback);
  // Stops the routine; nothing for an empty handle.
  static void SafeStopRoutine(const Handle& handle);

 private:
  using Made = std::unique_ptr<platform::Routine>;
  static Made DoCallWaitForOneFrame(Action action);
  static Made DoCallWaitForFrame(int frameCount, Action action);
  static Made DoCallWaitForOnePhysicsStep(Action action);
  static Made DoCallWaitForPhysicsSteps(int frameCount, Action action);
  static Made DoCallWaitForSeconds(float seconds, Action action);
  static Made DoCallWaitForSeconds(float seconds, FloatAction progress, Action callback);
  static Made DoCallWaitForRealTimeSeconds(float seconds, FloatAction progress, Action callback);
  static Made DoCallLerp(float duration, FloatAction progress, Action callback);
  static Made DoCallLerpSmooth(float duration, FloatAction progress, Action callback);
  static Made DoCallLerpRealtime(float duration, FloatAction progress, Action callback);
  static Made DoCallTimer(float seconds, float interval, IntAction tick, Action callback);
  static Made DoCallTimerRealtime(float seconds, float interval, IntAction tick, Action callback);
};

}  // namespace qv
