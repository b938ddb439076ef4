// The stage formulas the spawner calls for every enemy: DefaultEnemyHP, EnemyHP and BossHP.
//
// Warm: the same stage asked again and again, as during a stage's spawn run (the formula cache answers).
// Cold: one pass over stages 1 to 1601 per iteration; the cache keeps six stages, so every call misses and
// the band formula runs. Each reports ns_per_call and allocs_per_call.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "rules/EnemyFormulas.h"
#include "rules/PowerUpRegistry.h"

namespace {

using qv::InfiniteFloat;
namespace GL = qv::GameLogic;

constexpr int kLastStage = 1601;

void Report(benchmark::State& state, std::int64_t calls, std::uint64_t allocations) {
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(calls));
}

template <class Formula>
void RunWarm(benchmark::State& state, Formula formula) {
  GL::AllReset();
  const int stage = static_cast<int>(state.range(0));
  benchmark::DoNotOptimize(formula(stage));  // fills the cache for this stage
  const std::uint64_t before = qv::bench::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(formula(stage));
  Report(state, state.iterations(), qv::bench::AllocationCount() - before);
}

template <class Formula>
void RunCold(benchmark::State& state, Formula formula) {
  GL::AllReset();
  const std::uint64_t before = qv::bench::AllocationCount();
  for (auto _ : state) {
    for (int stage = 1; stage <= kLastStage; ++stage) benchmark::DoNotOptimize(formula(stage));
  }
  Report(state, state.iterations() * kLastStage, qv::bench::AllocationCount() - before);
}

InfiniteFloat DefaultHp(int stage) { return GL::DefaultEnemyHP(stage); }
InfiniteFloat Hp(int stage) { return GL::EnemyHP(stage); }
InfiniteFloat BossHp(int stage) { return GL::BossHP(stage, 1.5f); }

void BM_DefaultEnemyHP_Warm(benchmark::State& state) { RunWarm(state, DefaultHp); }
void BM_EnemyHP_Warm(benchmark::State& state) { RunWarm(state, Hp); }
void BM_BossHP_Warm(benchmark::State& state) { RunWarm(state, BossHp); }
void BM_DefaultEnemyHP_Cold(benchmark::State& state) { RunCold(state, DefaultHp); }
void BM_EnemyHP_Cold(benchmark::State& state) { RunCold(state, Hp); }
void BM_BossHP_Cold(benchmark::State& state) { RunCold(state, BossHp); }

BENCHMARK(BM_DefaultEnemyHP_Warm)->Arg(2)->Arg(300)->Arg(kLastStage);
BENCHMARK(BM_EnemyHP_Warm)->Arg(2)->Arg(300)->Arg(kLastStage);
BENCHMARK(BM_BossHP_Warm)->Arg(2)->Arg(300)->Arg(kLastStage);
BENCHMARK(BM_DefaultEnemyHP_Cold);
BENCHMARK(BM_EnemyHP_Cold);
BENCHMARK(BM_BossHP_Cold);

}  // namespace
