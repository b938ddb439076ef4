#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/io/Log.h"
#include "platform/io/QuietStderr.h"
#include "platform/io/Resources.h"
#include "platform/scene/KeptList.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

namespace qv::platform {

struct AudioClip::Data {
  Mix_Chunk* chunk = nullptr;
  ~Data() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->length_ = std::max(0.0f, lengthSeconds);
  clip->frequency_ = frequency;
  clip->channels_ = channels;
  return clip;
}

float AudioMixerGroup::EffectiveVolume() const {
  float v = 1;
  for (const AudioMixerGroup* g = this; g; g = g->parent_.get()) {
    if (g->mute) return 0;
    v *= std::max(0.0f, g->volume);
  }
  return v;
}

// ---- devices -----------------------------------------------------------------------------------------------------

int RecordingAudioDevice::Start(const AudioClip&, const AudioRecord& how) {
  AudioRecord r = how;
  r.kind = AudioRecord::Kind::Play;
  r.handle = next_++;
  Keep(r);
  return r.handle;
}

void RecordingAudioDevice::Keep(const AudioRecord& record) {
  if (records_.size() >= 2 * KeptRecords)
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(KeptRecords));
  records_.push_back(record);
}

const AudioRecord* RecordingAudioDevice::Find(int handle) const {
  for (auto it = records_.rbegin(); it != records_.rend(); ++it)
    if (it->handle == handle && it->kind == AudioRecord::Kind::Play) return &*it;
  return nullptr;
}

void RecordingAudioDevice::Stop(int handle) {
  AudioRecord r = Find(handle) ? *Find(handle) : AudioRecord{};
  r.kind = AudioRecord::Kind::Stop;
  r.handle = handle;
  Keep(r);
}
void RecordingAudioDevice::Pause(int handle) {
  AudioRecord r = Find(handle) ? *Find(handle) : AudioRecord{};
  r.kind = AudioRecord::Kind::Pause;
  r.handle = handle;
  Keep(r);
}
void RecordingAudioDevice::Resume(int handle) {
  AudioRecord r = Find(handle) ? *Find(handle) : AudioRecord{};
  r.kind = AudioRecord::Kind::Resume;
  r.handle = handle;
  Keep(r);
}
void RecordingAudioDevice::SetVolume(int handle, float volume) {
  AudioRecord r = Find(handle) ? *Find(handle) : AudioRecord{};
  r.kind = AudioRecord::Kind::Volume;
  r.handle = handle;
  r.volume = volume;
  Keep(r);
}

std::vector<AudioRecord> RecordingAudioDevice::Plays() const {
  std::vector<AudioRecord> out;
  for (const auto& r : records_)
    if (r.kind == AudioRecord::Kind::Play) out.push_back(r);
  return out;
}

namespace {

class MixerAudioDevice : public AudioDevice {
 public:
  int Start(const AudioClip& clip, const AudioRecord& how) override {
    if (!clip.data() || !clip.data()->chunk) return -1;  // a made clip: silence
    int channel = Mix_PlayChannel(-1, clip.data()->chunk, how.loop ? -1 : 0);
    if (channel < 0) {
      Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
      channel = Mix_PlayChannel(-1, clip.data()->chunk, how.loop ? -1 : 0);
    }
    if (channel < 0) return -1;
    // SDL_mixer has no pitch control; the clip plays at its own rate (positions still follow the pitch).
    Mix_Volume(channel, ToMixer(how.volume));
    return channel;
  }
  void Stop(int handle) override {
    if (handle >= 0) Mix_HaltChannel(handle);
  }
  void Pause(int handle) override {
    if (handle >= 0) Mix_Pause(handle);
  }
  void Resume(int handle) override {
    if (handle >= 0) Mix_Resume(handle);
  }
  void SetVolume(int handle, float volume) override {
    if (handle >= 0) Mix_Volume(handle, ToMixer(volume));
  }

 private:
  static int ToMixer(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
};

struct AudioState {
  std::unique_ptr<RecordingAudioDevice> recorder = std::make_unique<RecordingAudioDevice>();
  std::unique_ptr<MixerAudioDevice> mixer;
  bool decoderOpen = false;  // SDL_mixer opened (on the sound card or the dummy driver) for decoding
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> missingLogged;
  std::vector<AudioSource*> sources;
};

AudioState& State() {
  static AudioState state;
  return state;
}

// Opens SDL_mixer; on failure returns false and puts the reason in `reason` when given, else logs it.
bool OpenDecoder(bool soundCard, std::string* reason = nullptr) {
  auto& s = State();
  if (s.decoderOpen) return true;
  // Over SDL_AUDIODRIVER too: without a sound card the clips are still decoded, for the recording device.
  if (!soundCard) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::string failure;
  {
    // Sound libraries print their own lines while SDL probes for a card; the reason comes from SDL below.
    std::optional<QuietStderr> quiet;
    if (soundCard) quiet.emplace();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = fmt::format("no audio driver: {}", SDL_GetError());
    } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      failure = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!failure.empty()) {
    if (reason)
      *reason = failure;
    else
      Log::Warning("Audio: mixer not opened ({})", failure);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(32);
  s.decoderOpen = true;
  return true;
}

void CloseDecoder() {
  auto& s = State();
  if (!s.decoderOpen) return;
  Mix_HaltChannel(-1);
  s.clips.clear();  // chunks are in the closed device's format
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.decoderOpen = false;
}

}  // namespace

struct AudioLoader {
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath) {
    auto file = Resources::FindFile(resourcePath, {".wav", ".ogg"});
    if (!file) return nullptr;
    if (!OpenDecoder(State().mixer != nullptr)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file->string().c_str());
    if (!chunk) {
      Log::Warning("Audio clip {} could not be read: {}", std::string(resourcePath), Mix_GetError());
      return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = file->stem().string();
    clip->path_ = std::string(resourcePath);
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    clip->length_ = frequency > 0 && channels > 0 && bytes > 0
                        ? static_cast<float>(static_cast<double>(chunk->alen) / (double(frequency) * channels * bytes))
                        : 0.0f;
    clip->data_ = std::make_shared<AudioClip::Data>();
    clip->data_->chunk = chunk;
    return clip;
  }
};

// ---- sources -----------------------------------------------------------------------------------------------------

AudioSource::AudioSource() {
  State().sources.push_back(this);
  Audio::InstallStage();
}

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clip(other.clip),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      loop(other.loop),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_) {
  State().sources.push_back(this);
  Audio::InstallStage();
}

void AudioSource::OnEnable() {
  Audio::InstallStage();
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSource::~AudioSource() {
  Stop();
  std::erase(State().sources, this);
}

float AudioSource::EffectiveVolume(float scale) const {
  if (mute_) return 0;
  float v = std::clamp(volume_, 0.0f, 1.0f) * scale;
  if (outputAudioMixerGroup) v *= outputAudioMixerGroup->EffectiveVolume();
  return v;
}

void AudioSource::RefreshVolume() {
  if (main_.handle >= 0) Audio::Device().SetVolume(main_.handle, EffectiveVolume(1));
  for (auto& v : oneShots_)
    if (v.handle >= 0) Audio::Device().SetVolume(v.handle, EffectiveVolume(v.volumeScale));
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  RefreshVolume();
}
void AudioSource::SetPitch(float p) { pitch_ = p; }
void AudioSource::SetMute(bool m) {
  mute_ = m;
  RefreshVolume();
}

void AudioSource::SetTime(float seconds) {
  float length = clip ? clip->length() : 0.0f;
  time_ = std::clamp(seconds, 0.0f, length);
  main_.time = time_;
}

void AudioSource::StopVoice(Voice& v) {
  if (v.handle >= 0) Audio::Device().Stop(v.handle);
  v.handle = -1;
}

void AudioSource::Play() {
  StopVoice(main_);
  paused_ = false;
  playing_ = false;
  main_.clip = clip;
  main_.loop = loop;
  main_.time = time_;
  if (!clip) return;  // nothing to play: silence
  AudioRecord how;
  how.clip = Audio::KeptName(clip->name());
  how.path = Audio::KeptName(clip->path());
  how.volume = EffectiveVolume(1);
  how.pitch = pitch_;
  how.loop = loop;
  how.group = outputAudioMixerGroup ? Audio::KeptName(outputAudioMixerGroup->name()) : std::string_view();
  main_.handle = Audio::Device().Start(*clip, how);
  playing_ = true;
}

void AudioSource::Stop() {
  StopVoice(main_);
  for (auto& v : oneShots_) StopVoice(v);
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  time_ = 0;
  main_.time = 0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (main_.handle >= 0) Audio::Device().Pause(main_.handle);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (main_.handle >= 0) Audio::Device().Resume(main_.handle);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  Voice v;
  v.clip = oneShot;
  v.volumeScale = volumeScale;
  AudioRecord how;
  how.clip = Audio::KeptName(oneShot->name());
  how.path = Audio::KeptName(oneShot->path());
  how.volume = EffectiveVolume(volumeScale);
  how.pitch = pitch_;
  how.oneShot = true;
  how.group = outputAudioMixerGroup ? Audio::KeptName(outputAudioMixerGroup->name()) : std::string_view();
  v.handle = Audio::Device().Start(*oneShot, how);
  oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::Advance(float seconds) {
  float step = std::max(0.0f, seconds * pitch_);
  if (playing_ && !paused_ && main_.clip) {
    float length = main_.clip->length();
    main_.time += step;
    if (main_.loop) {
      if (length > 0) main_.time = std::fmod(main_.time, length);
    } else if (main_.time >= length) {
      main_.handle = -1;  // ended by itself on the device too
      playing_ = false;
      main_.time = 0;
    }
    time_ = main_.time;
  }
  for (auto& v : oneShots_) v.time += step;
  std::erase_if(oneShots_, [](const Voice& v) { return v.time >= v.clip->length(); });
}

// ---- the system --------------------------------------------------------------------------------------------------

namespace Audio {

std::string_view KeptName(std::string_view name) {
  static std::mutex lock;
  static std::set<std::string, std::less<>> names;
  std::lock_guard guard(lock);
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return *it;
}

std::shared_ptr<AudioClip> LoadClip(std::string_view resourcePath) {
  auto& s = State();
  if (auto it = s.clips.find(resourcePath); it != s.clips.end()) return it->second;
  auto clip = AudioLoader::Load(resourcePath);
  if (!clip) {
    if (s.missingLogged.insert(std::string(resourcePath)).second)
      Log::Warning("Audio clip not found: {}", std::string(resourcePath));
    return nullptr;
  }
  s.clips.emplace(std::string(resourcePath), clip);
  return clip;
}

void ClearClipCache() {
  State().clips.clear();
  State().missingLogged.clear();
}

bool OpenMixer(std::string* reason) {
  auto& s = State();
  if (s.mixer) return true;
  CloseDecoder();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  std::string failure;
  if (!OpenDecoder(true, &failure)) {
    if (reason) *reason = failure;
    return false;
  }
  s.mixer = std::make_unique<MixerAudioDevice>();
  return true;
}

void CloseMixer() {
  auto& s = State();
  if (!s.mixer) return;
  CloseDecoder();
  s.mixer.reset();
}

bool MixerOpen() { return State().mixer != nullptr; }

RecordingAudioDevice& UseRecordingDevice() {
  CloseMixer();
  State().recorder = std::make_unique<RecordingAudioDevice>();
  return *State().recorder;
}

RecordingAudioDevice* Recorder() { return State().mixer ? nullptr : State().recorder.get(); }

AudioDevice& Device() {
  auto& s = State();
  if (s.mixer) return *s.mixer;
  return *s.recorder;
}

void Update(float unscaledDeltaTime) {
  // A source may be destroyed by nothing here, but keep the walk safe.
  static std::vector<std::vector<AudioSource*>> spares;
  KeptList<AudioSource*> sources(spares);
  sources->assign(State().sources.begin(), State().sources.end());
  for (auto* source : *sources) source->Advance(unscaledDeltaTime);
}

void InstallStage() {
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Audio, [] { Update(Time::unscaledDeltaTime()); });
}

void RefreshVolumes() {
  for (auto* source : State().sources) source->RefreshVolume();
}

}  // namespace Audio

}  // namespace qv::platform
