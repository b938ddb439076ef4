/*
 * Keeps a whole number in value and counts it to a target with a timed lerp. ChangeValue sets it
 * directly; CountUpAnimation starts from value, which each step updates. Both stop the old routine
 * first, so that just one of them writes value and the text.
 */
#include "presentation/widgets/TextWithCountUpInt.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "presentation/widgets/CountUpLerp.h"

namespace qv {

void TextWithCountUpInt::ChangeValue(const std::string& format, int newValue) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  value = newValue;
  SetText(platform::Format(format, value));
}

void TextWithCountUpInt::CountUpAnimation(const std::string& format, int toValue, float duration) {
  SceneTimerExtensions::SafeStopRoutine(routine);
  routine = _CountUpAnimation(format, value, toValue, duration);
}

platform::RoutineHandle TextWithCountUpInt::_CountUpAnimation(const std::string& format, int oldValue, int toValue,
                                                              float duration) {
  if (!gameObject().activeInHierarchy()) {
    SetText(platform::Format(format, toValue));
    return {};
  }
  return SceneTimerExtensions::CallLerpSmooth(this, duration, [this, format, oldValue, toValue](float t) {
    // Truncation holds a rising count below its target until the end: from 0 to 10, t = 0.99 gives
    // 9, and 10 needs t = 1.
    value = CountUpLerp::LerpInt(oldValue, toValue, t);
    SetText(platform::Format(format, value));
  });
}

}  // namespace qv
