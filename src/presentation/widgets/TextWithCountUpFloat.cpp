/*
 * Keeps the current number in value and moves it to a target. ChangeValue does so in one step,
 * while CountUpAnimation lerps from value and writes each step back, so a count begun mid-way goes
 * on from there. Both stop the running routine first; otherwise an old count would overwrite the
 * new number.
 */
#include "presentation/widgets/TextWithCountUpFloat.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "presentation/widgets/CountUpLerp.h"

namespace qv {

void TextWithCountUpFloat::ChangeValue(const std::string& format, float newValue) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  value = newValue;
  SetText(platform::Format(format, value));
}

void TextWithCountUpFloat::CountUpAnimation(const std::string& format, float toValue, float duration) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  routine = _CountUpAnimation(format, value, toValue, duration);
}

platform::RoutineHandle TextWithCountUpFloat::_CountUpAnimation(const std::string& format, float oldValue,
                                                                float toValue, float duration) {
  if (!gameObject().activeInHierarchy()) {
    SetText(platform::Format(format, toValue));
    return {};
  }
  // oldValue is a fixed copy; lerping from value itself would move the start at every step. From
  // 10 to 20, t = 0.5 gives 15.
  return SceneTimerExtensions::CallLerpSmooth(this, duration, [this, format, oldValue, toValue](float t) {
    value = CountUpLerp::Lerp(oldValue, toValue, t);
    SetText(platform::Format(format, value));
  });
}

}  // namespace qv
