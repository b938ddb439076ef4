#pragma once
// A text that counts a fraction from the value it shows to a new one (smoothed frame time). On an
// inactive object the target shows at once and the stored value stays.

#include <string>

#include "platform/scene/Routine.h"
#include "platform/ui/UiText.h"

namespace qv {

class TextWithCountUpFloat : public platform::Text {
 public:
  void ChangeValue(const std::string& format, float value);
  void CountUpAnimation(const std::string& format, float toValue, float duration);
  platform::RoutineHandle _CountUpAnimation(const std::string& format, float oldValue, float toValue, float duration);

  float Value() const { return value; }

 private:
  float value = 0;
  platform::RoutineHandle routine;
};

}  // namespace qv
