/*
 * Plays the game's music, effects and voices and keeps their volumes and on/off flags. Music has
 * one lasting source, while effects, voices and effect loops take theirs from a shared pool.
 * One-shot sounds go through PlayOneShot into a list, and LateUpdate takes the finished ones out,
 * runs their callbacks and returns the sources. A source's volume is the sound's own factor times
 * its channel's volume, and fades multiply a further factor on top without changing either.
 */
#include "presentation/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/extensions/ActionExtensions.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"

namespace qv {

using platform::AudioSource;

namespace {

const char* FolderOf(SoundType type) {
  switch (type) {
    case SoundType::BGM:
      return "Sounds/BGM/";
    case SoundType::SE:
      return "Sounds/SE/";
    case SoundType::Voice:
      return "Sounds/Voice/";
  }
  return "Sounds/";
}

// A stored setting through the store generations; one that cannot be read keeps the default.
template <class T>
T ReadSetting(const std::string& tag, const T& fallback) {
  // Any exception from the stores ends here, so an unreadable setting costs only that setting and
  // the others still load.
  try {
    return LoadFromAnyGeneration<T>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData, tag, fallback);
  } catch (const std::exception& e) {
    platform::Log::Warning("The sound setting {} could not be read, the default is used: {}", tag, e.what());
    return fallback;
  }
}

// Keeps stored volumes within 0 to 1: 1.7 becomes 1 and -0.2 becomes 0. The finite test comes
// first because clamp would let a NaN through; a NaN or an infinity gives the fallback.
float ReadVolume(const std::string& tag, float fallback) {
  float v = ReadSetting<float>(tag, fallback);
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : fallback;
}

// A failed write is only logged, so the callers go on and the new value still holds for this
// session.
template <class T>
void StoreSetting(const std::string& tag, const T& value) {
  try {
    VorelStorageManager::Save<T>(VorelStorageFilename::Settings_Data, tag, value);
  } catch (const std::exception& e) {
    platform::Log::Warning("The sound setting {} could not be stored: {}", tag, e.what());
  }
}

}  // namespace

// Both groups hang under one master. There is no group of its own for effects: MakeSource sends
// effects and voices alike through the voice group.
SoundManager::SoundManager() {
  auto master = std::make_shared<platform::AudioMixerGroup>("Master");
  defaultBGMAudioMixer = std::make_shared<platform::AudioMixerGroup>("BGM", master);
  defaultVoiceAudioMixer = std::make_shared<platform::AudioMixerGroup>("Voice", master);
  defaultBGMAudioMixer->volume = MusicGroupVolume;
  defaultVoiceAudioMixer->volume = EffectsGroupVolume;
}

void SoundManager::Awake() {
  if (CheckInstance()) return;
  LoadSettings();
}

// The volumes fall back to the value the member already has, the flags to on.
void SoundManager::LoadSettings() {
  bgmVolume = ReadVolume(VolumeBGMTag, bgmVolume);
  seVolume = ReadVolume(VolumeSETag, seVolume);
  voiceVolume = ReadVolume(VolumeVoiceTag, voiceVolume);
  enabledBGM = ReadSetting<bool>(EnabledBGMTag, true);
  enabledSE = ReadSetting<bool>(EnabledSETag, true);
  enabledVoice = ReadSetting<bool>(EnabledVoiceTag, true);
}

// Silences voices as long as no voice volume is in the settings store; a store that cannot be read
// counts as having none. The zero is applied but not saved, so the next call asks the store again.
void SoundManager::ApplyStartUpVoiceVolume() {
  bool stored = false;
  try {
    stored = VorelStorageManager::Exists(VorelStorageFilename::Settings_Data, VolumeVoiceTag);
  } catch (const std::exception& e) {
    platform::Log::Warning("The settings store could not be read, voices start silent: {}", e.what());
  }
  if (!stored) ChangeVolumeVoice(0);
}

SoundManager::Clip SoundManager::LoadAudioClip(const std::string& filePath, SoundType soundType) {
  // A bare name is put together with its folder in a kept buffer, so playing a clip already loaded allocates nothing.
  const std::string* path = &filePath;
  // A slash marks a whole path. Without one the type's folder goes in front, so "click" as an
  // effect becomes "Sounds/SE/click".
  if (filePath.find('/') == std::string::npos) {
    clipPathBuffer.assign(FolderOf(soundType)).append(filePath);
    path = &clipPathBuffer;
  }
  // The dictionary is keyed by the full path, so a bare name and its full path share one clip.
  if (auto it = audioClipDict.find(*path); it != audioClipDict.end()) return it->second;
  const std::string key = *path;
  Clip clip = platform::Audio::LoadClip(key);
  // Whatever the load gave is kept under its path, so each path is loaded once.
  audioClipDict.emplace(key, clip);
  return clip;
}

// ---- music -------------------------------------------------------------------------------------------------------

void SoundManager::PlayBGM(const std::string& filePath, float volume, bool loop) {
  // A request whose text is contained in the current path changes nothing: while "Sounds/BGM/a" is
  // current, asking for "a" lets the music run on.
  if (bgmFilePath.find(filePath) != std::string::npos) return;
  bgmFilePath = filePath;
  PlayBGM(LoadAudioClip(filePath, SoundType::BGM), volume, loop);
}

void SoundManager::PlayBGM(Clip clip, float volume, bool loop) {
  // The music source is made on first use and then kept, which is why the other music methods
  // first test that it exists.
  if (!bgmSource) {
    bgmSource = gameObject().AddComponent<AudioSource>();
    bgmSource->playOnAwake = false;
  }
  // The same clip again leaves the running music alone, including its volume and loop setting.
  if (bgmSource->clip == clip) return;
  pauseTime = 0;
  uniqueBGMVolume = volume;
  bgmSource->SetTime(0);
  bgmSource->Stop();
  bgmSource->clip = std::move(clip);
  bgmSource->loop = loop;
  // With a track factor of 0.5 and a music volume of 0.8 the source plays at 0.4. The factor is
  // kept so that later volume changes and fades can work out the product anew.
  bgmSource->SetVolume(uniqueBGMVolume * bgmVolume);
  // Disabled music still plays, only muted, so switching it on later lets it be heard from where
  // it has got to.
  bgmSource->SetMute(!enabledBGM);
  bgmSource->outputAudioMixerGroup = defaultBGMAudioMixer;
  bgmSource->Play();
}

void SoundManager::ChangeFadeBGM(const std::string& filePath, float interval, float volume, bool loop) {
  if (bgmFilePath.find(filePath) != std::string::npos) return;
  // With no current path there is nothing to fade out, so the track starts at once at its full
  // volume.
  if (bgmFilePath.empty()) {
    PlayBGM(filePath, volume, loop);
    return;
  }
  // The interval covers both fades: 2 seconds give one second down, the change of track, and one
  // second up. The path is captured by value because the fade outlives this call.
  float half = interval * 0.5f;
  FadeOut(half, [this, filePath, volume, half] {
    PlayBGM(filePath, volume, true);
    FadeIn(half);
  });
}

void SoundManager::PauseBGM() {
  if (bgmSource) bgmSource->Pause();
}

void SoundManager::UnPauseBGM() {
  if (bgmSource) bgmSource->UnPause();
}

// Also remembers the position, which UnPauseTimeBGM sets again before it resumes. Starting another
// clip resets it to 0, so a position never carries over to a different track.
void SoundManager::PauseTimeBGM() {
  if (!bgmSource) return;
  pauseTime = bgmSource->time();
  bgmSource->Pause();
}

void SoundManager::UnPauseTimeBGM() {
  if (!bgmSource) return;
  bgmSource->SetTime(pauseTime);
  bgmSource->UnPause();
}

void SoundManager::ReplayBGM() {
  if (!bgmSource) return;
  bgmSource->Stop();
  bgmSource->Play();
}

// Clip and path are both cleared, because the two PlayBGM methods compare against them: if either
// stayed, asking for the same track again would be ignored.
void SoundManager::StopBGM() {
  if (!bgmSource) return;
  bgmSource->Stop();
  bgmSource->clip = nullptr;
  bgmFilePath.clear();
}

// ---- effects and voices ------------------------------------------------------------------------------------------

AudioSource* SoundManager::MakeSource(const Clip& clip, float volume, float pitch, bool mute, bool loop) {
  // A pooled source may still carry the settings of its last sound, so each one used here is set
  // again before Play.
  AudioSource* source = sourcePool.Take(gameObject());
  source->playOnAwake = false;
  source->clip = clip;
  source->loop = loop;
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetMute(mute);
  source->outputAudioMixerGroup = defaultVoiceAudioMixer;
  source->Play();
  return source;
}

// Returns the entry to restart once maxCount sounds of this name are in the list, or null while
// there is room. New sounds are appended, so the first match is the oldest entry. With a limit of
// 2 and the list a, b, a, the first a is returned. A limit of 0 or less means no limit.
PlayingAudio* SoundManager::FindCountOverPlayingAudio(const std::string& name, int maxCount,
                                                      std::vector<PlayingAudio>& list) {
  if (maxCount <= 0) return nullptr;
  PlayingAudio* oldest = nullptr;
  int count = 0;
  for (auto& entry : list) {
    if (entry.Name() != name) continue;
    if (!oldest) oldest = &entry;
    if (++count >= maxCount) return oldest;
  }
  return nullptr;
}

void SoundManager::PlayOneShot(SoundType type, Clip clip, Action callBack, int maxCount, float volume, float pitch) {
  bool voice = type == SoundType::Voice;
  // Without a clip, or while the app is paused, nothing plays. A voice's callback still runs at
  // once, so a caller that waits for the voice to end can go on; an effect's callback is dropped.
  if (!clip || isPausing) {
    if (voice && callBack) callBack();
    return;
  }
  auto& list = voice ? voiceSourceList : seSourceList;
  // At the limit the oldest sound starts over instead of a new one being added. Its entry keeps
  // its own volume, pitch and callback, and those of this call are not used.
  if (PlayingAudio* reuse = FindCountOverPlayingAudio(clip->name(), maxCount, list)) {
    if (reuse->audioSource) {
      reuse->audioSource->Stop();
      reuse->audioSource->Play();
    }
    return;
  }
  float channelVolume = voice ? voiceVolume : seVolume;
  bool enabled = voice ? enabledVoice : enabledSE;
  AudioSource* source = MakeSource(clip, channelVolume * volume, pitch, !enabled, false);
  // The entry stores the caller's factor, not the product. A factor of 0.5 plays at 0.4 on a
  // channel at 0.8, and ChangeVolume can later bring it to 0.2 when the channel drops to 0.4.
  list.emplace_back(clip, source, std::move(callBack), volume);
}

// The path and clip overloads of PlaySE and PlayVoice all end in PlayOneShot. The ones taking a
// path and a callback have no pitch parameter and play at 1.
void SoundManager::PlaySE(const std::string& filePath, int maxCount, float volume, float pitch) {
  PlayOneShot(SoundType::SE, LoadAudioClip(filePath, SoundType::SE), nullptr, maxCount, volume, pitch);
}
void SoundManager::PlaySE(Clip clip, int maxCount, float volume, float pitch) {
  PlayOneShot(SoundType::SE, std::move(clip), nullptr, maxCount, volume, pitch);
}
void SoundManager::PlaySE(const std::string& filePath, Action callBack, int maxCount, float volume) {
  PlayOneShot(SoundType::SE, LoadAudioClip(filePath, SoundType::SE), std::move(callBack), maxCount, volume, 1);
}
void SoundManager::PlaySE(Clip clip, Action callBack, int maxCount, float volume, float pitch) {
  PlayOneShot(SoundType::SE, std::move(clip), std::move(callBack), maxCount, volume, pitch);
}

void SoundManager::PlayVoice(const std::string& filePath, int maxCount, float volume, float pitch) {
  PlayOneShot(SoundType::Voice, LoadAudioClip(filePath, SoundType::Voice), nullptr, maxCount, volume, pitch);
}
void SoundManager::PlayVoice(Clip clip, int maxCount, float volume, float pitch) {
  PlayOneShot(SoundType::Voice, std::move(clip), nullptr, maxCount, volume, pitch);
}
void SoundManager::PlayVoice(const std::string& filePath, Action callBack, int maxCount, float volume) {
  PlayOneShot(SoundType::Voice, LoadAudioClip(filePath, SoundType::Voice), std::move(callBack), maxCount, volume, 1);
}
void SoundManager::PlayVoice(Clip clip, Action callBack, int maxCount, float volume, float pitch) {
  PlayOneShot(SoundType::Voice, std::move(clip), std::move(callBack), maxCount, volume, pitch);
}

// One loop per key: asking again returns the source already playing, with its volume and pitch
// untouched. The key is the text as given, not the full path, so StopSELoop must be passed the
// same text.
AudioSource* SoundManager::PlaySELoop(const std::string& filePath, float volume, float pitch) {
  if (auto it = seLoopSourceDic.find(filePath); it != seLoopSourceDic.end()) {
    if (it->second.audioSource) return it->second.audioSource.Get();
    seLoopSourceDic.erase(it);  // its source was destroyed from outside: start afresh
  }
  Clip clip = LoadAudioClip(filePath, SoundType::SE);
  AudioSource* source = MakeSource(clip, seVolume * volume, pitch, !enabledSE, true);
  seLoopSourceDic.emplace(filePath, PlayingAudio(clip, source, nullptr, volume));
  return source;
}

void SoundManager::StopSELoop(const std::string& filePath) {
  auto it = seLoopSourceDic.find(filePath);
  if (it == seLoopSourceDic.end()) return;
  it->second.StopAndReturn(sourcePool);
  seLoopSourceDic.erase(it);
}

void SoundManager::StopSELoop() {
  // The entries are moved out and the member cleared before any source is returned, so the member
  // is already empty while that happens. StopSE and StopVoice work the same way.
  auto loops = std::move(seLoopSourceDic);
  seLoopSourceDic.clear();
  for (auto& [path, loop] : loops) loop.StopAndReturn(sourcePool);
}

// The callbacks of the stopped effects do not run; only sounds that LateUpdate finds finished get
// theirs.
void SoundManager::StopSE() {
  auto effects = std::move(seSourceList);
  seSourceList.clear();
  for (auto& effect : effects) effect.StopAndReturn(sourcePool);
}

void SoundManager::StopVoice() {
  auto voices = std::move(voiceSourceList);
  voiceSourceList.clear();
  for (auto& voice : voices) voice.StopAndReturn(sourcePool);
}

void SoundManager::StopAll() {
  StopBGM();
  StopSE();
  StopSELoop();
  StopVoice();
}

void SoundManager::StopAllFade(float interval) {
  FadeOut(interval, [this] { StopAll(); });
}

// The sources that stopped, newest first, leave their list before any callback runs, so a callback may play or
// stop sounds freely.
void SoundManager::EndFinished(std::vector<PlayingAudio>& list) {
  // The ended ones gather in a kept buffer (taken out while the callbacks run, which may start sounds).
  std::vector<PlayingAudio> ended = std::move(endedBuffer);
  ended.clear();
  // Going backwards, an erase only shifts entries that were already looked at, so none is skipped.
  // The sounds left keep their order, which FindCountOverPlayingAudio relies on to find the
  // oldest.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i].IsPlaying()) continue;
    ended.push_back(std::move(list[i]));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (auto& entry : ended) entry.PlayCallBack(sourcePool);
  ended.clear();
  // Moving the buffer out took its storage along, so it is handed back here for the next frame
  // unless the member has got a larger one meanwhile.
  if (ended.capacity() > endedBuffer.capacity()) endedBuffer = std::move(ended);
}

// Only one-shot effects and voices are collected here. Loops stay until StopSELoop removes them.
void SoundManager::LateUpdate() {
  EndFinished(seSourceList);
  EndFinished(voiceSourceList);
}

// ---- fades and the background ------------------------------------------------------------------------------------

void SoundManager::ApplyFade(float factor) {
  // The stored volumes are left alone, so a factor of 1 brings every sound back to its normal
  // level.
  if (bgmSource) bgmSource->SetVolume(factor * uniqueBGMVolume * bgmVolume);
  for (auto& effect : seSourceList) effect.ChangeVolume(factor * seVolume);
  for (auto& [path, loop] : seLoopSourceDic) loop.ChangeVolume(factor * seVolume);
  for (auto& voice : voiceSourceList) voice.ChangeVolume(factor * voiceVolume);
}

// The square makes the rise start gently: halfway through, the factor is 0.25.
void SoundManager::FadeIn(float duration, Action callback) {
  SceneTimerExtensions::CallLerpSmooth(
      this, duration, [this](float t) { ApplyFade(t * t); },
      callback ? std::move(callback) : ActionExtensions::EmptyAction);
}

// The mirror of FadeIn: at t = 0.5 the factor is still 0.75, and most of the drop comes late.
void SoundManager::FadeOut(float duration, Action callback) {
  SceneTimerExtensions::CallLerpSmooth(
      this, duration, [this](float t) { ApplyFade(1 - t * t); },
      callback ? std::move(callback) : ActionExtensions::EmptyAction);
}

void SoundManager::OnApplicationPause(bool paused) {
  if (paused) {
    // Without a music source the pause is not recorded, so PlayOneShot is not blocked and the
    // later resume does nothing.
    if (!bgmSource) return;
    isPause = true;
    bgmSource->SetVolume(0);
    bgmSource->Pause();
    isPausing = true;
    return;
  }
  // isPause marks a pause that was handled here, so a resume without one is ignored.
  if (!isPause) return;
  isPause = false;
  // isPausing stays set during the waiting frames, so PlayOneShot starts no sound until they are
  // over. The music was set to volume 0 on pausing, which is why it needs the fade after it
  // resumes.
  SceneTimerExtensions::CallWaitForFrame(this, ResumeWaitFrames, [this] {
    isPausing = false;
    UnPauseBGM();
    FadeIn(1);
  });
}

// ---- volumes and flags -------------------------------------------------------------------------------------------

float SoundManager::GetVolume(SoundType type) const {
  switch (type) {
    case SoundType::BGM:
      return bgmVolume;
    case SoundType::SE:
      return seVolume;
    case SoundType::Voice:
      return voiceVolume;
  }
  return 0;
}

bool SoundManager::IsEnabled(SoundType type) const {
  switch (type) {
    case SoundType::BGM:
      return enabledBGM;
    case SoundType::SE:
      return enabledSE;
    case SoundType::Voice:
      return enabledVoice;
  }
  return false;
}

// Changes the flag only. Sources already playing keep their mute state until UpdateMute is called,
// while new ones read the flag when they start.
void SoundManager::EnabledSound(SoundType type, bool enabled) {
  switch (type) {
    case SoundType::BGM:
      enabledBGM = enabled;
      break;
    case SoundType::SE:
      enabledSE = enabled;
      break;
    case SoundType::Voice:
      enabledVoice = enabled;
      break;
  }
}

// Changes the volume for this session only; the SaveVolume methods also store it.
void SoundManager::ChangeVolume(SoundType type, float volume) {
  switch (type) {
    case SoundType::BGM:
      ChangeVolumeBGM(volume);
      break;
    case SoundType::SE:
      ChangeVolumeSE(volume);
      break;
    case SoundType::Voice:
      ChangeVolumeVoice(volume);
      break;
  }
}

void SoundManager::ChangeVolumeBGM(float volume) {
  bgmVolume = volume;
  if (bgmSource) bgmSource->SetVolume(uniqueBGMVolume * volume);
}

// Each entry multiplies the channel volume by its own factor, so the balance between the sounds is
// kept.
void SoundManager::ChangeVolumeSE(float volume) {
  seVolume = volume;
  for (auto& effect : seSourceList) effect.ChangeVolume(volume);
  for (auto& [path, loop] : seLoopSourceDic) loop.ChangeVolume(volume);
}

void SoundManager::ChangeVolumeVoice(float volume) {
  voiceVolume = volume;
  for (auto& voice : voiceSourceList) voice.ChangeVolume(volume);
}

// Stores the value and then applies it to the running music; since StoreSetting catches its
// errors, the change is heard even when the write fails.
void SoundManager::SaveVolumeBGM(float volume) {
  StoreSetting<float>(VolumeBGMTag, volume);
  ChangeVolumeBGM(volume);
}

void SoundManager::SaveVolumeSE(float volume) {
  StoreSetting<float>(VolumeSETag, volume);
  ChangeVolumeSE(volume);
}

void SoundManager::SaveVolumeVoice(float volume) {
  StoreSetting<float>(VolumeVoiceTag, volume);
  ChangeVolumeVoice(volume);
}

// Muting instead of stopping keeps the track's position, so the music can be switched back on
// without a restart.
void SoundManager::SaveEnabledBGM(bool enabled) {
  StoreSetting<bool>(EnabledBGMTag, enabled);
  enabledBGM = enabled;
  if (bgmSource) bgmSource->SetMute(!enabled);
}

void SoundManager::SaveEnabledSE(bool enabled) {
  StoreSetting<bool>(EnabledSETag, enabled);
  enabledSE = enabled;
  for (auto& effect : seSourceList) effect.ChangeMute(!enabled);
}

void SoundManager::UpdateMute() {
  if (bgmSource) bgmSource->SetMute(!enabledBGM);
  for (auto& effect : seSourceList) effect.ChangeMute(!enabledSE);
  for (auto& voice : voiceSourceList) voice.ChangeMute(!enabledVoice);
}

void SoundManager::ChangeBGMAudioMixerGroup(Group group) {
  if (!bgmSource) return;
  bgmSource->outputAudioMixerGroup = std::move(group);
  // Runs after the group is set, so that the refresh works with the new group.
  bgmSource->RefreshVolume();
}

void SoundManager::ResetBGMAudioMixerGroup() { ChangeBGMAudioMixerGroup(defaultBGMAudioMixer); }

}  // namespace qv
