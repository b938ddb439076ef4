/*
 * Writes the button texts of the auto-tap and double-point nodes. Awake looks up the words once
 * and the later calls reuse them, so it has to run before the first state change.
 */
#include "battle/specialitem/SpecialItemNode.h"

#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/widgets/UiKit.h"

namespace qv {

void SpecialItemAutoTapNode::Awake() {
  usingStringFormat = UiKit::UiWord(UsingStringFormatId);
  unUsingString = UiKit::UiWord(UnUsingStringId);
  if (buttonText) buttonText->SetText(unUsingString);  // idle until a timer writes the time
}

void SpecialItemAutoTapNode::UpdateTimer(float remainingTime) {
  // A hidden text is skipped, which spares formatting the time for a layout that is not shown.
  if (!buttonText || !buttonText->gameObject().activeInHierarchy()) return;
  // Without a language manager the time is cut to whole units: 59.9 shows as 59.
  const std::string time = LanguageManager::ExistsInstance()
                               ? LanguageManager::Instance()->ToLocalizedTimerString(remainingTime, true)
                               : std::to_string(static_cast<int>(remainingTime));
  buttonText->SetText(platform::Format(usingStringFormat, time));
}

void SpecialItemAutoTapNode::SetUsing(bool isUsing) {
  if (!isUsing && buttonText) buttonText->SetText(unUsingString);
}

void SpecialItemDoublePointNode::Awake() {
  usingString = UiKit::UiWord(UsingTextId);
  unUsingString = UiKit::UiWord(UnUsingTextId);
  if (buttonText) buttonText->SetText(unUsingString);
}

void SpecialItemDoublePointNode::SetUsing(bool isUsing) {
  if (buttonText) buttonText->SetText(isUsing ? usingString : unUsingString);
}

}  // namespace qv
