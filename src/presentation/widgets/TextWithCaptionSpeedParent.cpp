/*
 * Turns elapsed real time into a number of revealed characters. BeginChangingCaption stores the
 * caption, its length and its start time; the overloads all end in the form that takes a text and
 * a callback. Update works out the count each frame, hands it to the subclass's UpdateText when it
 * has changed, and calls ImmidiateEnd at full length, which raises the event and runs the waiting
 * callbacks.
 */
#include "presentation/widgets/TextWithCaptionSpeedParent.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/ActionExtensions.h"
#include "platform/render/RenderText.h"
#include "platform/scene/Time.h"

namespace qv {

void TextWithCaptionSpeedParent::BeginChangingCaption(const std::string& text, Action callback) {
  currentText = text;
  isChangingCaption = true;
  // Callbacks queue up: if a new caption interrupts this one, its callback still runs when a later
  // caption ends. An empty one is replaced because calling an empty std::function throws.
  pendingCallbacks_.push_back(callback ? std::move(callback) : ActionExtensions::EmptyAction);
  textLength = static_cast<int>(platform::CodePointCount(text));
  // 20 characters at 0.05 seconds each take 1 second.
  timeUntilDisplay = intervalForCharacterDisplay * static_cast<float>(textLength);
  timeElapsed = platform::Time::realtimeSinceStartup();
  // No count equals -1, so the first Update draws even at a count of 0 and clears the old text.
  lastUpdateCharacter = -1;
}

void TextWithCaptionSpeedParent::BeginChangingCaption(const std::string& text, float interval, Action callback) {
  intervalForCharacterDisplay = interval;
  BeginChangingCaption(text, std::move(callback));
}
void TextWithCaptionSpeedParent::BeginChangingCaption(const std::string& text, float interval) {
  BeginChangingCaption(text, interval, ActionExtensions::EmptyAction);
}
void TextWithCaptionSpeedParent::BeginChangingCaption(const std::string& text) {
  BeginChangingCaption(text, ActionExtensions::EmptyAction);
}
void TextWithCaptionSpeedParent::BeginChangingCaption(float interval, Action callback) {
  BeginChangingCaption(std::string(this->text()), interval, std::move(callback));
}
void TextWithCaptionSpeedParent::BeginChangingCaption(float interval) {
  BeginChangingCaption(interval, ActionExtensions::EmptyAction);
}
void TextWithCaptionSpeedParent::BeginChangingCaption(Action callback) {
  BeginChangingCaption(std::string(this->text()), std::move(callback));
}
void TextWithCaptionSpeedParent::BeginChangingCaption() { BeginChangingCaption(ActionExtensions::EmptyAction); }

void TextWithCaptionSpeedParent::Update() {
  if (!isChangingCaption) return;
  // An empty caption or an interval of 0 takes no time: it shows whole at once.
  float progress = 1;
  if (timeUntilDisplay > 0) {
    progress = (platform::Time::realtimeSinceStartup() - timeElapsed) / timeUntilDisplay;
    // clamp would let NaN through, and casting NaN to int is undefined, so it counts as finished.
    progress = std::isnan(progress) ? 1.0f : std::clamp(progress, 0.0f, 1.0f);
  }
  // The cast rounds down: of 10 characters, progress 0.37 shows 3, and the tenth waits for
  // progress 1.
  int count = static_cast<int>(progress * static_cast<float>(textLength));
  count = std::clamp(count, 0, textLength);
  if (count == lastUpdateCharacter) return;
  UpdateText(currentText, count);
  lastUpdateCharacter = count;
  // An empty caption ends here too, since its count of 0 equals its length.
  if (count == textLength) ImmidiateEnd();
}

void TextWithCaptionSpeedParent::ImmidiateEnd() {
  // Cleared before the listeners run, so that a caption begun by one of them keeps its flag set.
  isChangingCaption = false;
  onEndChangingCaption.Invoke();
  // Callbacks registered by a listener above wait for the next caption's end.
  std::vector<Action> callbacks;
  // The swap leaves the member empty, so a callback that begins another caption does not grow the
  // list being looped over.
  callbacks.swap(pendingCallbacks_);
  for (auto& callback : callbacks) callback();
  SetText(currentText);
}

}  // namespace qv
