#pragma once
// Sound: clips loaded by resource path, sources that play them with volume, pitch, loop and mute, one-shots and
// mixer groups. In the window the sound goes out through SDL_mixer; headless (and in tests) a recording device
// takes every play, stop and volume change so they can be read back.
//
// Playback positions follow the frame clock (Audio::Update with the unscaled frame time), so whether a source is
// still playing comes from its clip's length and pitch, the same headless as in the window. The output's gain
// chain (headroom and a limiter) and the pitched copies are described in AudioMix.h.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioMix.h"
#include "platform/scene/Component.h"

namespace qv::platform {

class AudioClip {
 public:
  const std::string& name() const { return name_; }  // file name without folder and extension
  const std::string& path() const { return path_; }  // the resource path it was loaded by
  float length() const { return length_; }           // seconds
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

  // A clip of silence with a given length, for tests and generated placeholders.
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100,
                                           int channels = 2);

  // The clip as it sounds at a pitch: a copy resampled once per quantised pitch and kept with the clip (a few
  // pitches at most), or null when the pitch comes out as 1 or the clip has no samples (a made clip).
  std::shared_ptr<const AudioClip> AtPitch(float pitch) const;
  // The interleaved samples as the mixer plays them (floats, `channels` per frame); empty for a made clip.
  std::span<const float> samples() const;

  struct Data;
  const Data* data() const { return data_.get(); }
  const std::shared_ptr<Data>& sharedData() const { return data_; }
  AudioClip();
  ~AudioClip();

 private:
  friend struct AudioLoader;
  std::string name_, path_;
  float length_ = 0;
  int frequency_ = 44100, channels_ = 2;
  std::shared_ptr<Data> data_;
};

// An output group; its volume and mute apply to every source routed to it and to its child groups.
class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr)
      : name_(std::move(name)), parent_(std::move(parent)) {}
  const std::string& name() const { return name_; }
  const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
  float volume = 1;
  bool mute = false;
  // Product of the volumes up the chain (0 when any group is muted).
  float EffectiveVolume() const;

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
};

// A source component. Disabling it stops it; with playOnAwake it starts its clip when enabled. A copy
// (Instantiate) takes the settings, not the playback.
class AudioSource final : public Component {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;
  AudioSource& operator=(const AudioSource&) = delete;

  bool playOnAwake = true;
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<const AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  bool loop = false;

  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  // Seconds into the clip of the main voice.
  float time() const { return time_; }
  void SetTime(float seconds);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Fires the clip once over whatever the source plays; stopped by Stop, not by Play.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

  // Playing until the clip has run its length (never ends while looping); paused counts as not playing.
  bool isPlaying() const;

  // Stopped, holding no clip or group, with a new source's settings (for a pool keeping it for its next sound).
  void ResetToNew();

  // Advances the positions; called for every source by Audio::Update.
  void Advance(float seconds);
  // Re-applies volume and mute after a group changed.
  void RefreshVolume();

 private:
  struct Voice {
    int handle = -1;
    std::shared_ptr<const AudioClip> clip;
    float time = 0;
    float volumeScale = 1;
    float pitch = 1;  // as it was started: the device plays the clip at that pitch to its end
    bool loop = false;
  };
  float EffectiveVolume(float scale) const;
  void StopVoice(Voice& v);

  float volume_ = 1, pitch_ = 1, time_ = 0;
  bool mute_ = false, playing_ = false, paused_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

// One thing a device was asked to do.
struct AudioRecord {
  enum class Kind { Play, Stop, Pause, Resume, Volume };
  Kind kind = Kind::Play;
  int handle = -1;
  // The names are kept for the whole run (Audio::KeptName), so a record is copied without allocating.
  std::string_view clip;  // clip name
  std::string_view path;  // resource path ("" for made clips)
  float volume = 1;       // effective: source volume x scale x group chain, 0 when muted
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  std::string_view group;  // mixer group name, "" for none
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Returns a handle for later calls, or -1 when nothing could be started.
  virtual int Start(const AudioClip& clip, const AudioRecord& how) = 0;
  virtual void Stop(int handle) = 0;
  virtual void Pause(int handle) = 0;
  virtual void Resume(int handle) = 0;
  virtual void SetVolume(int handle, float volume) = 0;
};

// Keeps what was played (the headless game's device, and the tests'). A long run keeps only its latest records:
// past twice `KeptRecords`, the older half goes.
//
// With mixing on, it also sounds what it was asked to play: every frame (Audio::Update) it sums its voices'
// samples through the output's gain chain (AudioMix.h), as SDL_mixer and its post-mix limiter do in the window,
// and measures the result. Mixing is off by default, so long headless runs spend nothing on it.
class RecordingAudioDevice : public AudioDevice {
 public:
  static constexpr std::size_t KeptRecords = 8192;
  RecordingAudioDevice();
  ~RecordingAudioDevice() override;
  int Start(const AudioClip& clip, const AudioRecord& how) override;
  void Stop(int handle) override;
  void Pause(int handle) override;
  void Resume(int handle) override;
  void SetVolume(int handle, float volume) override;

  const std::vector<AudioRecord>& records() const { return records_; }
  std::vector<AudioRecord> Plays() const;  // only the Play records
  void Clear() { records_.clear(); }

  // Voices started while mixing is on are sounded; turning it off drops them.
  void SetMixing(bool on);
  bool mixing() const { return mixing_; }
  // Sums `seconds` of output (whole samples; the rest carries over to the next call) into the meter.
  void Render(float seconds);
  const MixMeter& meter() const { return meter_; }
  void ClearMeter() { meter_.Clear(); }
  int SoundingVoices() const;

 private:
  struct Voice;
  const AudioRecord* Find(int handle) const;  // its Play record, the latest first
  void Keep(const AudioRecord& record);
  // Keeps a record of `kind` about a voice (a copy of its Play record) and returns it.
  AudioRecord& KeepAbout(int handle, AudioRecord::Kind kind);
  Voice* FindVoice(int handle);
  void DropVoice(int handle);
  std::vector<AudioRecord> records_;
  int next_ = 1;
  bool mixing_ = false;
  double pendingFrames_ = 0;
  std::vector<Voice> voices_;
  std::vector<float> block_;
  std::unique_ptr<OutputStage> output_;
  MixMeter meter_;
};

namespace Audio {
// The same text, kept for the whole run (one copy per distinct name: clip names, paths, group names).
std::string_view KeptName(std::string_view name);
// Loads a clip by resource path under assets/ ("Sounds/SE/se_01_button_touch"; .wav or .ogg, folder names matched
// without regard to case). A missing or unreadable clip gives null and is logged once per path.
std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath);
void ClearClipCache();

// Opens SDL_mixer on the sound card for the window. Returns false (and keeps the recording device) on failure,
// with SDL's reason in `reason` when given; it logs nothing itself, so the caller warns once.
bool OpenMixer(std::string* reason = nullptr);
void CloseMixer();
bool MixerOpen();
// Headless: every play goes to a fresh recording device, which is returned.
RecordingAudioDevice& UseRecordingDevice();
// Whether recording devices mix what they record (the one in use and every later one); off by default.
void SetRecordingMix(bool on);
// The recording device in use, or null while SDL_mixer plays.
RecordingAudioDevice* Recorder();
AudioDevice& Device();

// Advances every live source by the unscaled frame time (the Audio stage of the frame loop does this).
void Update(float unscaledDeltaTime);
void InstallStage();
// Re-applies every source's volume (after a mixer group's volume or mute changed).
void RefreshVolumes();
}  // namespace Audio

}  // namespace qv::platform
