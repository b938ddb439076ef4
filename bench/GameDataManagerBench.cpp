// The save manager's periodic save (record to text, main store file and preference backup) and a load from
// the main copy.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "HeadlessRun.h"
#include "core/save/GameDataManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/SaveWriter.h"
#include "platform/scene/Application.h"

namespace {

class DataFolder {
 public:
  DataFolder() : path_(std::filesystem::temp_directory_path() / ("qv-savebench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    qv::platform::Application::SetPersistentDataPath(path_);
    Reset();
  }
  ~DataFolder() {
    Reset();
    std::filesystem::remove_all(path_);
  }
  static void Reset() {
    qv::GameDataManager::Reset();
    qv::VorelStorageManager::Reset();
    qv::DataManager::Reset();
    qv::platform::PlayerPrefs::Reload();
  }

 private:
  std::filesystem::path path_;
};

// A record well into the game: many statistics, missions, costumes and story scenes seen.
void FillRecord(qv::GameData& data) {
  data.stageCount = 850;
  data.clearedStageCount = 849;
  for (int id = 1; id <= 40; ++id) data.costumeLevelDictionary.Set(2000 + id, id % 7 + 1);
  for (int id = 1; id <= 30; ++id) data.missionDictionary.Set(id, id * 3);
  for (int id = 1; id <= 60; ++id) data.reincarnationAccessoryLevelDictionary.Set(id, id);
  for (int i = 0; i < 200; ++i) data.showedCutInList->push_back("CutIn_" + std::to_string(i));
}

void BM_SaveGameData(benchmark::State& state) {
  DataFolder folder;
  FillRecord(qv::GameDataManager::GameData());
  for (auto _ : state) qv::GameDataManager::SaveGameData();
  state.SetLabel("one save: text form, main file and backup");
}
BENCHMARK(BM_SaveGameData)->Unit(benchmark::kMicrosecond);

// What a periodic save costs the frame that asks for it, as a launch saves (off the frame): the wall time
// SaveGameData holds the calling thread, median over the saves (the goal is 2 ms at most), each save of a record
// changed since the last and begun once the one before is on the disk.
void SaveOnFrame(benchmark::State& state) {
  constexpr int kSaves = 60;
  std::vector<double> frameMs;
  for (auto _ : state) {
    DataFolder folder;
    qv::platform::SaveWriter::UseWorker(true);
    qv::GameData& data = qv::GameDataManager::GameData();
    FillRecord(data);
    for (int i = 0; i < kSaves; ++i) {
      data.stageCount = 850 + i % 10;
      const auto start = std::chrono::steady_clock::now();
      qv::GameDataManager::SaveGameData();
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      qv::platform::SaveWriter::Finish();
    }
    qv::platform::SaveWriter::UseWorker(false);
  }
  state.counters["frame_ms"] = qv::bench::Percentile(frameMs, 50);
  state.counters["frame_ms_p99"] = qv::bench::Percentile(frameMs, 99);
}
BENCHMARK(SaveOnFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadFromMainCopy(benchmark::State& state) {
  DataFolder folder;
  FillRecord(qv::GameDataManager::GameData());
  qv::GameDataManager::SaveGameData();
  for (auto _ : state) {
    DataFolder::Reset();
    benchmark::DoNotOptimize(qv::GameDataManager::GameData().stageCount);
  }
}
BENCHMARK(BM_LoadFromMainCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
