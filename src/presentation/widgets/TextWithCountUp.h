#pragma once
// A text told both ends of a count (nothing is stored): counts from `oldCount` to `count` over
// `duration` (smoothed frame time) and always ends on exactly `count`. On an inactive object `count`
// shows at once and a running count is left alone.

#include <string>

#include "platform/scene/Routine.h"
#include "platform/ui/UiText.h"

namespace qv {

class TextWithCountUp : public platform::Text {
 public:
  void CountUpAnimation(const std::string& format, int oldCount, int count, float duration);
  void CountUpAnimation(const std::string& format, float oldCount, float count, float duration);
  platform::RoutineHandle _CountUpAnimation(const std::string& format, int oldCount, int count, float duration);
  platform::RoutineHandle _CountUpAnimation(const std::string& format, float oldCount, float count, float duration);

 private:
  platform::RoutineHandle routine;
};

}  // namespace qv
