#include "battle/specialitem/SpecialItemNode.h"

#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

namespace {
std::string WordUI(int id) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : std::string();
}
}  // namespace

void SpecialItemAutoTapNode::Awake() {
  usingStringFormat = WordUI(UsingStringFormatId);
  unUsingString = WordUI(UnUsingStringId);
  if (buttonText) buttonText->SetText(unUsingString);  // idle until a timer writes the time
}

void SpecialItemAutoTapNode::UpdateTimer(float remainingTime) {
  if (!buttonText || !buttonText->gameObject().activeInHierarchy()) return;
  const std::string time = LanguageManager::ExistsInstance()
                               ? LanguageManager::Instance()->ToLocalizedTimerString(remainingTime, true)
                               : std::to_string(static_cast<int>(remainingTime));
  buttonText->SetText(platform::Format(usingStringFormat, time));
}

void SpecialItemAutoTapNode::SetUsing(bool isUsing) {
  if (!isUsing && buttonText) buttonText->SetText(unUsingString);
}

void SpecialItemDoublePointNode::Awake() {
  usingString = WordUI(UsingTextId);
  unUsingString = WordUI(UnUsingTextId);
  if (buttonText) buttonText->SetText(unUsingString);
}

void SpecialItemDoublePointNode::SetUsing(bool isUsing) {
  if (buttonText) buttonText->SetText(isUsing ? usingString : unUsingString);
}

}  // namespace qv
