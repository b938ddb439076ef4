/*
 * Counts a huge number towards a target and writes each step in the style the flags and the
 * current language ask for. CountUpAnimation passes the stored value to _CountUpAnimation, whose
 * lerp updates value and the text. The format and both ends of the count live in members instead
 * of in the lambda, so one count can run at a time and a new one has to stop the old one first.
 */
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {

// LanguageManager is asked in one case out of four: the whole-number text with Chinese numerals.
std::string TextWithCountUpInfiniteFloatLocalize::DisplayText(const InfiniteFloat& v) const {
  if (isFloat) return isChineseNumerals ? v.ToChineseNumerals() : v.ToString();
  if (!isChineseNumerals) return v.ToStringInt(1, 3);
  // Without a language manager the texts stay in the English form.
  auto* language = LanguageManager::Instance();
  return language ? language->ToLocalizeInt(v) : v.ToStringInt(1, 3);
}

void TextWithCountUpInfiniteFloatLocalize::ChangeValue(const std::string& format, InfiniteFloat newValue) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  value = newValue;
  SetText(platform::Format(format, DisplayText(value)));
}

void TextWithCountUpInfiniteFloatLocalize::CountUpAnimation(const std::string& format, InfiniteFloat toValue,
                                                            float duration) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  routine = _CountUpAnimation(format, value, toValue, duration);
}

platform::RoutineHandle TextWithCountUpInfiniteFloatLocalize::_CountUpAnimation(const std::string& format,
                                                                                InfiniteFloat oldValue,
                                                                                InfiniteFloat toValue, float duration) {
  if (!gameObject().activeInHierarchy()) {
    SetText(platform::Format(format, DisplayText(toValue)));
    return {};
  }
  // One count at a time, its values kept here: a count restarted on every hit makes nothing new but its wait.
  SceneTimerExtensions::SafeStopRoutine(routine);
  countFormat_ = format;
  // A copy of the starting number, since value changes at every step.
  countFrom_ = oldValue;
  countTo_ = toValue;
  // The lambda reads the members at each step, so they are set before it starts and must stay
  // unchanged until it ends.
  return SceneTimerExtensions::CallLerpSmooth(this, duration, [this](float t) {
    value = InfiniteFloat::Lerp(countFrom_, countTo_, t);
    SetText(platform::Format(countFormat_, DisplayText(value)));
  });
}

}  // namespace qv
