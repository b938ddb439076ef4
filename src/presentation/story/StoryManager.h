#pragma once
// The opening story: a few illustrated pictures with captions under their own music. A tap on the story shows the
// skip button; skipping, or the story's end (its animation's "OnTransitionToMain" event), fades the sounds and the
// screen out and leads to the title. The back key takes the same road as the window and the skip button: the
// first press shows the skip button, a press while it shows skips; it never asks to quit over the running story.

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
  void Start() override;
  void OnDestroy() override;

  void OnTapWindow();
  void OnSkip();
  void OnTransitionToMain();
  // The back key while the story runs.
  void OnBackKey();

 private:
  void SetBackAction();
};

}  // namespace qv
