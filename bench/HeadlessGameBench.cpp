// The whole game run headless by its autoplay, as `quorvane --headless --autoplay` runs it (nothing drawn but
// nothing left out either: the story, the title, the download, then the battle): game seconds per wall second.
// The goal for the battle is at least 1000 times real time on one core (release build).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/App.h"
#include "core/save/VorelStorageManager.h"

namespace {

void HeadlessAutoplay(benchmark::State& state) {
  const double seconds = static_cast<double>(state.range(0));
  const auto folder = std::filesystem::temp_directory_path() / ("qv-bench-game-" + std::to_string(::getpid()));
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    qv::app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 7;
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
BENCHMARK(HeadlessAutoplay)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
