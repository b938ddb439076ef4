// The save record's stored XML form: write and read of a well-played record (every statistic, 1600 story
// cut-ins seen, companions, costumes, missions and achievements), in microseconds.

#include <benchmark/benchmark.h>

#include <string>

#include "core/save/DataContractXml.h"
#include "core/save/GameData.h"

namespace {

using qv::GameData;
using qv::InfiniteFloat;

// Base for the planter times below: entry id is this value plus id times 36,000,000,000, so fifty
// different values in rising order get stored.
constexpr std::int64_t kNewYear2020 = 5248820354427387904;

// Order matters here. OnDeserialized puts the new record into its play form, the fields are then
// filled in that form, and PreSerialize at the end turns them into the arrays that get stored.
GameData WellPlayedRecord() {
  GameData data(kNewYear2020);
  data.OnDeserialized();
  data.lastPlayedVersion = "1.7.0";
  data.stageCount = 1601;
  data.clearedStageCount = 1600;
  data.point = InfiniteFloat(512.25f, 4800);
  data.reincarnationPoint = InfiniteFloat(7.5f, 300);
  // Each category gets its own mantissa and exponent: 7 gives 2.0 with 21, 21 gives 4.0 with 63.
  // Most mantissas are not whole, so their digits take part in the writing and reading.
  for (int category = 1; category <= 21; ++category) {
    data.statisticsDictionary.Set(category, InfiniteFloat(1.0f + static_cast<float>(category) / 7.0f, 3 * category));
  }
  data.statisticsDictionary.Set(51, InfiniteFloat(86400.0f, 0));
  // Counting from 1000 keeps the names at one length, CutIn_1000 to CutIn_2599.
  for (int i = 0; i < 1600; ++i) data.showedCutInList->push_back("CutIn_" + std::to_string(1000 + i));
  for (int id = 1; id <= 30; ++id) {
    data.companionLevelDictionary.Set(id, id * 13);
    data.companionMaxLevelDictionary.Set(id, id * 17);
    data.reincarnationAccessoryLevelDictionary.Set(100 + id, id);
    data.evolutionedCompanionList.push_back(1000 + id);
  }
  for (int id = 0; id < 120; ++id) data.costumeLevelDictionary.Set(2000 + id, 1 + id % 5);
  for (int id = 0; id < 10; ++id) data.missionDictionary.Set(500 + id, id);
  for (int id = 0; id < 300; ++id) data.receivedAchievementIdList.push_back(id);
  for (int id = 0; id < 50; ++id) data.planterLevelUpTimeList.push_back(kNewYear2020 + id * 36'000'000'000LL);
  // Must stay last: BM_GameDataToXml writes the record without preparing it again, so anything set
  // after this call could be left out of the arrays.
  data.PreSerialize();
  return data;
}

void BM_GameDataToXml(benchmark::State& state) {
  const GameData data = WellPlayedRecord();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string xml = qv::DataContractXml::DataToXML(data);
    bytes = xml.size();
    benchmark::DoNotOptimize(xml);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GameDataToXml)->Unit(benchmark::kMicrosecond);

// The text is made once, before the timing. OnDeserialized is not called in the loop, so this is
// the cost of parsing alone; the round trip below adds the conversion.
void BM_GameDataFromXml(benchmark::State& state) {
  const std::string xml = qv::DataContractXml::DataToXML(WellPlayedRecord());
  for (auto _ : state) {
    GameData data = qv::DataContractXml::XMLToData<GameData>(xml);
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_GameDataFromXml)->Unit(benchmark::kMicrosecond);

// What a save and the next load cost together: arrays from the play form, XML out, XML in, play form back.
void BM_GameDataXmlRoundTrip(benchmark::State& state) {
  GameData data = WellPlayedRecord();
  for (auto _ : state) {
    data.PreSerialize();
    const std::string xml = qv::DataContractXml::DataToXML(data);
    // The record read here replaces the one written, so each round saves what the round before
    // loaded. OnDeserialized has to follow, because the next PreSerialize starts from the play
    // form.
    data = qv::DataContractXml::XMLToData<GameData>(xml);
    data.OnDeserialized();
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_GameDataXmlRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
