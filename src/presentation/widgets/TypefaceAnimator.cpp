/*
 * Runs a scale and alpha effect whenever the object is enabled. Awake finds the text and its
 * resting alpha, OnEnable calls Play, and Play lets a timed lerp drive Apply; OnDisable stops it.
 */
#include "presentation/widgets/TypefaceAnimator.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

void TypefaceAnimator::Awake() {
  text_ = GetComponent<platform::Text>();
  if (!text_) text_ = gameObject().GetComponentInChildren<platform::Text>(true);
  // Read once, before a run has changed it; read again in Play, it would be the alpha the last run
  // left behind.
  if (text_) baseAlpha_ = text_->color().a;
}

void TypefaceAnimator::OnEnable() { Play(); }

void TypefaceAnimator::OnDisable() { SceneTimerExtensions::SafeStopRoutine(routine_); }

void TypefaceAnimator::Play() {
  SceneTimerExtensions::SafeStopRoutine(routine_);
  if (!gameObject().activeInHierarchy()) return;
  routine_ = SceneTimerExtensions::CallLerp(this, duration, [this](float t) { Apply(t); });
}

void TypefaceAnimator::Apply(float t) {
  // With fromScale 1.5, t = 0.5 gives a scale of 1.25.
  float scale = platform::Mathf::Lerp(fromScale, 1, t);
  transform().SetLocalScale({scale, scale, 1});
  if (text_) {
    // The colour is read afresh at each step and only its alpha replaced, so a colour set during
    // the effect survives.
    auto color = text_->color();
    color.a = platform::Mathf::Lerp(baseAlpha_, toAlpha, t);
    text_->SetColor(color);
  }
}

}  // namespace qv
