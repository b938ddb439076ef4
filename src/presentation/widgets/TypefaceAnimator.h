#pragma once
// A text effect on the text of its object: each time it is enabled (a pooled damage number shown again),
// the text's scale runs from `fromScale` to 1 and its alpha from 1 to `toAlpha` over `duration` seconds
// of scaled time; then the effect is done and the text stays as it ended. The damage numbers read
// `duration` to know how long a number lives. This is the least the game's callers need of a text
// effect: no other effect kinds, no per-character motion.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"

namespace qv {

class TypefaceAnimator : public platform::Component {
 public:
  // Seconds the effect lasts (set by the screen).
  float duration = 1;
  float fromScale = 1.5f;
  float toAlpha = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Starts the effect again from its beginning.
  void Play();
  bool IsPlaying() const { return routine_.IsRunning(); }

 private:
  void Apply(float t);

  platform::Ref<platform::Text> text_;
  float baseAlpha_ = 1;
  platform::RoutineHandle routine_;
};

}  // namespace qv
