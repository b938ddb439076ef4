#pragma once
// The output's gain chain, the same in the window and headless: every voice is scaled by its mixer volume (the
// mixer's 0..128 steps) and summed in floating point, so the sum itself never clips; the sum is scaled by the
// output gain, which leaves headroom for a busy scene, and goes through a peak limiter whose ceiling sits under
// full scale. In the window SDL_mixer sums the channels and the limiter runs as its post-mix effect; the recording
// device sums its voices itself with the same steps, so a test can measure what a scene would sound like.
//
// Pitch: a clip plays at another pitch as a copy resampled once per pitch; pitches are quantised to a quarter
// semitone, so a few copies serve every pitch a game asks for.

#include <cstddef>
#include <cstdint>

namespace qv::platform {

namespace AudioMix {
inline constexpr int Frequency = 44100;
inline constexpr int Channels = 2;
inline constexpr int MaxMixerVolume = 128;
// About -4.4 dB: a single effect or the music alone stays far from the limiter.
inline constexpr float OutputGain = 0.6f;
// -1 dBFS, so no sample of the output ever reaches full scale.
inline constexpr float LimiterCeiling = 0.8912509f;
inline constexpr float LimiterReleaseSeconds = 0.12f;
// The largest sample a 16-bit output can hold, as a float; a sample this loud sits at full scale.
inline constexpr float FullScale = 32767.0f / 32768.0f;

// The mixer's volume step of an effective volume (0..1).
int MixerVolume(float volume);
// The gain a mixer volume step applies to a sample.
inline float MixerGain(int mixerVolume) { return static_cast<float>(mixerVolume) / MaxMixerVolume; }

// Pitches are played in steps of a quarter semitone between two octaves down and two up; 1 stays exactly 1.
inline constexpr float MinPitch = 0.25f, MaxPitch = 4.0f;
inline constexpr int PitchStepsPerOctave = 48;
float QuantisedPitch(float pitch);
// Resampled copies kept per clip; the least recently used one goes when another pitch is asked for.
inline constexpr std::size_t PitchedCopiesKept = 8;
}  // namespace AudioMix

// A peak limiter with instant attack and an exponential release, linked across the channels: a frame whose peak
// rises over the ceiling is scaled down to it at once, and the gain recovers over the release time.
class Limiter {
 public:
  explicit Limiter(int frequency = AudioMix::Frequency, int channels = AudioMix::Channels,
                   float ceiling = AudioMix::LimiterCeiling, float releaseSeconds = AudioMix::LimiterReleaseSeconds);
  // Scales interleaved frames in place.
  void Process(float* samples, std::size_t frames);
  void Reset() { envelope_ = 0; }
  float ceiling() const { return ceiling_; }
  // The gain applied to the last frame (1 when not limiting).
  float gain() const { return envelope_ > ceiling_ ? ceiling_ / envelope_ : 1.0f; }

 private:
  int channels_;
  float ceiling_, release_;
  float envelope_ = 0;
};

// What a stretch of output held: its loudest sample before and after the limiter, how many samples sat at full
// scale, and its loudness.
struct MixMeter {
  float peak = 0;             // after the limiter
  float peakBeforeLimit = 0;  // after the output gain, before the limiter
  std::uint64_t samples = 0, fullScaleSamples = 0;
  double sumOfSquares = 0;
  void Clear() { *this = MixMeter{}; }
  float PeakDbfs() const;
  float RmsDbfs() const;
};

// The output gain, then the limiter, then the meter (when given), over interleaved frames in place.
class OutputStage {
 public:
  explicit OutputStage(int frequency = AudioMix::Frequency, int channels = AudioMix::Channels)
      : channels_(channels), limiter_(frequency, channels) {}
  void Process(float* samples, std::size_t frames, MixMeter* meter = nullptr);
  const Limiter& limiter() const { return limiter_; }

 private:
  int channels_;
  Limiter limiter_;
};

}  // namespace qv::platform
