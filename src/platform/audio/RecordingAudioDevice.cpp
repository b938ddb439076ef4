// The headless sound device: it records every request and, with mixing on, sums its voices through the output's
// gain chain as the window's mixer does.
#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClipData.h"

namespace qv::platform {

// Logs each request as an AudioRecord and, while mixing is on, plays the matching voices into a
// block. Start logs the play and may add a voice; Stop, Pause, Resume and SetVolume log first and
// then change the voice if it still exists. Render turns elapsed seconds into frames, sums the
// voices, drops the finished ones and passes the block to the output stage, which adds to the
// meter. A voice shares ownership of its samples, so they stay alive while it plays.
struct RecordingAudioDevice::Voice {
  int handle = -1;
  std::shared_ptr<const AudioClip> pitched;     // the copy at the voice's pitch, when it has one
  std::shared_ptr<const AudioClip::Data> data;  // the samples it plays (the copy's or the clip's own)
  std::size_t position = 0;                     // in frames
  int mixerVolume = 0;
  bool loop = false, paused = false;
};

RecordingAudioDevice::RecordingAudioDevice() = default;
RecordingAudioDevice::~RecordingAudioDevice() = default;

int RecordingAudioDevice::Start(const AudioClip& clip, const AudioRecord& how) {
  AudioRecord r = how;
  r.kind = AudioRecord::Kind::Play;
  r.handle = next_++;
  Keep(r);
  if (mixing_) {
    Voice v;
    v.handle = r.handle;
    v.pitched = clip.AtPitch(how.pitch);
    v.data = v.pitched ? v.pitched->sharedData() : clip.sharedData();
    v.mixerVolume = AudioMix::MixerVolume(how.volume);
    v.loop = how.loop;
    // Only clips in the mixer's layout sound; a made clip is silence.
    if (v.data && v.data->frames() > 0 && v.data->channels == AudioMix::Channels) voices_.push_back(std::move(v));
  }
  return r.handle;
}

void RecordingAudioDevice::Keep(const AudioRecord& record) {
  // The log grows to twice KeptRecords before its older half goes, so the newest KeptRecords stay
  // available and the erase runs rarely.
  if (records_.size() >= 2 * KeptRecords)
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(KeptRecords));
  records_.push_back(record);
}

const AudioRecord* RecordingAudioDevice::Find(int handle) const {
  // Searches newest first; the result is null once the play has been trimmed from the log.
  for (auto it = records_.rbegin(); it != records_.rend(); ++it)
    if (it->handle == handle && it->kind == AudioRecord::Kind::Play) return &*it;
  return nullptr;
}

RecordingAudioDevice::Voice* RecordingAudioDevice::FindVoice(int handle) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [handle](const Voice& v) { return v.handle == handle; });
  return it == voices_.end() ? nullptr : &*it;
}

void RecordingAudioDevice::DropVoice(int handle) {
  std::erase_if(voices_, [handle](const Voice& v) { return v.handle == handle; });
}

AudioRecord& RecordingAudioDevice::KeepAbout(int handle, AudioRecord::Kind kind) {
  // Copied before Keep, which may erase or move the records Find points into. A handle with no
  // play left in the log gets a default record.
  AudioRecord r = Find(handle) ? *Find(handle) : AudioRecord{};
  r.kind = kind;
  r.handle = handle;
  Keep(r);
  return records_.back();
}

void RecordingAudioDevice::Stop(int handle) {
  KeepAbout(handle, AudioRecord::Kind::Stop);
  DropVoice(handle);
}
void RecordingAudioDevice::Pause(int handle) {
  KeepAbout(handle, AudioRecord::Kind::Pause);
  if (Voice* v = FindVoice(handle)) v->paused = true;
}
void RecordingAudioDevice::Resume(int handle) {
  KeepAbout(handle, AudioRecord::Kind::Resume);
  if (Voice* v = FindVoice(handle)) v->paused = false;
}
void RecordingAudioDevice::SetVolume(int handle, float volume) {
  KeepAbout(handle, AudioRecord::Kind::Volume).volume = volume;
  if (Voice* v = FindVoice(handle)) v->mixerVolume = AudioMix::MixerVolume(volume);
}

std::vector<AudioRecord> RecordingAudioDevice::Plays() const {
  std::vector<AudioRecord> out;
  for (const auto& r : records_)
    if (r.kind == AudioRecord::Kind::Play) out.push_back(r);
  return out;
}

int RecordingAudioDevice::SoundingVoices() const { return static_cast<int>(voices_.size()); }

void RecordingAudioDevice::SetMixing(bool on) {
  mixing_ = on;
  pendingFrames_ = 0;
  if (!on) {
    voices_.clear();
    output_.reset();
  } else if (!output_) {
    output_ = std::make_unique<OutputStage>();
  }
}

void RecordingAudioDevice::Render(float seconds) {
  if (!mixing_ || !(seconds > 0)) return;
  constexpr std::size_t kBlockFrames = 1024, kChannels = AudioMix::Channels;
  pendingFrames_ += static_cast<double>(seconds) * AudioMix::Frequency;
  // Whole frames are rendered and the fraction waits for the next call: 1/144 s is about 306.25
  // frames, so roughly every fourth call renders 307.
  auto frames = static_cast<std::size_t>(pendingFrames_);
  pendingFrames_ -= static_cast<double>(frames);
  block_.resize(kBlockFrames * kChannels);
  while (frames > 0) {
    const std::size_t n = std::min(frames, kBlockFrames);
    std::fill(block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(n * kChannels), 0.0f);
    // The sum of every voice at its mixer volume, in floating point as SDL_mixer sums a float mix.
    for (Voice& v : voices_) {
      const std::size_t length = v.data->frames();
      if (v.paused) continue;
      if (v.mixerVolume == 0) {  // a silent voice still moves on
        // Start admits only clips with frames, so length is not zero here. A loop of 1000 frames
        // at position 900 moves on by 200 to 100.
        v.position = v.loop ? (v.position + n) % length : v.position + n;
        continue;
      }
      const float gain = AudioMix::MixerGain(v.mixerVolume);
      const float* samples = v.data->samples();
      for (std::size_t i = 0; i < n; ++i) {
        // A loop wraps only when it needs another frame, so its position may rest at length
        // between blocks; a finished one-shot leaves the rest of the block to the other voices.
        if (v.position >= length) {
          if (!v.loop) break;
          v.position = 0;
        }
        const float* in = samples + v.position * kChannels;
        float* out = block_.data() + i * kChannels;
        for (std::size_t c = 0; c < kChannels; ++c) out[c] += in[c] * gain;
        ++v.position;
      }
    }
    // Paused one-shots stay, as their position stands still; loops leave only through DropVoice or
    // SetMixing(false).
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.data->frames(); });
    output_->Process(block_.data(), n, &meter_);
    frames -= n;
  }
}

}  // namespace qv::platform
