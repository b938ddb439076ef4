#pragma once
// The count-up text for huge numbers in the current language's number style: as
// TextWithCountUpInfiniteFloat, but its whole-number text with Chinese numerals is the language's own
// (myriad units in Japanese and traditional Chinese, unit suffixes in English), and without them always
// one decimal from the thousands up. The points display, enemies' hit points and the fortune dialog use it.

#include <string>

#include "core/numbers/InfiniteFloat.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiText.h"

namespace qv {

class TextWithCountUpInfiniteFloatLocalize : public platform::Text {
 public:
  // Set by the screen.
  bool isFloat = true;
  bool isChineseNumerals = false;

  void ChangeValue(const std::string& format, InfiniteFloat value);
  void CountUpAnimation(const std::string& format, InfiniteFloat toValue, float duration);
  platform::RoutineHandle _CountUpAnimation(const std::string& format, InfiniteFloat oldValue, InfiniteFloat toValue,
                                            float duration);

  InfiniteFloat Value() const { return value; }
  std::string DisplayText(const InfiniteFloat& v) const;

 private:
  InfiniteFloat value = InfiniteFloat::Zero();
  platform::RoutineHandle routine;
  // The running count's format and ends.
  std::string countFormat_;
  InfiniteFloat countFrom_ = InfiniteFloat::Zero(), countTo_ = InfiniteFloat::Zero();
};

}  // namespace qv
