/*
 * Counts between two given numbers with a timed lerp, in an int and a float version of the same
 * path. CountUpAnimation writes the final text directly on an inactive object; otherwise it stops
 * the running count and keeps the handle of the one that _CountUpAnimation starts.
 * _CountUpAnimation itself neither checks nor stops anything, so a direct caller has to keep
 * counts from overlapping.
 */
#include "presentation/widgets/TextWithCountUp.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "presentation/widgets/CountUpLerp.h"

namespace qv {

void TextWithCountUp::CountUpAnimation(const std::string& format, int oldCount, int count, float duration) {
  if (!gameObject().activeInHierarchy()) {
    SetText(platform::Format(format, count));
    return;
  }
  // Without this stop, two counts would write the same text in turn.
  SceneTimerExtensions::SafeStopRoutine(routine);
  routine = _CountUpAnimation(format, oldCount, count, duration);
}

void TextWithCountUp::CountUpAnimation(const std::string& format, float oldCount, float count, float duration) {
  if (!gameObject().activeInHierarchy()) {
    SetText(platform::Format(format, count));
    return;
  }
  SceneTimerExtensions::SafeStopRoutine(routine);
  routine = _CountUpAnimation(format, oldCount, count, duration);
}

platform::RoutineHandle TextWithCountUp::_CountUpAnimation(const std::string& format, int oldCount, int count,
                                                           float duration) {
  // The lambdas run on later frames, when the caller's string may be gone, so they hold their own
  // copy of format.
  return SceneTimerExtensions::CallLerpSmooth(
      this, duration,
      [this, format, oldCount, count](float t) {
        SetText(platform::Format(format, CountUpLerp::LerpInt(oldCount, count, t)));
      },
      [this, format, count] { SetText(platform::Format(format, count)); });
}

platform::RoutineHandle TextWithCountUp::_CountUpAnimation(const std::string& format, float oldCount, float count,
                                                           float duration) {
  // As in the int version, the closing lambda formats count itself, so the final text does not
  // depend on how the last lerp step rounds.
  return SceneTimerExtensions::CallLerpSmooth(
      this, duration,
      [this, format, oldCount, count](float t) {
        SetText(platform::Format(format, CountUpLerp::Lerp(oldCount, count, t)));
      },
      [this, format, count] { SetText(platform::Format(format, count)); });
}

}  // namespace qv
