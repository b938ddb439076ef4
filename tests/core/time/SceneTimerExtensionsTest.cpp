// Waits, lerps and timers: what runs inside the starting call and on which frame each later step fires.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

using namespace qv;
using namespace qv::platform;
using T = SceneTimerExtensions;

namespace {

struct Owner : Component {};

// Records each callback as "frame:name", so one list shows both the order of events and the frame
// they fell on.
class TimerTest : public ::testing::Test {
 protected:
  // Tests that rebuild the engine call this again by hand, because go and owner point into the
  // engine that was replaced.
  void SetUp() override {
    go = GameObject::Create("Owner");
    owner = go->AddComponent<Owner>();
  }
  // Runs frames of `dt` and returns the 1-based frame at which each event was noted.
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
      // Counted before the step, so callbacks run by the first step are noted as frame 1 and those
      // inside the starting call as frame 0.
      ++frame;
      PlayerLoop::StepFrame(dt);
    }
  }
  void Note(const std::string& s) { events.push_back(std::to_string(frame) + ":" + s); }

  // Optional so that emplace can destroy the engine and build a new one in the middle of a test;
  // in_place builds the first with the fixture.
  std::optional<Engine> engine{std::in_place};
  GameObject* go = nullptr;
  Owner* owner = nullptr;
  int frame = 0;  // 0 inside the starting call
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(TimerTest, FrameWaitsRunOnTheirFrame) {
  struct Case {
    int frameCount;
    Events expected;
  };
  // Zero and negative counts run inside the call; a positive count n runs on frame n.
  for (const Case& c : {Case{-1, {"0:a"}}, Case{0, {"0:a"}}, Case{1, {"1:a"}}, Case{3, {"3:a"}}}) {
    events.clear();
    frame = 0;
    T::CallWaitForFrame(owner, c.frameCount, [&] { Note("a"); });
    // One frame more than the longest wait, so a callback that fired twice would show.
    Frames(4, 0.1);
    EXPECT_EQ(events, c.expected) << "frameCount " << c.frameCount;
  }
  events.clear();
  frame = 0;
  T::CallWaitForOneFrame(owner, [&] { Note("a"); });
  EXPECT_TRUE(events.empty());
  Frames(3, 0.1);
  EXPECT_EQ(events, (Events{"1:a"}));
}

TEST_F(TimerTest, PhysicsStepWaitsCountFixedSteps) {
  // 0.05 s frames with 0.02 s steps: 2, 3, 2, 3 ... steps per frame.
  T::CallWaitForPhysicsSteps(owner, 0, [&] { Note("zero"); });
  T::CallWaitForOnePhysicsStep(owner, [&] { Note("one"); });
  // Frame 1 has two steps and frame 2 has three, so the fifth step falls in frame 2.
  T::CallWaitForPhysicsSteps(owner, 5, [&] { Note("five"); });
  EXPECT_EQ(events, (Events{"0:zero"}));
  Frames(3, 0.05);
  EXPECT_EQ(events, (Events{"0:zero", "1:one", "2:five"}));
}

TEST_F(TimerTest, SecondsWaitNeverInsideTheCallAndFreezesAtTimeScaleZero) {
  // Even a wait of zero is left to the next frame. It needs no time to pass, so time scale 0 does
  // not hold it back.
  T::CallWaitForSeconds(owner, 0.0f, [&] { Note("zero"); });
  T::CallWaitForSeconds(owner, 0.5f, [&] { Note("half"); });
  T::CallWaitForRealTimeSeconds(owner, 0.5f, [&] { Note("real"); });
  EXPECT_TRUE(events.empty());
  Time::SetTimeScale(0);
  Frames(4, 0.25);
  // Real time reaches 0.5 s after two frames of 0.25 s, while the scaled half-second wait has
  // gained nothing.
  EXPECT_EQ(events, (Events{"1:zero", "2:real"}));
  Time::SetTimeScale(1);
  Frames(2, 0.25);
  // The frozen wait needs its full 0.5 s of scaled time, which is frames 5 and 6.
  EXPECT_EQ(events, (Events{"1:zero", "2:real", "6:half"}));
}

TEST_F(TimerTest, ProgressWaitsReportElapsedSeconds) {
  std::vector<float> scaled, real;
  T::CallWaitForSeconds(
      owner, 0.5f, [&](float e) { scaled.push_back(e); }, [&] { Note("scaled"); });
  T::CallWaitForRealTimeSeconds(
      owner, 0.5f, [&](float e) { real.push_back(e); }, [&] { Note("real"); });
  Frames(3, 0.2);
  // The scaled form passes its accumulated time (past `seconds`); the real-time form ends on `seconds`.
  EXPECT_EQ(scaled, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f}));
  // Four values from three frames: the zero at the start, then one per frame.
  ASSERT_EQ(real.size(), 4u);
  EXPECT_FLOAT_EQ(real[1], 0.2f);
  EXPECT_FLOAT_EQ(real[2], 0.4f);
  // Compared exactly, since the last value is `seconds` itself and not a sum with rounding.
  EXPECT_EQ(real[3], 0.5f);
  EXPECT_EQ(events, (Events{"3:scaled", "3:real"}));
}

TEST_F(TimerTest, LerpsPassZeroFirstAndOneLastThenCallback) {
  struct Case {
    const char* name;
    float duration;
    std::vector<float> expected;
    Events callbacks;
  };
  // With a duration of 1 s and frames of 0.25 s, progress grows by 0.25 and ends on frame 4. For
  // durations of zero or less the scaled forms finish inside the call, while the real-time form at
  // zero passes its 1 on frame 1.
  const Case cases[] = {
      {"lerp", 1.0f, {0, 0.25f, 0.5f, 0.75f, 1}, {"4:done"}},
      {"smooth", 1.0f, {0, 0.25f, 0.5f, 0.75f, 1}, {"4:done"}},
      {"realtime", 1.0f, {0, 0.25f, 0.5f, 0.75f, 1}, {"4:done"}},
      {"realtime", 0.0f, {0, 1}, {"1:done"}},
      {"lerp", 0.0f, {0, 1}, {"0:done"}},
      {"smooth", -1.0f, {0, 1}, {"0:done"}},
  };
  for (const Case& c : cases) {
    // A new engine for each case, so no routine of an earlier case can still run and write into
    // its `seen`, which is gone by then.
    engine.emplace();
    SetUp();
    events.clear();
    frame = 0;
    std::vector<float> seen;
    auto progress = [&](float t) { seen.push_back(t); };
    auto done = [&] { Note("done"); };
    std::string name = c.name;
    if (name == "lerp") T::CallLerp(owner, c.duration, progress, done);
    if (name == "smooth") T::CallLerpSmooth(owner, c.duration, progress, done);
    if (name == "realtime") T::CallLerpRealtime(owner, c.duration, progress, done);
    // Two frames more than the longest case needs, to show that nothing follows the final 1.
    Frames(6, 0.25);
    EXPECT_EQ(seen, c.expected) << c.name << " " << c.duration;
    EXPECT_EQ(events, c.callbacks) << c.name << " " << c.duration;
  }
}

TEST_F(TimerTest, TimerTicksOnFramesOfQuarterSeconds) {
  // The first tick comes at once and is numbered 1, so 3 s at an interval of 1 s gives four ticks,
  // at 0, 1, 2 and 3 s. With quarter-second frames these are frames 0, 4, 8 and 12, and the end
  // callback follows the fourth tick.
  T::CallTimer(
      owner, 3.0f, 1.0f, [&](int k) { Note("tick" + std::to_string(k)); }, [&] { Note("done"); });
  T::CallTimerRealtime(
      owner, 3.0f, 1.0f, [&](int k) { Note("rt" + std::to_string(k)); }, [&] { Note("rtdone"); });
  EXPECT_EQ(events, (Events{"0:tick1", "0:rt1"}));
  Frames(14, 0.25);
  EXPECT_EQ(events, (Events{"0:tick1", "0:rt1", "4:tick2", "4:rt2", "8:tick3", "8:rt3", "12:tick4", "12:done", "12:rt4",
                            "12:rtdone"}));
}

TEST_F(TimerTest, LongFrameFiresEveryScaledTickButOnlyTheLastRealtimeTick) {
  // Raises the cap on the time one frame may count, so that the long frame below is not cut short
  // for the scaled timer.
  Time::SetMaximumDeltaTime(10);
  T::CallTimer(owner, 10.0f, 1.0f, [&](int k) { Note("tick" + std::to_string(k)); });
  T::CallTimerRealtime(
      owner, 10.0f, 1.0f, [&](int k) { Note("rt" + std::to_string(k)); }, ActionExtensions::EmptyAction);
  Frames(1, 2.5);
  // The 2.5 s frame passes the marks at 1 s and 2 s. The scaled timer calls both ticks; the
  // real-time one skips to the latest, number 3.
  EXPECT_EQ(events, (Events{"0:tick1", "0:rt1", "1:tick2", "1:tick3", "1:rt3"}));
}

TEST_F(TimerTest, TimeScaleZeroFreezesScaledFormsOnly) {
  Time::SetTimeScale(0);
  T::CallTimer(
      owner, 1.0f, 0.5f, [&](int k) { Note("tick" + std::to_string(k)); }, [&] { Note("done"); });
  std::vector<float> lerp;
  T::CallLerp(owner, 1.0f, [&](float t) { lerp.push_back(t); });
  T::CallLerpRealtime(
      owner, 0.5f, [&](float) {}, [&] { Note("realLerp"); });
  Frames(4, 0.25);
  // The first tick belongs to the starting call, so it comes even at time scale 0; the next never
  // falls due.
  EXPECT_EQ(events, (Events{"0:tick1", "2:realLerp"}));
  // A frozen lerp still reports on each frame, with its progress held at 0: one value at the start
  // and four from the frames.
  EXPECT_EQ(lerp, (std::vector<float>{0, 0, 0, 0, 0}));
}

TEST_F(TimerTest, NonPositiveIntervalFinishesInsideTheCall) {
  // No positive interval means no later tick can be scheduled, so the timer gives tick 1, then the
  // end callback, and its handle is already finished on return.
  for (float interval : {0.0f, -1.0f}) {
    events.clear();
    auto h = T::CallTimer(
        owner, 3.0f, interval, [&](int k) { Note("tick" + std::to_string(k)); }, [&] { Note("done"); });
    T::CallTimerRealtime(
        owner, 3.0f, interval, [&](int k) { Note("rt" + std::to_string(k)); }, [&] { Note("rtdone"); });
    EXPECT_EQ(events, (Events{"0:tick1", "0:done", "0:rt1", "0:rtdone"}));
    EXPECT_FALSE(h.IsRunning());
  }
}

TEST_F(TimerTest, RoutinesEndSilentlyWhenOwnerDiesOrIsDeactivated) {
  struct Case {
    const char* how;
  };
  for (const char* how : {"destroy", "destroyImmediate", "deactivate", "destroyComponent", "stop"}) {
    engine.emplace();
    SetUp();
    events.clear();
    frame = 0;
    auto h1 = T::CallWaitForSeconds(owner, 0.5f, [&] { Note("wait"); });
    auto h2 = T::CallTimer(
        owner, 2.0f, 0.25f,
        [&](int k) {
          // Tick 1 runs inside the starting call, before the owner is touched, so it is left out;
          // likewise the lerp's first value of 0 below.
          if (k > 1) Note("tick");
        },
        [&] { Note("timer"); });
    auto h3 = T::CallLerp(
        owner, 1.0f,
        [&](float t) {
          if (t > 0) Note("lerp");
        },
        [&] { Note("lerpDone"); });
    std::string w = how;
    if (w == "destroy") Destroy(go);
    if (w == "destroyImmediate") DestroyImmediate(go);
    if (w == "deactivate") go->SetActive(false);
    if (w == "destroyComponent") Destroy(owner);
    if (w == "stop") {
      T::SafeStopRoutine(h1);
      T::SafeStopRoutine(h2);
      h3.Stop();
      h3.Stop();  // twice is harmless
    }
    // Asked before any frame runs: the routine has ended as soon as the owner is destroyed or
    // deactivated, not at the next step.
    EXPECT_FALSE(h1.IsRunning()) << how;
    Frames(10, 0.25);
    // Activating the owner again must not revive what the deactivation ended.
    if (w == "deactivate") go->SetActive(true);
    Frames(10, 0.25);
    EXPECT_TRUE(events.empty()) << how << ": " << (events.empty() ? "" : events.front());
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_FALSE(h3.IsRunning());
  }
  T::SafeStopRoutine(RoutineHandle{});  // an empty handle does nothing
}

TEST_F(TimerTest, TickThatDestroysTheOwnerStopsTheRestOfTheFrame) {
  Time::SetMaximumDeltaTime(10);
  T::CallTimer(owner, 10.0f, 1.0f, [&](int k) {
    Note("tick" + std::to_string(k));
    // The 3 s frame makes ticks 2, 3 and 4 due together. The timer has to check its owner between
    // them, or ticks 3 and 4 would run for a destroyed object.
    if (k == 2) DestroyImmediate(go);
  });
  Frames(1, 3.0);
  EXPECT_EQ(events, (Events{"0:tick1", "1:tick2"}));
}

TEST_F(TimerTest, InactiveOwnerStartsNothing) {
  go->SetActive(false);
  bool ran = false;
  // A count of 0 would run the callback inside the call for an active owner, so this shows that
  // the inactive owner is checked first. The handle that comes back is an empty one.
  auto h = T::CallWaitForFrame(owner, 0, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(h.empty());
}

}  // namespace
