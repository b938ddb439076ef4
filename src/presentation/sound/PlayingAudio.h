#pragma once
// One effect or voice that was started: the source that plays it, the volume factor the caller asked for and
// what to run when it ends.

#include <functional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/scene/Ref.h"

namespace qv {

class PlayingAudio {
 public:
  using Action = std::function<void()>;

  PlayingAudio(std::string name, platform::AudioSource* audioSource, Action callBack, float uniqueVolume);

  const std::string& Name() const { return name; }
  bool IsPlaying() const;
  // Runs the callback, then destroys the source.
  void PlayCallBack();
  void Stop();
  // Stops the source and destroys it without running the callback.
  void StopAndDestroy();
  // Source volume = uniqueVolume x v.
  void ChangeVolume(float v);
  void ChangeMute(bool mute);

  std::string name;
  platform::Ref<platform::AudioSource> audioSource;
  Action callBack;
  float uniqueVolume = 1;
};

}  // namespace qv
