/*
 * Turns volumes and pitches into the discrete steps the audio code works with, and runs summed
 * output through gain, limiter and meter. OutputStage::Process drives a block through all three in
 * place. The limiter's envelope carries over between calls, so the blocks of one stream must go
 * through one stage in playing order.
 */
#include "platform/audio/AudioMix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::platform {

namespace AudioMix {

int MixerVolume(float volume) {
  if (!(volume > 0)) return 0;  // NaN too
  // A volume of 0.5 gives 64 and one above 1 gives 128; 0.003 is 0.384 of a step and rounds to 0,
  // which is silence.
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MaxMixerVolume));
}

float QuantisedPitch(float pitch) {
  if (!(pitch > 0) || !std::isfinite(pitch)) return 1;
  const float clamped = std::clamp(pitch, MinPitch, MaxPitch);
  // Rounding in octaves makes the steps equal ratios: pitch 1.5 is 28.08 steps, so 28, and comes
  // back as about 1.498.
  const float steps = std::round(std::log2(clamped) * PitchStepsPerOctave);
  if (steps == 0) return 1;
  return std::exp2(steps / PitchStepsPerOctave);
}

}  // namespace AudioMix

namespace {
float Dbfs(double level) {
  return level > 0 ? static_cast<float>(20 * std::log10(level)) : -std::numeric_limits<float>::infinity();
}
}  // namespace

// release_ is the envelope's factor per frame, which takes it down to about 37% over
// releaseSeconds; the max calls keep the divisor above zero.
Limiter::Limiter(int frequency, int channels, float ceiling, float releaseSeconds)
    : channels_(std::max(1, channels)),
      ceiling_(ceiling),
      release_(static_cast<float>(std::exp(-1.0 / (std::max(1e-4f, releaseSeconds) * std::max(1, frequency))))) {}

void Limiter::Process(float* samples, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    float* frame = samples + i * static_cast<std::size_t>(channels_);
    float peak = 0;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
    // The envelope never falls under the frame's own peak, so the scaled frame never passes the ceiling.
    envelope_ = std::max(peak, envelope_ * release_);
    if (envelope_ <= ceiling_) continue;
    const float g = ceiling_ / envelope_;
    for (int c = 0; c < channels_; ++c) frame[c] = std::clamp(frame[c] * g, -ceiling_, ceiling_);
  }
}

float MixMeter::PeakDbfs() const { return Dbfs(peak); }

float MixMeter::RmsDbfs() const {
  return samples ? Dbfs(std::sqrt(sumOfSquares / static_cast<double>(samples))) : Dbfs(0);
}

void OutputStage::Process(float* samples, std::size_t frames, MixMeter* meter) {
  const std::size_t count = frames * static_cast<std::size_t>(channels_);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] *= AudioMix::OutputGain;
    if (meter) meter->peakBeforeLimit = std::max(meter->peakBeforeLimit, std::fabs(samples[i]));
  }
  limiter_.Process(samples, frames);
  if (!meter) return;
  for (std::size_t i = 0; i < count; ++i) {
    const float a = std::fabs(samples[i]);
    meter->peak = std::max(meter->peak, a);
    if (a >= AudioMix::FullScale) ++meter->fullScaleSamples;
    meter->sumOfSquares += static_cast<double>(a) * a;
  }
  meter->samples += count;
}

}  // namespace qv::platform
