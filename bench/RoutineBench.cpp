// Steady-state cost of running waits, lerps and timers: the frames themselves must not allocate.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/SceneTimerExtensions.h"
#include "platform/GameObject.h"
#include "platform/PlayerLoop.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace qv;
using namespace qv::platform;

struct Owner : Component {};

void BM_FramesWithRunningTimers(benchmark::State& state) {
  ScopedEngine engine;
  auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
  float sink = 0;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    SceneTimerExtensions::CallLerp(owner, 1e9f, [&](float t) { sink += t; });
    SceneTimerExtensions::CallTimer(owner, 1e9f, 0.5f, [&](int k) { sink += static_cast<float>(k); });
    SceneTimerExtensions::CallWaitForSeconds(owner, 1e9f, [] {});
    SceneTimerExtensions::CallWaitForRealTimeSeconds(owner, 1e9f, [](float) {}, [] {});
  }
  PlayerLoop::StepFrames(3, 1.0 / 60.0);
  long long before = gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    PlayerLoop::StepFrame(1.0 / 60.0);
    ++frames;
  }
  long long allocations = gAllocations.load() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  if (allocations != 0) state.SkipWithError("frames with running waits, lerps and timers allocated");
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FramesWithRunningTimers)->Arg(10)->Arg(1000);

}  // namespace
