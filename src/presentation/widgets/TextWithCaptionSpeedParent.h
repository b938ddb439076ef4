#pragma once
// A typewriter text: reveals a caption character by character at a fixed interval per character,
// measured in real time (so it keeps its speed while the game is paused), and raises an end event when
// the whole caption shows. Characters are Unicode code points, so a Japanese caption reveals one
// character at a time and never cuts a character's bytes in two.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/UiText.h"

namespace qv {

class TextWithCaptionSpeedParent : public platform::Text {
 public:
  using Action = std::function<void()>;

  // Raised when a caption shows whole; the screens add listeners.
  platform::UiEvent<> onEndChangingCaption;
  // Seconds per character.
  float intervalForCharacterDisplay = 0.05f;

  // Starts revealing `text` from its first character; `callback` runs once, when a caption ends. The
  // text on screen changes from the next frame's step. Forms with an interval keep it for later captions;
  // forms without a text reveal the text shown now.
  void BeginChangingCaption(const std::string& text, Action callback);
  void BeginChangingCaption(const std::string& text, float interval, Action callback);
  void BeginChangingCaption(const std::string& text, float interval);
  void BeginChangingCaption(const std::string& text);
  void BeginChangingCaption(float interval, Action callback);
  void BeginChangingCaption(float interval);
  void BeginChangingCaption(Action callback);
  void BeginChangingCaption();

  // Shows the whole caption at once and raises the end event.
  void ImmidiateEnd();

  bool IsChangingCaption() const { return isChangingCaption; }
  float TimeUnitlDisplay() const { return timeUntilDisplay; }

  void Update() override;

 protected:
  // Shows the first `displayCharacterCount` characters of `currentText` (the subclass decides how).
  virtual void UpdateText(const std::string& currentText, int displayCharacterCount) = 0;

  bool isChangingCaption = false;
  float timeUntilDisplay = 0;
  std::string currentText;
  // The real time since start-up at which the caption began.
  float timeElapsed = 1;
  int lastUpdateCharacter = -1;
  int textLength = 0;

 private:
  std::vector<Action> pendingCallbacks_;
};

}  // namespace qv
