#pragma once
// The opening story: a few illustrated pictures with captions under their own music. A tap on the story shows the
// skip button; skipping, or the story's end (its animation's "OnTransitionToMain" event), fades the sounds and the
// screen out and leads to the title.

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

class StoryManager : public platform::Component {
 public:
  static constexpr float FadeSeconds = 0.5f;

  platform::Ref<platform::GameObject> skipButton;  // hidden until the story window is tapped
  platform::Ref<platform::Animator> animator;      // the story's timeline
  bool isTransitioning = false;

  void Awake() override;

  void OnTapWindow();
  void OnSkip();
  void OnTransitionToMain();
};

}  // namespace qv
