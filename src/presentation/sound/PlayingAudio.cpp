/*
 * Controls one started sound while it plays and, at its end, runs the caller's callback once and
 * returns the source to the pool. The source is held through a reference that is tested before
 * playback, volume or mute is touched, so an entry whose source is gone counts as finished.
 */
#include "presentation/sound/PlayingAudio.h"

#include <utility>

#include "core/extensions/ActionExtensions.h"

namespace qv {

PlayingAudio::PlayingAudio(std::shared_ptr<const platform::AudioClip> clip, platform::AudioSource* audioSource,
                           Action callBack, float uniqueVolume)
    : clip(std::move(clip)),
      audioSource(audioSource),
      callBack(callBack ? std::move(callBack) : Action(ActionExtensions::EmptyAction)),
      uniqueVolume(uniqueVolume) {}

const std::string& PlayingAudio::Name() const {
  // A static string, so the returned reference stays valid when there is no clip.
  static const std::string kNoName;
  return clip ? clip->name() : kNoName;
}

bool PlayingAudio::IsPlaying() const { return audioSource && audioSource->isPlaying(); }

void PlayingAudio::PlayCallBack(platform::AudioSourcePool& pool) {
  // The source goes back even when the callback throws, so a failing caller leaves nothing behind.
  struct ReturnSource {
    platform::AudioSourcePool& pool;
    platform::Ref<platform::AudioSource> source;
    ~ReturnSource() { pool.Return(source.Get()); }
  } giveBack{pool, audioSource};
  // The callback is taken out before it runs, so a second call finds only the empty action.
  Action run = std::move(callBack);
  callBack = ActionExtensions::EmptyAction;
  if (run) run();
}

void PlayingAudio::Stop() {
  if (audioSource) audioSource->Stop();
}

void PlayingAudio::StopAndReturn(platform::AudioSourcePool& pool) { pool.Return(audioSource.Get()); }

void PlayingAudio::ChangeVolume(float v) {
  if (audioSource) audioSource->SetVolume(uniqueVolume * v);
}

void PlayingAudio::ChangeMute(bool mute) {
  if (audioSource) audioSource->SetMute(mute);
}

}  // namespace qv
