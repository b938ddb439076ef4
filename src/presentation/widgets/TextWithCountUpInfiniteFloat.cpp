/*
 * Moves a stored huge number to a target, either at once through ChangeValue or by a lerp through
 * CountUpAnimation. Both stop the running count before they touch value, and both pass the number
 * through DisplayText, so a jump and a count look alike. Each lerp step writes value, which makes
 * it the start of the next count.
 */
#include "presentation/widgets/TextWithCountUpInfiniteFloat.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"

namespace qv {

// decimalCount and minUnitIndex matter just for the whole-number text with unit suffixes; the
// other three forms ignore them.
std::string TextWithCountUpInfiniteFloat::DisplayText(const InfiniteFloat& v) const {
  if (isFloat) return isChineseNumerals ? v.ToChineseNumerals() : v.ToString();
  return isChineseNumerals ? v.ToChineseNumeralsInt() : v.ToStringInt(decimalCount, minUnitIndex);
}

void TextWithCountUpInfiniteFloat::ChangeValue(const std::string& format, InfiniteFloat newValue) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  value = newValue;
  // Format receives finished text, so the two flags decide the number's style and the format
  // string only places it.
  SetText(platform::Format(format, DisplayText(value)));
}

void TextWithCountUpInfiniteFloat::CountUpAnimation(const std::string& format, InfiniteFloat toValue, float duration) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  routine = _CountUpAnimation(format, value, toValue, duration);
}

platform::RoutineHandle TextWithCountUpInfiniteFloat::_CountUpAnimation(const std::string& format,
                                                                        InfiniteFloat oldValue, InfiniteFloat toValue,
                                                                        float duration) {
  if (!gameObject().activeInHierarchy()) {
    SetText(platform::Format(format, DisplayText(toValue)));
    return {};
  }
  return SceneTimerExtensions::CallLerpSmooth(this, duration, [this, format, oldValue, toValue](float t) {
    // During a count Value() returns this in-between number, not the target.
    value = InfiniteFloat::Lerp(oldValue, toValue, t);
    SetText(platform::Format(format, DisplayText(value)));
  });
}

}  // namespace qv
