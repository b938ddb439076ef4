#pragma once
// The ending: the closing pictures and the credits roll under the story's music. Taps are ignored until the roll
// reports its end (the animation event "OnEndEnding"); then a tap fades out and returns to the title, which learns
// that the player comes from the ending.

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

class EndingManager : public platform::Component {
 public:
  static constexpr float FadeSeconds = 0.5f;

  platform::Ref<platform::Animator> animator;     // the ending's timeline
  platform::Ref<platform::GameObject> tapPrompt;  // shown once the roll has ended
  bool isEnding = true;                           // the roll is still running
  bool isTransitioning = false;

  void Awake() override;

  void OnEndEnding();
  void OnTapWindow();
  void TransitionToMain();
};

}  // namespace qv
