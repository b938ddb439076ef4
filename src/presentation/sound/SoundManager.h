#pragma once
// Every sound of the game, on three channels: one music track, any number of effects (one-shot and looping) and
// any number of voices, addressed by resource path. Keeps a volume and an on/off flag per channel (read once from
// the settings store when created, stored by the Save operations), caches loaded clips (a failed load too),
// limits how many copies of one clip overlap, fades every channel together and holds the music while the app is
// in the background.
//
// It lives on the persistent object, so the music carries on across scene changes; any object can carry it (a
// second one destroys itself). Its sources are components of its own object: the music's, and those of the effects
// and voices, which a pool keeps from one sound to the next.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSourcePool.h"
#include "platform/scene/Ref.h"
#include "presentation/sound/PlayingAudio.h"
#include "presentation/sound/SoundType.h"

namespace qv {

class SoundManager final : public SceneSingleton<SoundManager> {
 public:
  using Action = std::function<void()>;
  using Clip = std::shared_ptr<const platform::AudioClip>;
  using Group = std::shared_ptr<platform::AudioMixerGroup>;

  // Tags of the Settings_Data store.
  static inline const std::string VolumeBGMTag = "VolumeBGM";
  static inline const std::string VolumeSETag = "VolumeSE";
  static inline const std::string VolumeVoiceTag = "VolumeVoice";
  static inline const std::string EnabledBGMTag = "EnabledBGM";
  static inline const std::string EnabledSETag = "EnabledSE";
  static inline const std::string EnabledVoiceTag = "EnabledVoice";

  // The output groups' volumes: effects and voices sit under the music (about -4.4 dB), so a shot or a hit
  // never covers the tune and a pile of them leaves the output's limiter little to do.
  static constexpr float MusicGroupVolume = 1.0f;
  static constexpr float EffectsGroupVolume = 0.6f;

  // Frames after a return from the background during which new effects and voices are dropped.
  static constexpr int ResumeWaitFrames = 20;

  SoundManager();
  // A copy from a template starts fresh: nothing of another manager's playback is shared.
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;
  void Awake() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // Start-up: on a fresh install (no "VolumeVoice" stored) voices stay silent until the player raises the voice
  // slider and closes the settings dialog. Sets the voice volume to 0 in memory only.
  void ApplyStartUpVoiceVolume();

  // A path without "/" is a bare clip name in its channel's folder ("Sounds/BGM/", "Sounds/SE/",
  // "Sounds/Voice/"). The clip is loaded on first request and cached, a failed load as null.
  Clip LoadAudioClip(const std::string& filePath, SoundType soundType);

  // ---- music ----
  // Nothing when the current track's path contains `filePath`.
  void PlayBGM(const std::string& filePath, float volume = 1, bool loop = true);
  // Nothing when the music source already has this clip.
  void PlayBGM(Clip clip, float volume = 1, bool loop = true);
  // Fades the current track out over half the interval, then starts the new one and fades it in over the other
  // half; with no track set the new one starts at once.
  void ChangeFadeBGM(const std::string& filePath, float interval, float volume = 1, bool loop = true);
  void PauseBGM();
  void UnPauseBGM();
  void PauseTimeBGM();    // pauses, remembering the position
  void UnPauseTimeBGM();  // seeks back to the remembered position and resumes
  void ReplayBGM();
  void StopBGM();

  // ---- effects ----
  // maxCount 0 overlaps without limit; with maxCount n, the n+1-th request for the same clip restarts the
  // oldest copy instead (and its callback is dropped).
  void PlaySE(const std::string& filePath, int maxCount = 0, float volume = 1, float pitch = 1);
  void PlaySE(Clip clip, int maxCount = 0, float volume = 1, float pitch = 1);
  void PlaySE(const std::string& filePath, Action callBack, int maxCount = 0, float volume = 1);
  void PlaySE(Clip clip, Action callBack, int maxCount = 0, float volume = 1, float pitch = 1);
  // A looping effect under its path; the running one's source when it already plays.
  platform::AudioSource* PlaySELoop(const std::string& filePath, float volume = 1, float pitch = 1);
  void StopSELoop(const std::string& filePath);
  void StopSELoop();
  // Stops every one-shot effect and gives its source back; their callbacks do not run.
  void StopSE();

  // ---- voices ----
  // As the effects, on the voice channel. A voice that cannot play (missing clip, or within the wait after a
  // return from the background) runs its callback at once, so a caller waiting for its end goes on.
  void PlayVoice(const std::string& filePath, int maxCount = 0, float volume = 1, float pitch = 1);
  void PlayVoice(Clip clip, int maxCount = 0, float volume = 1, float pitch = 1);
  void PlayVoice(const std::string& filePath, Action callBack, int maxCount = 0, float volume = 1);
  void PlayVoice(Clip clip, Action callBack, int maxCount = 0, float volume = 1, float pitch = 1);
  // Stops every voice and gives its source back; their callbacks do not run, so a caller that waits for a voice's
  // end must not wait on one it stopped.
  void StopVoice();

  // ---- all channels ----
  void StopAll();                    // music, effects, loops, voices
  void StopAllFade(float interval);  // fades out, then StopAll
  // Fades every channel in (factor t²) or out (1 − t²) over `duration`, then runs the callback. Nothing is
  // stopped: after a fade-out the sources stay silent until a fade-in or a volume change.
  void FadeIn(float duration, Action callback = nullptr);
  void FadeOut(float duration, Action callback = nullptr);

  // ---- volumes and flags ----
  float GetVolume(SoundType type) const;
  bool IsEnabled(SoundType type) const;
  // Sets the flag only; playing sources keep their mute until UpdateMute.
  void EnabledSound(SoundType type, bool enabled);
  void ChangeVolume(SoundType type, float volume);
  void ChangeVolumeBGM(float volume);
  void ChangeVolumeSE(float volume);
  void ChangeVolumeVoice(float volume);
  // Store the volume, then apply it.
  void SaveVolumeBGM(float volume);
  void SaveVolumeSE(float volume);
  void SaveVolumeVoice(float volume);
  void SaveVolumeBGM() { SaveVolumeBGM(bgmVolume); }
  void SaveVolumeSE() { SaveVolumeSE(seVolume); }
  void SaveVolumeVoice() { SaveVolumeVoice(voiceVolume); }
  // Store the flag, set it and (un)mute the music / every playing one-shot effect.
  void SaveEnabledBGM(bool enabled);
  void SaveEnabledSE(bool enabled);
  void UpdateMute();

  void ChangeBGMAudioMixerGroup(Group group);
  void ResetBGMAudioMixerGroup();

  // ---- what it holds (read by tests and the settings dialog) ----
  const std::string& BgmFilePath() const { return bgmFilePath; }
  platform::AudioSource* BgmSource() const { return bgmSource.Get(); }
  const std::vector<PlayingAudio>& SeSourceList() const { return seSourceList; }
  const std::map<std::string, PlayingAudio>& SeLoopSourceDic() const { return seLoopSourceDic; }
  const std::vector<PlayingAudio>& VoiceSourceList() const { return voiceSourceList; }
  bool IsPausing() const { return isPausing; }
  // The output groups: music, and effects with voices (children of one master group).
  const Group& DefaultBGMAudioMixer() const { return defaultBGMAudioMixer; }
  const Group& DefaultVoiceAudioMixer() const { return defaultVoiceAudioMixer; }

 private:
  void LoadSettings();
  void PlayOneShot(SoundType type, Clip clip, Action callBack, int maxCount, float volume, float pitch);
  platform::AudioSource* MakeSource(const Clip& clip, float volume, float pitch, bool mute, bool loop);
  static PlayingAudio* FindCountOverPlayingAudio(const std::string& name, int maxCount,
                                                 std::vector<PlayingAudio>& list);
  void ApplyFade(float factor);
  void EndFinished(std::vector<PlayingAudio>& list);

  std::string bgmFilePath;
  platform::Ref<platform::AudioSource> bgmSource;
  float uniqueBGMVolume = 0;
  std::vector<PlayingAudio> seSourceList;
  std::map<std::string, PlayingAudio> seLoopSourceDic;
  std::vector<PlayingAudio> voiceSourceList;
  Group defaultBGMAudioMixer, defaultVoiceAudioMixer;
  float bgmVolume = 1, seVolume = 1, voiceVolume = 1;
  float pauseTime = 0;
  bool enabledBGM = true, enabledSE = true, enabledVoice = true;
  std::map<std::string, Clip> audioClipDict;
  platform::AudioSourcePool sourcePool;   // the effects', loops' and voices' sources between their sounds
  std::string clipPathBuffer;             // the path being looked up
  std::vector<PlayingAudio> endedBuffer;  // the sounds ended this frame, kept between frames
  bool isPause = false, isPausing = false;
};

}  // namespace qv
