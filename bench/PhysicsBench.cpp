// 300 bodies falling through trigger zones, stepped by the fixed step with their callbacks: time per step.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "platform/physics/Physics2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

using namespace qv::platform;

namespace {

// All bodies add to one shared counter. The pointer starts null and is followed unchecked, so it
// must be set before the first callback.
struct CountingReceiver : Component {
  long* count = nullptr;
  void OnTriggerEnter2D(Collider2D&) override { ++*count; }
  void OnTriggerStay2D(Collider2D&) override { ++*count; }
  void OnTriggerExit2D(Collider2D&) override { ++*count; }
};

void BM_PhysicsFixedSteps(benchmark::State& state) {
  const int bodies = static_cast<int>(state.range(0));
  const int steps = 1000;
  long callbacks = 0;
  double micros = 0;
  // Lives outside the loop so that emplace drops the previous round's world and builds a new one
  // while the timing is paused.
  std::optional<Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.emplace();
    Physics2D::SetGravity({0, -9.81f});
    // A column of trigger bands the bodies fall through, and a floor that keeps them in the field.
    for (int band = 0; band < 10; ++band) {
      auto* zone = GameObject::Create("Zone");
      // Ten bands, 1.5 apart, from y = -2 down to -15.5, all above the floor at -20.
      zone->transform().SetPosition({0, -2.0f - static_cast<float>(band) * 1.5f, 0});
      auto* box = zone->AddComponent<BoxCollider2D>();
      box->SetSize({40, 0.5f});
      box->SetTrigger(true);
    }
    auto* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -20, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({60, 1});
    for (int i = 0; i < bodies; ++i) {
      auto* go = GameObject::Create("Shot");
      // Rows of 30, one unit apart in x and half a unit in y: body 299 starts at x = 14, y = 4.5.
      go->transform().SetPosition({-15.0f + static_cast<float>(i % 30), static_cast<float>(i / 30) * 0.5f, 0});
      auto* rb = go->AddComponent<Rigidbody2D>();
      rb->SetVelocity({static_cast<float>(i % 7) - 3.0f, 4});
      auto* circle = go->AddComponent<CircleCollider2D>();
      circle->SetRadius(0.1f);
      // Even bodies are triggers and odd ones solid, so both kinds of collider meet the bands.
      circle->SetTrigger(i % 2 == 0);
      go->AddComponent<CountingReceiver>()->count = &callbacks;
    }
    PlayerLoop::StepFrame(0);  // wake everything
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    // Steps the physics directly instead of through PlayerLoop, so no other frame work is counted.
    // A round covers 1000 * 0.02 = 20 simulated seconds.
    for (int s = 0; s < steps; ++s) Physics2D::Simulate(0.02f);
    micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  engine.reset();
  // The average over all rounds, from the stopwatch around the steps alone. The callbacks counter
  // below is a total over all rounds, not a figure per step.
  state.counters["us_per_step"] = micros / (static_cast<double>(state.iterations()) * steps);
  state.counters["callbacks"] = static_cast<double>(callbacks);
}

}  // namespace

BENCHMARK(BM_PhysicsFixedSteps)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(3);
