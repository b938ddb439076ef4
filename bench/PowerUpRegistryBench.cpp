// The registry getters read on every shot and hit. Each reports allocs_per_read, which must be 0.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"

namespace {

using qv::PowerUpCategory;
using qv::PowerUpExecutor;
using qv::PowerUpState;
namespace GL = qv::GameLogic;

// A registry as a long run fills it: accessories, costumes, bonuses, an active buff skill.
void FillLikeAPlayingRegistry() {
  // The registry is shared by the process, so it is emptied first and each benchmark reads the
  // same entries whatever ran before.
  GL::AllReset();
  // Twelve entries of one executor and category, told apart by id, with values from 1.05 (id 1) to
  // 1.6 (id 12).
  for (int id = 1; id <= 12; ++id) {
    GL::PowerUp(PowerUpExecutor::ReincarnationAccessory, id, PowerUpState::Overwrite, PowerUpCategory::AllPower,
                1.0f + 0.05f * static_cast<float>(id));
  }
  GL::PowerUp(PowerUpExecutor::ReincarnationAccessoryBonus, 1, PowerUpState::Overwrite, PowerUpCategory::AllPower,
              1.3f);
  GL::PowerUp(PowerUpExecutor::Costume, 12, PowerUpState::Overwrite, PowerUpCategory::PlayerPower, 1.5f);
  GL::PowerUp(PowerUpExecutor::Headgear, 3, PowerUpState::Overwrite, PowerUpCategory::PlayerPower, 1.2f);
  GL::PowerUp(PowerUpExecutor::CostumeBonus, 1, PowerUpState::Overwrite, PowerUpCategory::AllPower, 1.1f);
  GL::PowerUp(PowerUpExecutor::PlayerSkill, 1, PowerUpState::Overwrite, PowerUpCategory::PlayerPower, 2.0f);
  GL::PowerUp(PowerUpExecutor::Enhancement, 1, PowerUpState::Overwrite, PowerUpCategory::AllPoint, 2.0f);
  // Costume 12 again, under another category: with PlayerPower above and the two lines below, one
  // executor and id hold four entries.
  GL::PowerUp(PowerUpExecutor::Costume, 12, PowerUpState::Overwrite, PowerUpCategory::EnemyPoint, 1.4f);
  GL::PowerUp(PowerUpExecutor::Costume, 12, PowerUpState::Overwrite, PowerUpCategory::Critical, 0.05f);
  GL::PowerUp(PowerUpExecutor::Costume, 12, PowerUpState::Overwrite, PowerUpCategory::AllDamage, 0.2f);
  // Each companion id from 1 to 5 gets one entry by Add and one by Overwrite. The id 3 read by
  // BM_CompanionAttackMagnification is among them.
  for (int id = 1; id <= 5; ++id) {
    GL::PowerUp(PowerUpExecutor::CompanionSkill, id, PowerUpState::Add, PowerUpCategory::CompanionPower, 1.2f);
    GL::PowerUp(PowerUpExecutor::Enhancement, id, PowerUpState::Overwrite, PowerUpCategory::CompanionPower, 2.0f);
  }
  GL::PowerUp(PowerUpExecutor::CompanionSkill, 2, PowerUpState::Add, PowerUpCategory::PlayerPower, 1.1f);
}

// Read is a template parameter, so the lambda is called directly and no std::function wrapper adds
// to the time or the allocations.
template <class Read>
void RunGetter(benchmark::State& state, Read read) {
  FillLikeAPlayingRegistry();
  // Taken after the filling, whose own allocations must not count against the getter.
  const std::uint64_t before = qv::bench::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(read());
  // The difference is taken before the counters are stored, because adding to that map can
  // allocate too.
  const std::uint64_t allocations = qv::bench::AllocationCount() - before;
  state.counters["allocs_per_read"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  // Tests the raw count instead of the average: one allocation in a million reads would show as
  // 0.000001 and be easy to miss, yet it fails the benchmark here.
  if (allocations != 0) state.SkipWithError("a hot getter allocated");
  // Leaves no entries behind for whatever runs next in this process.
  GL::AllReset();
}

void BM_PlayerAttackMagnification(benchmark::State& state) {
  RunGetter(state, [] { return GL::PlayerAttackMagnification(); });
}
// Reads the same registry as BM_PlayerAttackMagnification, the PlayerSkill entry of 2.0 included,
// so the two times can be compared directly.
void BM_PlayerAttackMagnificationExcludingActiveSkill(benchmark::State& state) {
  RunGetter(state, [] { return GL::PlayerAttackMagnificationExcludingActiveSkill(); });
}
void BM_CompanionAttackMagnification(benchmark::State& state) {
  RunGetter(state, [] { return GL::CompanionAttackMagnification(3); });
}
void BM_EnemyPointMagnification(benchmark::State& state) {
  RunGetter(state, [] { return GL::EnemyPointMagnification(); });
}
void BM_AllDamageMagnification(benchmark::State& state) {
  RunGetter(state, [] { return GL::AllDamageMagnification(); });
}
void BM_CriticalPercentage(benchmark::State& state) {
  RunGetter(state, [] { return GL::CriticalPercentage(); });
}
void BM_SkillCooldownTimeMagnification(benchmark::State& state) {
  RunGetter(state, [] { return GL::SkillCooldownTimeMagnification(2); });
}

// No iteration count is fixed, so the library chooses one for each getter. The allocation check
// holds for any count, as it expects exactly zero.
BENCHMARK(BM_PlayerAttackMagnification);
BENCHMARK(BM_PlayerAttackMagnificationExcludingActiveSkill);
BENCHMARK(BM_CompanionAttackMagnification);
BENCHMARK(BM_EnemyPointMagnification);
BENCHMARK(BM_AllDamageMagnification);
BENCHMARK(BM_CriticalPercentage);
BENCHMARK(BM_SkillCooldownTimeMagnification);

}  // namespace
