#pragma once
// The frame loop. One frame (RunFrame):
//   1. frame clock        frame count, frame times
//   2. scene operations   loads and unloads requested earlier (their callbacks run here), then the
//                         tasks posted from other threads (MainThreadQueue.h)
//   3. Input hook
//   4. fixed steps        pending Start calls, then for each fixed step due: FixedUpdate of every
//                         component, the FixedStep hook (physics and its trigger/collision callbacks),
//                         then the routines waiting on a physics step
//   5. Update             pending Start calls, then Update of every component
//   6. routine steps
//   7. LateUpdate
//   8. Animators hook, Audio hook, Render hook
//   9. deferred destroys
// Other parts of the engine fill the hooks.

#include <functional>
#include <memory>

#include "platform/scene/Time.h"

namespace qv::platform {

namespace PlayerLoop {
enum class Stage { Input, FixedStep, Animators, Audio, Render };

// One function per stage; an empty function clears the slot.
void SetStageHook(Stage stage, std::function<void()> hook);

// Runs one frame with the time read from the installed clock.
void RunFrame();
// Advances the virtual clock by `seconds` and runs one frame (installs a virtual clock when another is in use).
void StepFrame(double seconds);
// Runs `count` frames of `seconds` each.
void StepFrames(int count, double seconds);

// Null installs the system clock. Time since start-up counts from this call.
void SetClock(std::shared_ptr<Clock> clock);
Clock& CurrentClock();
// The installed virtual clock (installs one when another is in use).
VirtualClock& UseVirtualClock();

// Delivers application pause / focus to every live component of the active objects.
void SendApplicationPause(bool paused);
void SendApplicationFocus(bool focused);

}  // namespace PlayerLoop

}  // namespace qv::platform
