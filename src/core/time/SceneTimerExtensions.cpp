/*
 * Runs actions after a delay, or repeatedly until one has passed, as routines that the engine
 * steps frame by frame. Each routine is a small state machine: its first Step sets up and usually
 * makes the opening progress or tick call, and later Steps measure time until the callback is due.
 * The DoCall functions only build a routine, while the Call functions build the same one and start
 * it on an owner through Start. The routine memory is recycled through one free list per class,
 * without locking.
 */
#include "core/time/SceneTimerExtensions.h"

#include <cstddef>
#include <new>
#include <utility>

#include "platform/scene/Time.h"

namespace qv {

using platform::Routine;
using platform::Yield;
using platform::Time::deltaTime;
using platform::Time::realtimeSinceStartup;
using platform::Time::smoothDeltaTime;

namespace {

// Timers of one kind come from blocks kept when earlier ones ended, so a timer started again and again (a damage
// number's fade, a pooled effect's wait) allocates nothing once the first ones are done. Routines live on the main
// thread only.
template <class T>
class Recycled {
 public:
  // Takes the most recently freed block if there is one. The size test keeps a request of another
  // size off the list, whose blocks all fit T exactly.
  static void* operator new(std::size_t size) {
    if (size == sizeof(T) && free_) return std::exchange(free_, free_->next);
    return ::operator new(size);
  }
  static void operator delete(void* p, std::size_t size) noexcept {
    if (size != sizeof(T)) return ::operator delete(p);
    auto* block = static_cast<Block*>(p);
    // The link is written into the dead object's own memory, so T must be at least as large as a
    // pointer. Blocks on the list are not given back to the heap.
    block->next = free_;
    free_ = block;
  }

 private:
  struct Block {
    Block* next;
  };
  // Each T has its own list head, since the classes differ in size.
  static inline Block* free_ = nullptr;
};

// The action after `count` frames or physics steps (count ≤ 0: inside the call).
class CountedWait final : public Routine, public Recycled<CountedWait> {
 public:
  CountedWait(int count, bool physics, std::function<void()> action)
      : count_(count), physics_(physics), action_(std::move(action)) {}
  // With a count of 3, the first Step only yields, the next two raise counted_ to 1 and 2, and the
  // fourth fires: three frames after the start.
  Yield Step() override {
    if (first_) {
      first_ = false;
      if (count_ <= 0) return Fire();
      return Next();
    }
    if (++counted_ >= count_) return Fire();
    return Next();
  }

 private:
  // The kind of yield is the only difference between waiting for frames and waiting for physics
  // steps.
  Yield Next() const { return physics_ ? Yield::FixedStep() : Yield::NextFrame(); }
  Yield Fire() {
    action_();
    return Yield::Done();
  }
  int count_;
  int counted_ = 0;
  bool physics_;
  bool first_ = true;
  std::function<void()> action_;
};

// Leaves the timing to the engine's own seconds yield. Even a wait of 0 yields once, so unlike
// CountedWait the action does not run in the first Step.
class SecondsWait final : public Routine, public Recycled<SecondsWait> {
 public:
  SecondsWait(float seconds, std::function<void()> action) : seconds_(seconds), action_(std::move(action)) {}
  Yield Step() override {
    if (first_) {
      first_ = false;
      return Yield::Seconds(seconds_);
    }
    action_();
    return Yield::Done();
  }

 private:
  float seconds_;
  bool first_ = true;
  std::function<void()> action_;
};

// A routine that ends by running its callback, unless a progress or tick call stopped it first.
class CallbackRoutine : public Routine {
 protected:
  explicit CallbackRoutine(std::function<void()> callback) : callback_(std::move(callback)) {}
  // The user's progress or tick function may stop this very routine while it runs, so the state is
  // checked again before the callback.
  Yield Finish() {
    if (stopped()) return Yield::Done();
    callback_();
    return Yield::Done();
  }

 private:
  std::function<void()> callback_;
};

// Adds up frame times and reports the sum without capping it. With 1 second and frames of 0.4,
// progress gets 0, 0.4, 0.8 and 1.2, and then the callback runs.
class SecondsProgressWait final : public CallbackRoutine, public Recycled<SecondsProgressWait> {
 public:
  SecondsProgressWait(float seconds, std::function<void(float)> progress, std::function<void()> callback)
      : CallbackRoutine(std::move(callback)), seconds_(seconds), progress_(std::move(progress)) {}
  Yield Step() override {
    if (first_) {
      first_ = false;
      progress_(0.0f);
      return Yield::NextFrame();
    }
    elapsed_ += deltaTime();
    progress_(elapsed_);
    // Without this check a routine stopped by its own progress call would ask for another frame.
    if (stopped()) return Yield::Done();
    if (elapsed_ >= seconds_) return Finish();
    return Yield::NextFrame();
  }

 private:
  float seconds_;
  float elapsed_ = 0;
  bool first_ = true;
  std::function<void(float)> progress_;
};

// Progress on real time: seconds elapsed (a wait) or the fraction of the duration (a lerp); the last call gives
// the full amount, then the callback runs.
class RealtimeProgress final : public CallbackRoutine, public Recycled<RealtimeProgress> {
 public:
  RealtimeProgress(float seconds, bool fraction, std::function<void(float)> progress, std::function<void()> callback)
      : CallbackRoutine(std::move(callback)), seconds_(seconds), fraction_(fraction), progress_(std::move(progress)) {}
  Yield Step() override {
    if (first_) {
      first_ = false;
      // The clock is read on the first Step, not in the constructor, so time between building and
      // starting the routine does not count.
      start_ = realtimeSinceStartup();
      progress_(0.0f);
      return Yield::NextFrame();
    }
    float elapsed = realtimeSinceStartup() - start_;
    // Testing for the end first also covers a duration of 0, which finishes here and does not
    // reach the division below.
    if (seconds_ <= elapsed) {
      progress_(fraction_ ? 1.0f : seconds_);
      return Finish();
    }
    progress_(fraction_ ? elapsed / seconds_ : elapsed);
    return Yield::NextFrame();
  }

 private:
  float seconds_;
  bool fraction_;
  float start_ = 0;
  bool first_ = true;
  std::function<void(float)> progress_;
};

// Lerp on the scaled or smoothed frame time.
class FrameLerp final : public CallbackRoutine, public Recycled<FrameLerp> {
 public:
  FrameLerp(float duration, bool smooth, std::function<void(float)> progress, std::function<void()> callback)
      : CallbackRoutine(std::move(callback)), duration_(duration), smooth_(smooth), progress_(std::move(progress)) {}
  Yield Step() override {
    if (first_) {
      first_ = false;
      progress_(0.0f);
      // A duration of 0 or less reports 0 and 1 and runs the callback within the first Step, which
      // also keeps the division below from seeing zero.
      if (duration_ <= 0) return End();
      return Yield::NextFrame();
    }
    // Accumulates a fraction, not seconds: a frame of 0.1 in a lerp of 0.5 adds 0.2.
    t_ += (smooth_ ? smoothDeltaTime() : deltaTime()) / duration_;
    if (t_ >= 1.0f) return End();
    progress_(t_);
    return Yield::NextFrame();
  }

 private:
  // Gives the exact 1 in place of an overshoot. The check comes first because, with no duration,
  // the opening progress call may just have stopped the routine.
  Yield End() {
    if (stopped()) return Yield::Done();
    progress_(1.0f);
    return Finish();
  }
  float duration_;
  float t_ = 0;
  bool smooth_;
  bool first_ = true;
  std::function<void(float)> progress_;
};

// Ticks are numbered from 1, the first at the start. With 1 second, an interval of 0.5 and frames
// of 0.25, tick 1 comes at once, tick 2 at 0.5 and tick 3 at 1.0, followed by the callback.
class ScaledTimer final : public CallbackRoutine, public Recycled<ScaledTimer> {
 public:
  ScaledTimer(float seconds, float interval, std::function<void(int)> tick, std::function<void()> callback)
      : CallbackRoutine(std::move(callback)), seconds_(seconds), interval_(interval), tick_(std::move(tick)) {}
  Yield Step() override {
    if (first_) {
      first_ = false;
      tick_(count_);
      // An interval of 0 or less would keep the loop below from ending, so the timer gives its one
      // tick and finishes at once, whatever its seconds.
      if (interval_ <= 0) return Finish();
      return Yield::NextFrame();
    }
    float dt = deltaTime();
    elapsed_ += dt;
    accumulator_ += dt;
    // A long frame makes up for each interval it covered: 1.25 seconds at an interval of 0.5 ticks
    // twice and carries 0.25 over.
    while (accumulator_ >= interval_) {
      accumulator_ -= interval_;
      ++count_;
      tick_(count_);
      // Checked inside the loop so that a stop from one tick also drops the remaining catch-up
      // ticks.
      if (stopped()) return Yield::Done();
    }
    if (elapsed_ >= seconds_) return Finish();
    return Yield::NextFrame();
  }

 private:
  float seconds_, interval_;
  float elapsed_ = 0, accumulator_ = 0;
  int count_ = 1;
  bool first_ = true;
  std::function<void(int)> tick_;
};

class RealtimeTimer final : public CallbackRoutine, public Recycled<RealtimeTimer> {
 public:
  RealtimeTimer(float seconds, float interval, std::function<void(int)> tick, std::function<void()> callback)
      : CallbackRoutine(std::move(callback)), seconds_(seconds), interval_(interval), tick_(std::move(tick)) {}
  Yield Step() override {
    if (first_) {
      first_ = false;
      start_ = realtimeSinceStartup();
      tick_(1);
      // Also keeps the division by the interval below from seeing zero.
      if (interval_ <= 0) return Finish();
      return Yield::NextFrame();
    }
    float elapsed = realtimeSinceStartup() - start_;
    int k = static_cast<int>(elapsed / interval_);
    if (k != last_) {
      last_ = k;
      tick_(k + 1);
      if (stopped()) return Yield::Done();
    }
    if (elapsed >= seconds_) return Finish();
    return Yield::NextFrame();
  }

 private:
  float seconds_, interval_;
  float start_ = 0;
  // Interval 0 counts as reported, because the first Step has already sent tick 1.
  int last_ = 0;
  bool first_ = true;
  std::function<void(int)> tick_;
};

platform::RoutineHandle Start(platform::Component* owner, std::unique_ptr<Routine> routine) {
  // Without an owner nothing runs: the routine is dropped, neither action nor callback is called,
  // and the caller gets an empty handle.
  if (!owner) return {};
  return owner->StartRoutine(std::move(routine));
}

}  // namespace

// ---- Factories -------------------------------------------------------------------------------------

SceneTimerExtensions::Made SceneTimerExtensions::DoCallWaitForOneFrame(Action action) {
  // The flag chooses frames (false) or physics steps (true) in this and the next three factories.
  return std::make_unique<CountedWait>(1, false, std::move(action));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallWaitForFrame(int frameCount, Action action) {
  return std::make_unique<CountedWait>(frameCount, false, std::move(action));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallWaitForOnePhysicsStep(Action action) {
  return std::make_unique<CountedWait>(1, true, std::move(action));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallWaitForPhysicsSteps(int frameCount, Action action) {
  return std::make_unique<CountedWait>(frameCount, true, std::move(action));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallWaitForSeconds(float seconds, Action action) {
  return std::make_unique<SecondsWait>(seconds, std::move(action));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallWaitForSeconds(float seconds, FloatAction progress,
                                                                      Action callback) {
  return std::make_unique<SecondsProgressWait>(seconds, std::move(progress), std::move(callback));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallWaitForRealTimeSeconds(float seconds, FloatAction progress,
                                                                              Action callback) {
  // False makes progress receive seconds; DoCallLerpRealtime passes true to the same class and
  // receives a fraction from 0 to 1.
  return std::make_unique<RealtimeProgress>(seconds, false, std::move(progress), std::move(callback));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallLerp(float duration, FloatAction progress, Action callback) {
  // False means the plain frame time; DoCallLerpSmooth passes true for the smoothed one.
  return std::make_unique<FrameLerp>(duration, false, std::move(progress), std::move(callback));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallLerpSmooth(float duration, FloatAction progress,
                                                                  Action callback) {
  return std::make_unique<FrameLerp>(duration, true, std::move(progress), std::move(callback));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallLerpRealtime(float duration, FloatAction progress,
                                                                    Action callback) {
  return std::make_unique<RealtimeProgress>(duration, true, std::move(progress), std::move(callback));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallTimer(float seconds, float interval, IntAction tick,
                                                             Action callback) {
  return std::make_unique<ScaledTimer>(seconds, interval, std::move(tick), std::move(callback));
}
SceneTimerExtensions::Made SceneTimerExtensions::DoCallTimerRealtime(float seconds, float interval, IntAction tick,
                                                                     Action callback) {
  return std::make_unique<RealtimeTimer>(seconds, interval, std::move(tick), std::move(callback));
}

// ---- Starting operations ---------------------------------------------------------------------------

platform::RoutineHandle SceneTimerExtensions::CallWaitForOneFrame(Owner owner, Action action) {
  return Start(owner, DoCallWaitForOneFrame(std::move(action)));
}
platform::RoutineHandle SceneTimerExtensions::CallWaitForFrame(Owner owner, int frameCount, Action action) {
  return Start(owner, DoCallWaitForFrame(frameCount, std::move(action)));
}
platform::RoutineHandle SceneTimerExtensions::CallWaitForOnePhysicsStep(Owner owner, Action action) {
  return Start(owner, DoCallWaitForOnePhysicsStep(std::move(action)));
}
platform::RoutineHandle SceneTimerExtensions::CallWaitForPhysicsSteps(Owner owner, int frameCount, Action action) {
  return Start(owner, DoCallWaitForPhysicsSteps(frameCount, std::move(action)));
}
platform::RoutineHandle SceneTimerExtensions::CallWaitForSeconds(Owner owner, float seconds, Action action) {
  return Start(owner, DoCallWaitForSeconds(seconds, std::move(action)));
}
platform::RoutineHandle SceneTimerExtensions::CallWaitForSeconds(Owner owner, float seconds, FloatAction progress,
                                                                 Action callback) {
  return Start(owner, DoCallWaitForSeconds(seconds, std::move(progress), std::move(callback)));
}
platform::RoutineHandle SceneTimerExtensions::CallWaitForRealTimeSeconds(Owner owner, float seconds, Action callback) {
  // RealtimeProgress calls its progress function without testing it, and an empty std::function
  // would throw, so a callable has to be passed even when nobody wants the progress.
  return Start(owner, DoCallWaitForRealTimeSeconds(seconds, ActionExtensions::EmptyActionFloat, std::move(callback)));
}
platform::RoutineHandle SceneTimerExtensions::CallWaitForRealTimeSeconds(Owner owner, float seconds,
                                                                         FloatAction progress, Action callback) {
  return Start(owner, DoCallWaitForRealTimeSeconds(seconds, std::move(progress), std::move(callback)));
}
platform::RoutineHandle SceneTimerExtensions::CallLerp(Owner owner, float duration, FloatAction progress,
                                                       Action callback) {
  return Start(owner, DoCallLerp(duration, std::move(progress), std::move(callback)));
}
platform::RoutineHandle SceneTimerExtensions::CallLerpSmooth(Owner owner, float duration, FloatAction progress,
                                                             Action callback) {
  return Start(owner, DoCallLerpSmooth(duration, std::move(progress), std::move(callback)));
}
platform::RoutineHandle SceneTimerExtensions::CallLerpRealtime(Owner owner, float duration, FloatAction progress,
                                                               Action callback) {
  return Start(owner, DoCallLerpRealtime(duration, std::move(progress), std::move(callback)));
}
platform::RoutineHandle SceneTimerExtensions::CallTimer(Owner owner, float seconds, float interval, IntAction tick,
                                                        Action callback) {
  return Start(owner, DoCallTimer(seconds, interval, std::move(tick), std::move(callback)));
}
platform::RoutineHandle SceneTimerExtensions::CallTimerRealtime(Owner owner, float seconds, float interval,
                                                                IntAction tick, Action callback) {
  return Start(owner, DoCallTimerRealtime(seconds, interval, std::move(tick), std::move(callback)));
}
void SceneTimerExtensions::SafeStopRoutine(const Handle& handle) {
  // Start returns an empty handle when there was no owner, so callers can pass on whatever they
  // were given.
  if (!handle.empty()) handle.Stop();
}

}  // namespace qv
