/*
 * Keeps one fade level and draws it as a tinted full-screen rectangle. FadeIn and FadeOut store a
 * progress function and reset the timer; OnGUI advances the timer, runs that function and draws
 * while the level is above 0.
 */
#include "presentation/scenes/FadeManager.h"

#include <algorithm>
#include <vector>

#include "core/extensions/ActionExtensions.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/render/Render.h"
#include "platform/render/Screen.h"
#include "platform/scene/Time.h"

namespace qv {

namespace {
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
// A zero or negative interval counts as finished, which avoids dividing by zero; the fade then
// completes in the next pass.
float Fraction(float t, float interval) { return interval > 0 ? t / interval : 1.0f; }
}  // namespace

void FadeManager::Awake() {
  // OnGUI may call this before any fade is started, as during the two-frame wait below, and
  // calling an empty std::function would throw.
  fadeFunc_ = ActionExtensions::EmptyActionFloat;
  if (CheckInstance()) return;
  if (isAutoFadeIn) {
    fadeAlpha_ = 1;
    isFading_ = true;
    SceneTimerExtensions::CallWaitForFrame(this, 2, [this] { FadeIn(DefaultInterval); });
  }
  // White texels let the tint alone set the colour.
  texture_ = platform::Texture::FromRgba(2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 255), "FadeTexture");
  pass_ = platform::Gui::AddPass(this, [this] { OnGUI(); });
}

void FadeManager::FadeIn(float interval) { FadeIn(interval, ActionExtensions::EmptyAction); }

void FadeManager::FadeIn(float interval, Action callback) {
  timer_ = 0;
  isFading_ = true;
  // Starts from opaque whatever the current level: with interval 0.5, t = 0.25 gives 0.5.
  fadeFunc_ = [this, interval, callback = std::move(callback)](float t) {
    fadeAlpha_ = Lerp(1, 0, Fraction(t, interval));
    if (t >= interval) {
      // Cleared before the event and the callback, so a fade started by either of them stays
      // running.
      isFading_ = false;
      onFadeInEnd.Invoke();
      callback();
    }
  };
}

void FadeManager::FadeOut(float interval, Action callback) { FadeOut(interval, std::move(callback), fadeColor); }

void FadeManager::FadeOut(float interval, Action callback, platform::Color color) {
  timer_ = 0;
  isFading_ = true;
  fadeColor = color;
  fadeFunc_ = [this, interval, callback = std::move(callback)](float t) {
    fadeAlpha_ = Lerp(0, 1, Fraction(t, interval));
    if (t >= interval) {
      isFading_ = false;
      onFadeOutEnd.Invoke();
      callback();
    }
  };
}

void FadeManager::OnGUI() {
  if (isFading_) {
    timer_ += platform::Time::deltaTime();
    // The progress function may start another fade (a callback that fades again): keep it alive while it runs.
    auto progress = fadeFunc_;
    progress(timer_);
    fadeColor.a = fadeAlpha_;
  }
  if (fadeAlpha_ > 0) {
    platform::Rect screen{0, 0, static_cast<float>(platform::Screen::Width()),
                          static_cast<float>(platform::Screen::Height())};
    platform::Gui::DrawTexture(screen, *texture_, fadeColor);
  }
}

}  // namespace qv
