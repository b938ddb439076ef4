// The battle's sound as the player hears it: a headless autoplay run at stage 12, with the music, the voices and a
// companion, sounded by the recording device through the output's gain chain.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/App.h"
#include "core/save/GameDataManager.h"
#include "core/save/VorelStorageManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Application.h"
#include "presentation/sound/SoundManager.h"

namespace fs = std::filesystem;
using namespace qv::platform;

namespace {

TEST(BattleMix, ABusyBattleNeverReachesFullScale) {
  // The process id keeps test processes running at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("qv-battle-mix-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  qv::app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.seed = 7;
  options.seconds = 40;
  options.dataDir = (folder / "data").string();
  fs::create_directories(options.dataDir);
  // A returning player at stage 12 with a companion, voices on.
  Application::SetPersistentDataPath(options.dataDir);
  // Saved under the same folder the run gets as its data folder, so this must come before Run for
  // the launch to start from stage 12.
  qv::GameDataManager::GameData().stageCount = 12;
  qv::GameDataManager::SaveGameData();
  qv::VorelStorageManager::Save<float>(qv::VorelStorageFilename::Settings_Data, qv::SoundManager::VolumeVoiceTag, 1.0f);

  // The device and the mixing switch are static state shared by the whole process, not part of the
  // options, which is why mixing is switched off again after the run.
  Audio::UseRecordingDevice();
  Audio::SetRecordingMix(true);
  std::ostringstream out, err;
  EXPECT_EQ(qv::app::Run(options, out, err), 0) << err.str();
  ASSERT_NE(Audio::Recorder(), nullptr);
  // A copy, so the figures checked below stay as they were when the run ended.
  const MixMeter meter = Audio::Recorder()->meter();
  int effects = 0;
  // Counts plays, not distinct sounds: one effect played ten times adds ten, and plays from other
  // folders add nothing.
  for (const auto& play : Audio::Recorder()->Plays())
    if (play.path.find("Sounds/SE/") != std::string_view::npos) ++effects;
  Audio::SetRecordingMix(false);
  fs::remove_all(folder);

  // Goes into the test report, so the levels can be compared between runs even when the test
  // passes.
  RecordProperty("PeakDbfs", std::to_string(meter.PeakDbfs()));
  RecordProperty("PeakBeforeLimit", std::to_string(meter.peakBeforeLimit));
  RecordProperty("RmsDbfs", std::to_string(meter.RmsDbfs()));
  std::cout << "battle mix: peak " << meter.PeakDbfs() << " dBFS (before the limiter " << meter.peakBeforeLimit
            << "), rms " << meter.RmsDbfs() << " dBFS, " << meter.fullScaleSamples << " of " << meter.samples
            << " samples at full scale, " << effects << " effects played\n";
  // This check and the next two keep the test from passing on silence, which would meet both
  // ceiling checks at the end.
  EXPECT_GT(effects, 200) << "a busy battle: shots, hits and points";
  // The product is 2,646,000 samples, thirty seconds of stereo at 44.1 kHz out of a run of forty.
  EXPECT_GT(meter.samples, 2u * 44100u * 30u) << "the run was sounded";
  EXPECT_GT(meter.RmsDbfs(), -40) << "and heard";
  EXPECT_EQ(meter.fullScaleSamples, 0u);
  // Only the peak after the limiter is bounded; peakBeforeLimit is reported but not checked.
  EXPECT_LE(meter.peak, AudioMix::LimiterCeiling);
}

}  // namespace
