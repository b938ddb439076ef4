#pragma once
// Routines: resumable step objects owned by a component. A routine's Step runs once inside the call
// that starts it and then each time the wait it returned has run out. It ends when Step returns
// Yield::Done(), when it is stopped through its handle, or silently when its owner component is
// destroyed or the owner's object is deactivated.
//
// Resuming: frame waits and time waits resume in the routine stage of the frame loop (after the
// per-frame updates, before the late updates), never in the same frame as the step that asked for
// them; physics-step waits resume right after a physics step.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/AsyncOperation.h"

namespace qv::platform {

class Component;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  // Empty: never referred to a routine.
  bool empty() const { return slot_ == 0; }
  explicit operator bool() const { return !empty(); }
  // True while the routine has not ended.
  bool IsRunning() const;
  // Ends the routine (nothing when empty or already ended).
  void Stop() const;
  bool operator==(const RoutineHandle&) const = default;

 private:
  friend struct World;
  RoutineHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// What a routine waits for before its next step.
struct Yield {
  enum class Kind : std::uint8_t { Done, NextFrame, Frames, FixedSteps, Seconds, RealtimeSeconds, Until };

  Kind kind = Kind::Done;
  int count = 0;
  float seconds = 0;
  RoutineHandle routine;
  AsyncOperation operation;

  static Yield Done() { return {}; }
  static Yield NextFrame() { return Make(Kind::NextFrame, 1, 0); }
  // n ≤ 1 waits one frame.
  static Yield Frames(int n) { return Make(Kind::Frames, n < 1 ? 1 : n, 0); }
  static Yield FixedStep() { return Make(Kind::FixedSteps, 1, 0); }
  static Yield FixedSteps(int n) { return Make(Kind::FixedSteps, n < 1 ? 1 : n, 0); }
  // Scaled game time (stands still while the time scale is 0); resumes at the earliest next frame.
  static Yield Seconds(float s) { return Make(Kind::Seconds, 0, s); }
  // Real time since start-up, unaffected by the time scale.
  static Yield RealtimeSeconds(float s) { return Make(Kind::RealtimeSeconds, 0, s); }
  // Until that routine has ended / that operation is done (checked once per frame).
  static Yield Until(RoutineHandle other) {
    Yield y = Make(Kind::Until, 0, 0);
    y.routine = other;
    return y;
  }
  static Yield Until(AsyncOperation other) {
    Yield y = Make(Kind::Until, 0, 0);
    y.operation = std::move(other);
    return y;
  }

 private:
  static Yield Make(Kind k, int c, float s) {
    Yield y;
    y.kind = k;
    y.count = c;
    y.seconds = s;
    return y;
  }
};

class Routine {
 public:
  virtual ~Routine() = default;
  virtual Yield Step() = 0;

  // A routine whose every step is the given function.
  static std::unique_ptr<Routine> FromFunction(std::function<Yield()> step);

 protected:
  // True once the routine was ended from outside during the current step (its owner was destroyed or
  // deactivated by one of its own actions, say): a step that runs several actions checks it between them.
  bool stopped() const { return stopped_; }

 private:
  friend struct World;
  bool stopped_ = false;
};

}  // namespace qv::platform
