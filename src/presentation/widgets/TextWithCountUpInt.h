#pragma once
// A text that counts a whole number from the value it shows to a new one (smoothed frame time); each
// step truncates toward zero. On an inactive object the target shows at once and the stored value stays.

#include <string>

#include "platform/scene/Routine.h"
#include "platform/ui/UiText.h"

namespace qv {

class TextWithCountUpInt : public platform::Text {
 public:
  void ChangeValue(const std::string& format, int value);
  void CountUpAnimation(const std::string& format, int toValue, float duration);
  platform::RoutineHandle _CountUpAnimation(const std::string& format, int oldValue, int toValue, float duration);

  int Value() const { return value; }

 private:
  int value = 0;
  platform::RoutineHandle routine;
};

}  // namespace qv
