#pragma once
// The screen fade: one coloured rectangle over the whole screen, above everything, faded in (to clear) or out
// (to opaque) over an interval. It lives in the launch scene for the whole run and draws in the frame's one
// overlay pass, where its time also advances (scaled time: a paused game holds a running fade).

#include <functional>
#include <memory>

#include "core/extensions/SceneSingleton.h"
#include "platform/math/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Ui.h"

namespace qv {

class FadeManager : public SceneSingleton<FadeManager> {
 public:
  using Action = std::function<void()>;

  // The fade of the game's own screen changes.
  static constexpr float DefaultInterval = 0.5f;

  // Start opaque and fade in by itself after creation (a setting of the scene object).
  bool isAutoFadeIn = true;
  // The overlay's tint; its alpha follows the fade level while a fade runs.
  platform::Color fadeColor{0, 0, 0, 1};
  // Raised when a fade-in or fade-out completes.
  platform::UiEvent<> onFadeInEnd;
  platform::UiEvent<> onFadeOutEnd;

  bool IsFading() const { return isFading_; }
  float fadeAlpha() const { return fadeAlpha_; }

  // Starting a fade replaces a running one, whose callback then never runs.
  void FadeIn(float interval);
  void FadeIn(float interval, Action callback);
  void FadeOut(float interval, Action callback);
  // The colour stays for every later fade and Show.
  void FadeOut(float interval, Action callback, platform::Color color);
  // Only the level changes: the overlay is drawn in the colour with its own alpha.
  void Show() { fadeAlpha_ = 1; }
  void Hide() { fadeAlpha_ = 0; }

  // The overlay pass: advances a running fade by the frame's scaled time, then draws.
  void OnGUI();

  void Awake() override;

 private:
  std::shared_ptr<platform::Texture> texture_;
  float fadeAlpha_ = 0;
  bool isFading_ = false;
  float timer_ = 0;
  std::function<void(float)> fadeFunc_;
  int pass_ = 0;
};

}  // namespace qv
