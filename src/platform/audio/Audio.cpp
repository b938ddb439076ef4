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

#include "platform/audio/AudioClipData.h"
#include "platform/io/Log.h"
#include "platform/io/QuietStderr.h"
#include "platform/io/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/KeptList.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"

namespace qv::platform {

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

namespace {

class MixerAudioDevice : public AudioDevice {
 public:
  int Start(const AudioClip& clip, const AudioRecord& how) override {
    std::shared_ptr<const AudioClip> pitched = clip.AtPitch(how.pitch);
    const AudioClip& sound = pitched ? *pitched : clip;
    if (!sound.data() || !sound.data()->chunk) return -1;  // a made clip: silence
    // The volume is set before the channel starts, so no buffer is mixed at a channel's previous volume.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
      Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
      channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0) return -1;
    Mix_Volume(channel, AudioMix::MixerVolume(how.volume));
    if (Mix_PlayChannel(channel, sound.data()->chunk, how.loop ? -1 : 0) < 0) return -1;
    // A pitched copy stays alive while its channel may still play it.
    if (static_cast<std::size_t>(channel) >= playing_.size()) playing_.resize(static_cast<std::size_t>(channel) + 1);
    playing_[static_cast<std::size_t>(channel)] = std::move(pitched);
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
    if (handle >= 0) Mix_Volume(handle, AudioMix::MixerVolume(volume));
  }

 private:
  std::vector<std::shared_ptr<const AudioClip>> playing_;  // by channel
};

// The process's side of sound: its output (SDL_mixer, opened once per process, or the recording device that
// stands in for the sound card) and the clips decoded in its format.
struct AudioState {
  std::unique_ptr<RecordingAudioDevice> recorder = std::make_unique<RecordingAudioDevice>();
  bool mixRecordings = false;  // recording devices made from now on sound what they record
  std::unique_ptr<MixerAudioDevice> mixer;
  // The output gain and limiter of the window's mix, run by SDL_mixer's post-mix callback on the audio thread.
  std::unique_ptr<OutputStage> output;
  bool decoderOpen = false;  // SDL_mixer opened (on the sound card or the dummy driver) for decoding
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> missingLogged;
  // At exit without CloseMixer (the display went away), the audio thread may still mix: the post-mix effect
  // leaves before the output stage goes.
  ~AudioState() {
    if (decoderOpen) Mix_SetPostMix(nullptr, nullptr);
  }
};

AudioState& State() {
  static AudioState state;
  return state;
}

// A launch's side: its sources.
struct AudioLaunch {
  std::vector<AudioSource*> sources;
  std::vector<std::vector<AudioSource*>> spares;  // the frame's copies of the source list, kept for reuse
};

AudioLaunch& Launch() { return Engine::Current().Get<AudioLaunch>(); }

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
    } else if (Mix_OpenAudio(AudioMix::Frequency, AUDIO_F32SYS, AudioMix::Channels, 1024) != 0) {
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

void PostMix(void* stage, Uint8* stream, int bytes) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_F32SYS || channels <= 0) return;
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(channels));
  static_cast<OutputStage*>(stage)->Process(reinterpret_cast<float*>(stream), frames);
}

// The output stage goes on the mix of the sound card (the dummy driver's mix is silent and unheard).
void StartOutputStage() {
  auto& s = State();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  if (format != AUDIO_F32SYS) {
    Log::Warning("Audio: the mixer runs without its limiter (sample format {:#x})", format);
    return;
  }
  s.output = std::make_unique<OutputStage>(frequency, channels);
  Mix_SetPostMix(&PostMix, s.output.get());
}

void CloseDecoder() {
  auto& s = State();
  if (!s.decoderOpen) return;
  Mix_SetPostMix(nullptr, nullptr);
  s.output.reset();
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
    clip->data_->floatSamples = format == AUDIO_F32SYS;
    clip->data_->channels = channels;
    return clip;
  }

  // A copy of the clip resampled by SDL so that, played at the mixer's rate, it sounds `pitch` times higher.
  static std::shared_ptr<AudioClip> Resampled(const AudioClip& clip, float pitch) {
    const AudioClip::Data& data = *clip.data();
    const int from = static_cast<int>(std::lround(clip.frequency() * static_cast<double>(pitch)));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(data.channels), from, AUDIO_F32SYS,
                                                 static_cast<Uint8>(data.channels), clip.frequency());
    if (!stream) return nullptr;
    std::vector<float> out;
    // The resampler holds back the last frames of its filter even when flushed: silence after the clip pushes
    // them out, and the copy is cut back to the clip's length at the new pitch.
    const std::vector<float> tail(4096 * static_cast<std::size_t>(data.channels), 0.0f);
    const bool put = SDL_AudioStreamPut(stream, data.chunk->abuf, static_cast<int>(data.chunk->alen)) == 0 &&
                     SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size() * sizeof(float))) == 0 &&
                     SDL_AudioStreamFlush(stream) == 0;
    for (int available = put ? SDL_AudioStreamAvailable(stream) : 0; available > 0;
         available = SDL_AudioStreamAvailable(stream)) {
      const std::size_t at = out.size();
      out.resize(at + static_cast<std::size_t>(available) / sizeof(float));
      const int got = SDL_AudioStreamGet(stream, out.data() + at, available);
      out.resize(at + (got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0));
      if (got <= 0) break;
    }
    SDL_FreeAudioStream(stream);
    const auto frames = static_cast<std::size_t>(
        std::llround(static_cast<double>(data.frames()) * clip.frequency() / static_cast<double>(from)));
    out.resize(std::min(out.size(), frames * static_cast<std::size_t>(data.channels)));
    if (out.empty()) return nullptr;
    auto copy = std::make_shared<AudioClip>();
    copy->name_ = clip.name_;
    copy->path_ = clip.path_;
    copy->frequency_ = clip.frequency_;
    copy->channels_ = clip.channels_;
    copy->data_ = std::make_shared<AudioClip::Data>();
    copy->data_->own = std::move(out);
    copy->data_->floatSamples = true;
    copy->data_->channels = data.channels;
    const auto bytes = static_cast<Uint32>(copy->data_->own.size() * sizeof(float));
    copy->data_->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy->data_->own.data()), bytes);
    if (!copy->data_->chunk) return nullptr;
    copy->length_ = static_cast<float>(static_cast<double>(copy->data_->frames()) / clip.frequency());
    return copy;
  }
};

std::span<const float> AudioClip::samples() const {
  if (!data_ || !data_->samples()) return {};
  return {data_->samples(), data_->frames() * static_cast<std::size_t>(data_->channels)};
}

std::shared_ptr<const AudioClip> AudioClip::AtPitch(float pitch) const {
  const float step = AudioMix::QuantisedPitch(pitch);
  if (step == 1 || !data_ || !data_->samples() || frequency_ <= 0) return nullptr;
  auto& copies = data_->pitched;
  auto it = std::find_if(copies.begin(), copies.end(), [step](const auto& c) { return c.first == step; });
  if (it != copies.end()) {
    std::rotate(it, it + 1, copies.end());  // the most recently used goes last
    return copies.back().second;
  }
  auto copy = AudioLoader::Resampled(*this, step);
  if (!copy) {
    Log::Warning("Audio clip {} could not be resampled to pitch {}", name_, step);
    return nullptr;
  }
  if (copies.size() >= AudioMix::PitchedCopiesKept) copies.erase(copies.begin());
  copies.emplace_back(step, copy);
  return copy;
}

// ---- sources -----------------------------------------------------------------------------------------------------

AudioSource::AudioSource() {
  Launch().sources.push_back(this);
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
  Launch().sources.push_back(this);
  Audio::InstallStage();
}

void AudioSource::OnEnable() {
  Audio::InstallStage();
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSource::~AudioSource() {
  Stop();
  std::erase(Launch().sources, this);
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
  main_.pitch = pitch_;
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
  v.pitch = pitch_;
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

void AudioSource::ResetToNew() {
  Stop();
  main_ = Voice();
  clip.reset();
  outputAudioMixerGroup.reset();
  playOnAwake = true;
  loop = false;
  volume_ = 1;
  pitch_ = 1;
  mute_ = false;
}

bool AudioSource::isPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

// Seconds of a clip that pass in `seconds` at a pitch: the device plays the quantised pitch, and a pitch of 0 or
// less holds the clip where it is.
static float ClipSeconds(float seconds, float pitch) {
  return pitch > 0 ? std::max(0.0f, seconds * AudioMix::QuantisedPitch(pitch)) : 0.0f;
}

void AudioSource::Advance(float seconds) {
  if (playing_ && !paused_ && main_.clip) {
    float length = main_.clip->length();
    main_.time += ClipSeconds(seconds, main_.pitch);
    if (main_.loop) {
      if (length > 0) main_.time = std::fmod(main_.time, length);
    } else if (main_.time >= length) {
      main_.handle = -1;  // ended by itself on the device too
      playing_ = false;
      main_.time = 0;
    }
    time_ = main_.time;
  }
  for (auto& v : oneShots_) v.time += ClipSeconds(seconds, v.pitch);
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
  StartOutputStage();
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
  if (State().mixRecordings) State().recorder->SetMixing(true);
  return *State().recorder;
}

void SetRecordingMix(bool on) {
  State().mixRecordings = on;
  if (State().recorder) State().recorder->SetMixing(on);
}

RecordingAudioDevice* Recorder() { return State().mixer ? nullptr : State().recorder.get(); }

AudioDevice& Device() {
  auto& s = State();
  if (s.mixer) return *s.mixer;
  return *State().recorder;
}

void Update(float unscaledDeltaTime) {
  // A source may be destroyed by nothing here, but keep the walk safe.
  KeptList<AudioSource*> sources(Launch().spares);
  sources->assign(Launch().sources.begin(), Launch().sources.end());
  for (auto* source : *sources) source->Advance(unscaledDeltaTime);
  if (RecordingAudioDevice* recorder = Recorder(); recorder && recorder->mixing()) recorder->Render(unscaledDeltaTime);
}

void InstallStage() {
  PlayerLoop::SetStageHook(PlayerLoop::Stage::Audio, [] { Update(Time::unscaledDeltaTime()); });
}

void RefreshVolumes() {
  for (auto* source : Launch().sources) source->RefreshVolume();
}

}  // namespace Audio

}  // namespace qv::platform
