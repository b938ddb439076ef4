// Running waits, lerps and timers allocate nothing per frame (only their start allocates).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

namespace {
// Constant-initialised, so it is already zero when static constructors start allocating; atomic
// because other threads may allocate too.
std::atomic<long long> gAllocations{0};
}

// Replaces the global operator new for the whole program, so allocations inside gtest and the
// standard library count as well. A zero size asks malloc for one byte, because malloc(0) may
// return null and that would be taken for exhaustion.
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

TEST(TimerAllocation, SteadyFramesAllocateNothing) {
  Engine engine;
  auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
  int ticks = 0;
  float progress = 0;
  // Every duration lies far beyond the 103 frames stepped below, so no wait ends and no end
  // callback runs inside the measured stretch.
  for (int i = 0; i < 50; ++i) {
    SceneTimerExtensions::CallLerp(owner, 1000.0f, [&](float t) { progress = t; });
    SceneTimerExtensions::CallLerpSmooth(owner, 1000.0f, [&](float t) { progress = t; });
    SceneTimerExtensions::CallLerpRealtime(owner, 1000.0f, [&](float t) { progress = t; });
    SceneTimerExtensions::CallTimer(owner, 1000.0f, 0.1f, [&](int) { ++ticks; });
    SceneTimerExtensions::CallTimerRealtime(
        owner, 1000.0f, 0.1f, [&](int) { ++ticks; }, [] {});
    SceneTimerExtensions::CallWaitForSeconds(owner, 1000.0f, [] {});
    SceneTimerExtensions::CallWaitForSeconds(
        owner, 1000.0f, [](float) {}, [] {});
    SceneTimerExtensions::CallWaitForRealTimeSeconds(owner, 1000.0f, [] {});
    SceneTimerExtensions::CallWaitForFrame(owner, 100000, [] {});
    SceneTimerExtensions::CallWaitForPhysicsSteps(owner, 100000, [] {});
  }
  // Allocations made while starting up must fall before the baseline is read.
  PlayerLoop::StepFrames(3, 0.05);
  long long before = gAllocations.load();
  PlayerLoop::StepFrames(100, 0.05);
  EXPECT_EQ(gAllocations.load() - before, 0);
  // Proof that the measured frames did work: 100 timers were started, so more than 100 ticks means
  // at least one fired repeatedly.
  EXPECT_GT(ticks, 100);
  EXPECT_GT(progress, 0);
}

}  // namespace
