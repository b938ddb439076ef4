#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/Audio.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

using namespace qv::platform;
namespace fs = std::filesystem;

namespace {

// A silent 16-bit mono WAV of the given length.
void WriteWav(const fs::path& file, float seconds, int rate = 22050) {
  fs::create_directories(file.parent_path());
  std::uint32_t samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  std::string zeros(dataBytes, '\0');
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() / ("qv_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    setenv("QUORVANE_RESOURCES", root_.c_str(), 1);
    Audio::ClearClipCache();
    recorder_ = &Audio::UseRecordingDevice();
  }
  void TearDown() override {
    unsetenv("QUORVANE_RESOURCES");
    Audio::ClearClipCache();
    fs::remove_all(root_);
  }
  fs::path root_;
  RecordingAudioDevice* recorder_ = nullptr;
};

}  // namespace

TEST_F(AudioTest, PlaysAreRecordedWithVolumeLoopAndGroup) {
  auto group = std::make_shared<AudioMixerGroup>("SE");
  group->volume = 0.5f;
  AudioSource source;
  source.clip = AudioClip::Create("se_01_button_touch", 1.0f);
  source.outputAudioMixerGroup = group;
  source.SetVolume(0.8f);
  source.loop = true;
  source.Play();
  AudioSource other;
  other.PlayOneShot(AudioClip::Create("se_36_hit_effect", 0.2f), 0.5f);

  auto plays = recorder_->Plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "se_01_button_touch");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(plays[0].group, "SE");
  EXPECT_EQ(plays[1].clip, "se_36_hit_effect");
  EXPECT_TRUE(plays[1].oneShot);
  EXPECT_FALSE(plays[1].loop);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);

  source.SetMute(true);
  EXPECT_EQ(recorder_->records().back().kind, AudioRecord::Kind::Volume);
  EXPECT_FLOAT_EQ(recorder_->records().back().volume, 0.0f);
}

TEST_F(AudioTest, IsPlayingFollowsTheClipLengthPitchLoopAndPause) {
  AudioSource once;
  once.clip = AudioClip::Create("a", 1.0f);
  once.SetPitch(2.0f);
  once.Play();
  AudioSource looping;
  looping.clip = AudioClip::Create("b", 0.3f);
  looping.loop = true;
  looping.Play();
  AudioSource paused;
  paused.clip = AudioClip::Create("c", 1.0f);
  paused.Play();
  paused.Pause();

  Audio::Update(0.4f);
  EXPECT_TRUE(once.isPlaying());
  EXPECT_FALSE(paused.isPlaying());
  Audio::Update(0.2f);  // 1.2 s of clip at pitch 2
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_NEAR(looping.time(), 0.0f, 1e-4f);
  paused.UnPause();
  EXPECT_TRUE(paused.isPlaying());
  EXPECT_NEAR(paused.time(), 0.0f, 1e-6f) << "a paused source keeps its place";
  looping.Stop();
  EXPECT_FALSE(looping.isPlaying());
}

TEST_F(AudioTest, ClipsLoadByPathWithoutRegardToFolderCaseAndMissingOnesLogOnce) {
  WriteWav(root_ / "assets" / "Sounds" / "Voice" / "1_112_voice.wav", 0.5f);
  auto clip = Audio::LoadClip("Sounds/VOICE/1_112_voice");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "1_112_voice");
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
  EXPECT_EQ(Audio::LoadClip("Sounds/Voice/1_112_voice"), Audio::LoadClip("Sounds/Voice/1_112_voice"));

  LogCapture log;
  EXPECT_EQ(Audio::LoadClip("Sounds/SE/missing"), nullptr);
  EXPECT_EQ(Audio::LoadClip("Sounds/SE/missing"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Audio clip not found: Sounds/SE/missing"), 1u);
  EXPECT_EQ(Audio::LoadClip("../outside"), nullptr);

  AudioSource source;
  source.clip = Audio::LoadClip("Sounds/SE/missing");
  source.Play();  // silence
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(recorder_->Plays().empty());
}

TEST(AudioMixerGroup, MuteAndVolumeApplyDownTheChain) {
  auto master = std::make_shared<AudioMixerGroup>("Master");
  AudioMixerGroup voice("Voice", master);
  voice.volume = 0.5f;
  master->volume = 0.5f;
  EXPECT_FLOAT_EQ(voice.EffectiveVolume(), 0.25f);
  master->mute = true;
  EXPECT_FLOAT_EQ(voice.EffectiveVolume(), 0.0f);
}

TEST_F(AudioTest, SourceComponentsPlayOnAwakeRunOnTheFrameClockAndStopWhenDisabled) {
  ScopedEngine engine;
  auto* go = GameObject::Create("SoundManager");
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->clip = AudioClip::Create("Main", 0.5f);
  go->SetActive(true);
  ASSERT_EQ(recorder_->Plays().size(), 1u);
  Time::SetTimeScale(0);  // sound runs on while the game is paused
  PlayerLoop::StepFrames(4, 0.1);
  EXPECT_TRUE(source->isPlaying());
  PlayerLoop::StepFrames(2, 0.1);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(recorder_->records().back().kind, AudioRecord::Kind::Stop);
}

// A long headless run keeps only its latest records, and a stop still names the clip it stops.
TEST(RecordingAudio, ALongRunKeepsItsLatestRecords) {
  RecordingAudioDevice device;
  auto clip = AudioClip::Create("hit", 0.1f);
  int last = -1;
  for (std::size_t i = 0; i < 3 * RecordingAudioDevice::KeptRecords; ++i) {
    AudioRecord how;
    how.clip = i + 1 == 3 * RecordingAudioDevice::KeptRecords ? "last" : "hit";
    last = device.Start(*clip, how);
  }
  EXPECT_LE(device.records().size(), 2 * RecordingAudioDevice::KeptRecords);
  device.Stop(last);
  ASSERT_GE(device.records().size(), 2u);
  EXPECT_EQ(device.records().back().kind, AudioRecord::Kind::Stop);
  EXPECT_EQ(device.records().back().clip, "last");
  EXPECT_EQ(device.records()[device.records().size() - 2].handle, last);
}
