#pragma once
// The frame clock. Values are fixed for the whole frame (read at its start) except
// realtimeSinceStartup, which reads the clock live.

#include <memory>

namespace qv::platform {

// A source of monotonic seconds. The frame loop reads it; tests and the headless run install a
// VirtualClock and advance it by exact steps.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;
};

class SystemClock final : public Clock {
 public:
  double Now() override;
};

class VirtualClock final : public Clock {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0;
};

namespace Time {
// Scaled frame time: the frame's real duration (at most maximumDeltaTime) times timeScale. Inside a
// fixed step it is fixedDeltaTime.
float deltaTime();
float unscaledDeltaTime();
// Smoothed scaled frame time (an exponential average, 0.2 of each new frame; the first frame's own value).
float smoothDeltaTime();
// Scaled time since start-up, at the start of this frame.
float time();
double timeAsDouble();
float unscaledTime();
// Real seconds since start-up, read live; unaffected by the time scale.
float realtimeSinceStartup();
double realtimeSinceStartupAsDouble();
// Frames begun since start-up (the first frame is 1).
int frameCount();

float timeScale();
// Negative values are refused.
void SetTimeScale(float scale);

// Fixed (physics) step, 0.02 s by default; values ≤ 0 are refused.
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float fixedTime();
bool inFixedTimeStep();

// Longest real frame time counted into the scaled frame time and the fixed steps (1/3 s by default), so
// that a stall does not run the game ahead in one leap.
float maximumDeltaTime();
void SetMaximumDeltaTime(float seconds);
}  // namespace Time

}  // namespace qv::platform
