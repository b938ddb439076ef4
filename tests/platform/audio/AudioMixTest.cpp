// The output's gain chain on its own: mixer volume steps, pitch steps, the limiter and the meter.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioMix.h"

using namespace qv::platform;

namespace {

TEST(AudioMix, VolumesAndPitchesComeInTheMixersSteps) {
  struct VolumeCase {
    float volume;
    int step;
  };
  for (const VolumeCase& c : {VolumeCase{0, 0}, VolumeCase{1, 128}, VolumeCase{0.5f, 64}, VolumeCase{2, 128},
                              VolumeCase{-1, 0}, VolumeCase{NAN, 0}, VolumeCase{0.003f, 0}, VolumeCase{0.3f, 38}}) {
    SCOPED_TRACE(c.volume);
    EXPECT_EQ(AudioMix::MixerVolume(c.volume), c.step);
  }
  const float quarter = std::exp2(1.0f / 48);
  struct PitchCase {
    float pitch, played;
  };
  for (const PitchCase& c : {PitchCase{1, 1}, PitchCase{1.004f, 1}, PitchCase{0.997f, 1}, PitchCase{2, 2},
                             PitchCase{0.5f, 0.5f}, PitchCase{1.012f, quarter}, PitchCase{100, 4},
                             PitchCase{0.01f, 0.25f}, PitchCase{0, 1}, PitchCase{-2, 1}, PitchCase{INFINITY, 1}}) {
    SCOPED_TRACE(c.pitch);
    EXPECT_FLOAT_EQ(AudioMix::QuantisedPitch(c.pitch), c.played);
  }
  EXPECT_EQ(AudioMix::QuantisedPitch(1.0f), 1.0f) << "the usual pitch stays exactly 1: no copy is made for it";
}

// Stereo frames of a constant level.
std::vector<float> Level(float level, std::size_t frames) { return std::vector<float>(frames * 2, level); }

TEST(AudioMix, TheLimiterLeavesQuietSoundAloneAndHoldsLoudSoundUnderItsCeiling) {
  Limiter limiter(1000, 2, 0.9f, 0.1f);
  auto quiet = Level(0.5f, 100);
  limiter.Process(quiet.data(), 100);
  for (float s : quiet) ASSERT_FLOAT_EQ(s, 0.5f);
  EXPECT_FLOAT_EQ(limiter.gain(), 1);

  // A burst three times too loud is held at the ceiling from its first sample, on both channels alike.
  auto loud = Level(2.7f, 50);
  loud[1] = -1.8f;
  limiter.Process(loud.data(), 50);
  EXPECT_FLOAT_EQ(loud[0], 0.9f);
  EXPECT_FLOAT_EQ(loud[1], -0.6f) << "the channels share one gain, so the picture stays";
  for (float s : loud) ASSERT_LE(std::fabs(s), 0.9f);
  EXPECT_NEAR(limiter.gain(), 0.9f / 2.7f, 1e-5f);

  // After the burst the gain recovers over the release time instead of jumping back.
  auto after = Level(0.5f, 1000);
  limiter.Process(after.data(), 1000);
  EXPECT_LT(after[0], 0.5f);
  EXPECT_GT(after[0], 0.5f * 0.9f / 2.7f * 0.99f);
  EXPECT_FLOAT_EQ(after.back(), 0.5f) << "one second later the gain is back to 1";
}

TEST(AudioMix, TheOutputStageGivesHeadroomLimitsAndMeasures) {
  OutputStage stage(1000, 2);
  MixMeter meter;
  auto one = Level(0.5f, 10);
  stage.Process(one.data(), 10, &meter);
  EXPECT_FLOAT_EQ(one[0], 0.5f * AudioMix::OutputGain);
  EXPECT_FLOAT_EQ(meter.peak, 0.5f * AudioMix::OutputGain);
  EXPECT_EQ(meter.samples, 20u);
  EXPECT_NEAR(meter.RmsDbfs(), 20 * std::log10(0.5f * AudioMix::OutputGain), 1e-3);

  // Five full-scale voices summed: far over full scale before the limiter, under its ceiling after it.
  auto pile = Level(5.0f, 10);
  stage.Process(pile.data(), 10, &meter);
  EXPECT_FLOAT_EQ(meter.peakBeforeLimit, 5.0f * AudioMix::OutputGain);
  EXPECT_FLOAT_EQ(meter.peak, AudioMix::LimiterCeiling);
  EXPECT_LT(meter.PeakDbfs(), -0.99f);
  EXPECT_EQ(meter.fullScaleSamples, 0u);
}

}  // namespace
