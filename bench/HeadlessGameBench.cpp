// The whole game run headless by its autoplay, as `quorvane --headless --autoplay` runs it (nothing drawn but
// nothing left out either: the story, the title, the download, then the battle): game seconds per wall second.
// And the battle alone: the same launch and autoplay, timed only once the main scene has run for a while, on
// the CPU time of the process. The goal for the battle is at least 1000 times real time on one core (release
// build). And the launch alone: from nothing to the first frame of the battle's scene.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "app/App.h"
#include "app/StartUp.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/stage/StageManager.h"
#include "core/device/NativeUtils.h"
#include "core/save/VorelStorageManager.h"
#include "platform/math/Random.h"
#include "presentation/scenes/GameScenes.h"
#include "rules/InstallGameRules.h"

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr double kLongestWaitForBattle = 300;

// What the headless run sets up before its first scene, then its frames until the battle's scene is loaded (at
// most kLongestWaitForBattle game seconds). False when the autoplay did not reach it.
bool LaunchToBattle() {
  qv::platform::Random::InitState(kSeed);
  qv::NativeUtils::FollowWindow();
  qv::InstallGameRules();
  qv::app::InstallLowPowerHook();
  qv::app::InstallLanguage("");
  qv::app::Launch();
  qv::autoplay::AutoPlayer::Install(kSeed);
  const std::string main = qv::ToString(qv::GameScenes::Main);
  for (double waited = 0; waited < kLongestWaitForBattle && !qv::bench::HeadlessRun::SceneLoaded(main);
       waited += qv::bench::HeadlessRun::FrameSeconds)
    qv::bench::HeadlessRun::Frame();
  return qv::bench::HeadlessRun::SceneLoaded(main);
}

// From nothing (a fresh engine, display and data folder) to the first frame of the main scene, as the autoplayed
// headless run gets there: wall milliseconds, median of five launches in this process (goal: 500 at most).
void LaunchToMainScene(benchmark::State& state) {
  std::vector<double> wallMs, cpuMs;
  for (auto _ : state) {
    const double cpu = qv::bench::CpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    qv::bench::HeadlessRun run("launch");
    const bool reached = LaunchToBattle();
    if (reached) qv::bench::HeadlessRun::Frame();
    wallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count());
    cpuMs.push_back((qv::bench::CpuSeconds() - cpu) * 1000);
    if (!reached) {
      state.SkipWithError("the autoplay did not reach the battle");
      break;
    }
  }
  state.counters["ms"] = qv::bench::Percentile(wallMs, 50);
  state.counters["cpu_ms"] = qv::bench::Percentile(cpuMs, 50);
}
BENCHMARK(LaunchToMainScene)->Unit(benchmark::kMillisecond)->Iterations(5);

void HeadlessAutoplay(benchmark::State& state) {
  const double seconds = static_cast<double>(state.range(0));
  const auto folder = std::filesystem::temp_directory_path() / ("qv-bench-game-" + std::to_string(::getpid()));
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    qv::app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seed = kSeed;
    options.seconds = seconds;
    options.dataDir = folder.string();
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    qv::app::Run(options, out, err);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += seconds;
    qv::VorelStorageManager::Reset();
  }
  std::filesystem::remove_all(folder);
  state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(HeadlessAutoplay)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(1);

// The timed frames of the battle, in a function of their own so that a profiler can count them alone
// (`valgrind --tool=callgrind --toggle-collect='*TimedBattleFrames*'`).
[[gnu::noinline]] void TimedBattleFrames(long long frames) {
  for (long long i = 0; i < frames; ++i) qv::bench::HeadlessRun::Frame();
}

// The battle only: launched and autoplayed as the headless run does it, the first seconds of the main scene let
// pass (its opening, the first enemies), then `range(0)` game seconds timed on the process's CPU time and the
// wall clock. Also tells the stages played in the timed part.
void HeadlessBattle(benchmark::State& state) {
  constexpr double kSkipSeconds = 20;
  const double seconds = static_cast<double>(state.range(0));
  const auto frames = static_cast<long long>(seconds / qv::bench::HeadlessRun::FrameSeconds + 0.5);
  double gameSeconds = 0, cpuSeconds = 0, wallSeconds = 0, stages = 0;
  for (auto _ : state) {
    qv::bench::HeadlessRun run("battle");
    if (!LaunchToBattle()) {
      state.SkipWithError("the autoplay did not reach the battle");
      break;
    }
    qv::bench::HeadlessRun::Frames(static_cast<int>(kSkipSeconds / qv::bench::HeadlessRun::FrameSeconds));
    auto stage = [] { return qv::StageManager::ExistsInstance() ? qv::StageManager::Instance()->StageCount() : 0; };
    const int firstStage = stage();
    const double cpu = qv::bench::CpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    TimedBattleFrames(frames);
    cpuSeconds += qv::bench::CpuSeconds() - cpu;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    gameSeconds += static_cast<double>(frames) * qv::bench::HeadlessRun::FrameSeconds;
    stages += stage() - firstStage;
  }
  if (cpuSeconds <= 0) return;
  state.counters["battle_game_s_per_cpu_s"] = gameSeconds / cpuSeconds;
  state.counters["battle_game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["stages_played"] = stages / static_cast<double>(state.iterations());
}
BENCHMARK(HeadlessBattle)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
