// Cost of a frame while many waits, lerps and timers run (the allocation-free frame is checked by
// tests/core/TimerAllocationTest.cpp).
#include <benchmark/benchmark.h>

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

namespace {

using namespace qv;
using namespace qv::platform;

// Adds nothing to Component; the timers just need a component to belong to.
struct Owner : Component {};

// Each step of the loop starts four routines, so the arguments 10 and 1000 mean 40 and 4000
// running at once.
void BM_FramesWithRunningTimers(benchmark::State& state) {
  Engine engine;
  auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
  float sink = 0;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    // At 1/60 second a frame, 1e9 seconds would take 60 billion frames, so the load stays the same
    // throughout the timing.
    SceneTimerExtensions::CallLerp(owner, 1e9f, [&](float t) { sink += t; });
    SceneTimerExtensions::CallTimer(owner, 1e9f, 0.5f, [&](int k) { sink += static_cast<float>(k); });
    SceneTimerExtensions::CallWaitForSeconds(owner, 1e9f, [] {});
    SceneTimerExtensions::CallWaitForRealTimeSeconds(
        owner, 1e9f, [](float) {}, [] {});
  }
  for (auto _ : state) PlayerLoop::StepFrame(1.0 / 60.0);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FramesWithRunningTimers)->Arg(10)->Arg(1000);

}  // namespace
