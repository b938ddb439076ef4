/*
 * Tests audio clips, sources and mixer groups mainly through a recording device, which logs
 * starts, stops and volume changes instead of sounding them. Time passes through Audio::Update, or
 * through the frame loop where a source sits on a GameObject. Tests that need real samples write a
 * WAV under the fixture's temporary resource folder and load it by path. With mixing turned on,
 * the recorder also runs its voices through the gain chain and meters the result; the last test
 * does the same with the real mixer writing to a file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/io/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

using namespace qv::platform;
namespace fs = std::filesystem;

namespace {

// A 16-bit mono WAV of the given length: silent, or a square wave at `level` of full scale.
void WriteWav(const fs::path& file, float seconds, int rate = 22050, float level = 0) {
  fs::create_directories(file.parent_path());
  std::uint32_t samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::uint32_t dataBytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // These write the host's own byte order, which matches the WAV format only on a little-endian
  // machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus the
  // samples.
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
  // level must lie within 0 to 1; scaling by 32767 lets both high and -high fit in 16 bits.
  const auto high = static_cast<std::int16_t>(std::lround(level * 32767));
  for (std::uint32_t i = 0; i < samples; ++i) {
    // The sign flips every 50 samples, so one wave is 100 samples long: 220.5 Hz at a rate of
    // 22050.
    const std::int16_t v = (i / 50) % 2 == 0 ? high : static_cast<std::int16_t>(-high);
    out.write(reinterpret_cast<const char*>(&v), 2);
  }
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests running side by side do not write into each
    // other's files.
    root_ =
        fs::temp_directory_path() / ("qv_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    setenv("QUORVANE_RESOURCES", root_.c_str(), 1);
    // Clips are cached by path, and several tests load Sounds/SE/tone with different contents;
    // without this, one could get the samples of another.
    Audio::ClearClipCache();
    recorder_ = &Audio::UseRecordingDevice();
  }
  void TearDown() override {
    unsetenv("QUORVANE_RESOURCES");
    Audio::ClearClipCache();
    fs::remove_all(root_);
  }
  // A source of its own (not played on awake) for a clip.
  static std::unique_ptr<AudioSource> Source(std::shared_ptr<const AudioClip> clip, bool loop = false) {
    // The source belongs to no GameObject, so nothing but the caller's Play starts it. The clip
    // may be null when only one-shots are wanted.
    auto source = std::make_unique<AudioSource>();
    source->playOnAwake = false;
    source->clip = std::move(clip);
    source->loop = loop;
    return source;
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
  // The source's 0.8 times the group's 0.5; the one-shot below has no group and keeps its own 0.5.
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_EQ(plays[0].group, "SE");
  EXPECT_EQ(plays[1].clip, "se_36_hit_effect");
  EXPECT_TRUE(plays[1].oneShot);
  EXPECT_FALSE(plays[1].loop);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);

  // Muting a playing source reaches the device as a volume change to 0, not as a stop.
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
  // 0.6 s is two whole loops of the 0.3 s clip, so it stands at its start again.
  EXPECT_NEAR(looping.time(), 0.0f, 1e-4f);
  paused.UnPause();
  EXPECT_TRUE(paused.isPlaying());
  EXPECT_NEAR(paused.time(), 0.0f, 1e-6f) << "a paused source keeps its place";
  looping.Stop();
  EXPECT_FALSE(looping.isPlaying());
}

TEST_F(AudioTest, ClipsLoadByPathWithoutRegardToFolderCaseAndMissingOnesLogOnce) {
  WriteWav(root_ / "assets" / "Sounds" / "Voice" / "1_112_voice.wav", 0.5f);
  // The folder on disk is Voice; the path asks for VOICE.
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
  // Playing without a clip does nothing: no record is made and the source does not count as
  // playing.
  source.Play();  // silence
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(recorder_->Plays().empty());
}

TEST(AudioMixerGroup, MuteAndVolumeApplyDownTheChain) {
  auto master = std::make_shared<AudioMixerGroup>("Master");
  AudioMixerGroup voice("Voice", master);
  voice.volume = 0.5f;
  master->volume = 0.5f;
  // 0.5 of the group times 0.5 of its parent. Both were set after the groups were linked, so the
  // chain is read when asked.
  EXPECT_FLOAT_EQ(voice.EffectiveVolume(), 0.25f);
  master->mute = true;
  EXPECT_FLOAT_EQ(voice.EffectiveVolume(), 0.0f);
}

TEST_F(AudioTest, SourceComponentsPlayOnAwakeRunOnTheFrameClockAndStopWhenDisabled) {
  Engine engine;
  auto* go = GameObject::Create("SoundManager");
  // The object is inactive while the source is added, so the clip can be set before playOnAwake
  // takes effect on activation.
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
    // Only the final start is called last, so the stop's record shows whether the name was looked
    // up for the right handle.
    how.clip = i + 1 == 3 * RecordingAudioDevice::KeptRecords ? "last" : "hit";
    last = device.Start(*clip, how);
  }
  // The log may grow to twice the kept number before old records go, so the bound is 2 *
  // KeptRecords, not KeptRecords.
  EXPECT_LE(device.records().size(), 2 * RecordingAudioDevice::KeptRecords);
  device.Stop(last);
  ASSERT_GE(device.records().size(), 2u);
  EXPECT_EQ(device.records().back().kind, AudioRecord::Kind::Stop);
  EXPECT_EQ(device.records().back().clip, "last");
  EXPECT_EQ(device.records()[device.records().size() - 2].handle, last);
}

TEST_F(AudioTest, AClipAtAnotherPitchIsAResampledCopyKeptPerPitchStep) {
  WriteWav(root_ / "assets" / "Sounds" / "SE" / "tone.wav", 1.0f, 22050, 0.5f);
  auto clip = Audio::LoadClip("Sounds/SE/tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->AtPitch(1.0f), nullptr) << "the clip itself plays at pitch 1";
  EXPECT_EQ(clip->AtPitch(1.003f), nullptr) << "within a step of 1";

  auto up = clip->AtPitch(2.0f), down = clip->AtPitch(0.5f);
  ASSERT_TRUE(up);
  ASSERT_TRUE(down);
  EXPECT_NEAR(up->length(), 0.5f, 0.01f) << "an octave up plays in half the time";
  EXPECT_NEAR(down->length(), 2.0f, 0.02f);
  EXPECT_EQ(up->name(), clip->name());
  // The same waves in half the samples: twice the frequency.
  auto crossings = [](const AudioClip& c) {
    int n = 0;
    const auto s = c.samples();
    // The samples are interleaved stereo; steps of 2 compare neighbours within the left channel
    // only.
    for (std::size_t i = 2; i < s.size(); i += 2) n += (s[i] > 0) != (s[i - 2] > 0);
    return n;
  };
  EXPECT_NEAR(crossings(*up), crossings(*clip), 4);
  EXPECT_NEAR(static_cast<double>(up->samples().size()), clip->samples().size() / 2.0, 4);
  // Steps are 48 to the octave: log2(2.01) * 48 is about 48.3 and rounds to 48, the step of pitch
  // 2. This lookup and the next also set the order of use, leaving 2 older than 0.5.
  EXPECT_EQ(clip->AtPitch(2.01f), up) << "the same step: the same copy";
  EXPECT_EQ(clip->AtPitch(0.5f), down);

  // Seven more steps: the cache keeps eight copies, so the least recently used (2) goes, 0.5 stays.
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(clip->AtPitch(1 + 0.1f * static_cast<float>(i)));
  // 0.5 has to be asked for before 2, since making the copy for 2 again pushes another one out of
  // the cache.
  EXPECT_EQ(clip->AtPitch(0.5f), down);
  EXPECT_NE(clip->AtPitch(2.0f), up);
  EXPECT_EQ(AudioClip::Create("made", 1.0f)->AtPitch(2.0f), nullptr) << "a made clip has nothing to resample";
}

TEST_F(AudioTest, WithMixingOnTheRecordingDeviceSoundsItsVoicesThroughTheOutputChain) {
  // At the mixer's own rate, so the loaded samples are the written ones.
  WriteWav(root_ / "assets" / "Sounds" / "SE" / "tone.wav", 1.0f, 44100, 0.5f);
  auto tone = Audio::LoadClip("Sounds/SE/tone");
  ASSERT_TRUE(tone);
  recorder_->SetMixing(true);

  auto one = Source(tone);
  one->SetVolume(0.5f);
  one->Play();
  Audio::Update(0.1f);
  const MixMeter& meter = recorder_->meter();
  // 0.1 s at 44100 is 4410 frames of two channels each. meter is a reference, so the later checks
  // read the newest update through it.
  EXPECT_EQ(meter.samples, 2u * 4410u);
  EXPECT_NEAR(meter.peak, 0.5f * 0.5f * AudioMix::OutputGain, 1e-3f) << "one voice: its volume, then the headroom";
  EXPECT_FLOAT_EQ(meter.peak, meter.peakBeforeLimit) << "nothing for the limiter to do";

  // Nine more at full volume: five times full scale summed, still under the ceiling at the output.
  std::vector<std::unique_ptr<AudioSource>> pile;
  for (int i = 0; i < 9; ++i) {
    pile.push_back(Source(nullptr));
    pile.back()->PlayOneShot(tone);
  }
  Audio::Update(0.2f);
  // Nine voices at 0.5 plus the first at 0.25 make 4.75 before the output gain.
  EXPECT_NEAR(meter.peakBeforeLimit, (9 * 0.5f + 0.25f) * AudioMix::OutputGain, 1e-2f);
  EXPECT_LE(meter.peak, AudioMix::LimiterCeiling);
  EXPECT_EQ(meter.fullScaleSamples, 0u);
  EXPECT_EQ(recorder_->SoundingVoices(), 10);

  // A voice at pitch 2 ends after half its clip, on the device as on the source; a stopped one stops sounding.
  pile.clear();
  one->Stop();
  EXPECT_EQ(recorder_->SoundingVoices(), 0);
  auto high = Source(tone);
  high->SetPitch(2.0f);
  high->Play();
  // 0.45 s at pitch 2 uses 0.9 s of the 1 s clip; the next 0.1 s brings it to 1.1 s and ends it.
  Audio::Update(0.45f);
  EXPECT_EQ(recorder_->SoundingVoices(), 1);
  EXPECT_TRUE(high->isPlaying());
  Audio::Update(0.1f);
  EXPECT_EQ(recorder_->SoundingVoices(), 0);
  EXPECT_FALSE(high->isPlaying());
}

// The window's chain for real: SDL_mixer on SDL's disk driver, which writes the output to a file as it plays.
TEST_F(AudioTest, TheWindowsMixerHoldsAPileOfLoudVoicesUnderTheLimitersCeiling) {
  WriteWav(root_ / "assets" / "Sounds" / "SE" / "tone.wav", 1.0f, 22050, 0.8f);
  const fs::path output = root_ / "mix.raw";
  // SDL reads these when the audio device is opened, so they are set before OpenMixer and cleared
  // straight after, before any skip, to keep them from other tests.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  std::string reason;
  const bool opened = Audio::OpenMixer(&reason);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  if (!opened) GTEST_SKIP() << "no disk audio driver: " << reason;
  {
    auto tone = Audio::LoadClip("Sounds/SE/tone");
    ASSERT_TRUE(tone);
    std::vector<std::unique_ptr<AudioSource>> pile;
    for (int i = 0; i < 8; ++i) {
      // Looping keeps the voices sounding however fast the disk driver runs through the 1 s clip.
      pile.push_back(Source(tone, true));
      pile.back()->Play();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  // The sources and the clip are gone before the mixer closes, and the mixer closes before the
  // file is read, so the whole mix is on disk.
  Audio::CloseMixer();
  std::ifstream in(output, std::ios::binary);
  std::vector<float> samples;
  float v = 0;
  while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
  ASSERT_GT(samples.size(), 4096u) << "the driver wrote the mix as floats";
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  // Without this lower bound a silent file would pass the ceiling check.
  EXPECT_GT(peak, 0.5f) << "the pile was heard";
  EXPECT_LE(peak, AudioMix::LimiterCeiling + 1e-6f) << "eight voices at 0.8 summed, held under -1 dBFS";
}
