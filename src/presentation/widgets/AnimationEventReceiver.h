#pragma once
// The target of animation keyframe events on an animator's object: the clips call its operations by name
// ("OnEvent1", "OnPlaySE", "DestroyObject", ...), so the names and their argument kinds are a contract
// with the animation data. Effect and voice names become the paths "Sounds/SE/{0}" and
// "Sounds/VOICE/{0}". The random effects of OnPlayRandomSE play on the voice channel.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Ui.h"

namespace qv {

class AnimationEventReceiver : public platform::Component {
 public:
  struct FilenameArray {
    std::vector<std::string> stringArray;
    // One of the names, each equally likely (from the shared random source).
    const std::string& GetRandom() const;
  };

  // Set by the screen: one list of names per index.
  std::vector<FilenameArray> randomPlaySEFilenames;
  std::vector<FilenameArray> randomPlayVoiceFilenames;
  platform::UiEvent<> onEvent1, onEvent2, onEvent3;

  // Subscribes to the animation events of the animator on the same object.
  void Awake() override;

  // A listener's index-out-of-range error comes out as a general error naming this object's path.
  void OnEvent1();
  void OnEvent2();
  void OnEvent3();
  void OnPlaySE(const std::string& filename);
  // The event's string (file name) and int (maxCount) parameters.
  void OnPlaySEMaxCount(const platform::AnimationEvent& animationEvent);
  // The event's string (file name) and float (volume) parameters.
  void OnPlaySEVolume(const platform::AnimationEvent& animationEvent);
  // An index outside the list plays nothing.
  void OnPlayRandomSE(int index);
  void OnPlayVoice(const std::string& filename);
  void OnPlayVoiceMaxCount(const platform::AnimationEvent& animationEvent);
  void OnPlayVoiceVolume(const platform::AnimationEvent& animationEvent);
  void OnPlayRandomVoice(int index);
  void DestroyObject();
  void DisableObject();

  // The names of this object and its parents, root first, joined by "/".
  std::string ObjectPath() const;
};

}  // namespace qv
