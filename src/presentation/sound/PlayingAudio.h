#pragma once
// One effect or voice that was started: the source that plays it, the volume factor the caller asked for and
// what to run when it ends.

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSourcePool.h"
#include "platform/scene/Ref.h"

namespace qv {

class PlayingAudio {
 public:
  using Action = std::function<void()>;

  PlayingAudio(std::shared_ptr<const platform::AudioClip> clip, platform::AudioSource* audioSource, Action callBack,
               float uniqueVolume);

  // The clip's name ("" without a clip), read from the clip: starting a sound copies no text.
  const std::string& Name() const;
  bool IsPlaying() const;
  // Runs the callback, then gives the source back to the pool it came from.
  void PlayCallBack(platform::AudioSourcePool& pool);
  void Stop();
  // Stops the source and gives it back without running the callback.
  void StopAndReturn(platform::AudioSourcePool& pool);
  // Source volume = uniqueVolume x v.
  void ChangeVolume(float v);
  void ChangeMute(bool mute);

  std::shared_ptr<const platform::AudioClip> clip;
  platform::Ref<platform::AudioSource> audioSource;
  Action callBack;
  float uniqueVolume = 1;
};

}  // namespace qv
