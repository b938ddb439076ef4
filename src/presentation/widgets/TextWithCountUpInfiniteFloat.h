#pragma once
// A text that counts a huge number from the value it shows to a new one over a short time (smoothed
// frame time) instead of jumping. A new target given mid-way continues from the number on screen. On an
// inactive object the target shows at once and the stored value stays as it was.

#include <string>

#include "core/numbers/InfiniteFloat.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiText.h"

namespace qv {

class TextWithCountUpInfiniteFloat : public platform::Text {
 public:
  // Set by the screen. isFloat: the general text (decimals also below the first unit), else the
  // whole-number text; isChineseNumerals: East Asian myriad units instead of unit suffixes.
  bool isFloat = true;
  bool isChineseNumerals = false;
  // The whole-number text's decimals and the smallest index from which it uses a unit suffix.
  unsigned decimalCount = 1;
  int minUnitIndex = 3;

  // Stops a running count, stores the value and shows it; `format` holds "{0}" where the number goes.
  void ChangeValue(const std::string& format, InfiniteFloat value);
  void CountUpAnimation(const std::string& format, InfiniteFloat toValue, float duration);
  platform::RoutineHandle _CountUpAnimation(const std::string& format, InfiniteFloat oldValue, InfiniteFloat toValue,
                                            float duration);

  InfiniteFloat Value() const { return value; }
  // The number's text by the two flags.
  std::string DisplayText(const InfiniteFloat& v) const;

 private:
  InfiniteFloat value = InfiniteFloat::Zero();
  platform::RoutineHandle routine;
};

}  // namespace qv
