/*
 * Turns an effect's value into its short text. The category overloads look up the status type and
 * hand over to the status-type overloads, which format by kind and use LocalizeInt and
 * LocalizedDuration for localised numbers and durations. Huge values of type Time are narrowed to
 * float and finish in the float overload.
 */
#include "presentation/localization/StatusText.h"

#include <cmath>

#include "core/numbers/FloatExtentions.h"
#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"

namespace qv::GameLogic {

// Without a language manager (a screen built outside the game's scenes) the numbers read as in English and the
// durations as a stopwatch, which needs no words.
std::string LocalizeInt(const InfiniteFloat& value) {
  if (LanguageManager* language = LanguageManager::Instance()) return language->ToLocalizeInt(value);
  return value.ToStringInt(1, 3);
}

std::string LocalizedDuration(float seconds, bool useSeconds) {
  if (LanguageManager* language = LanguageManager::Instance())
    return language->ToLocalizedTimeString(seconds, useSeconds, true, true, true, false);
  return FloatExtentions::ToTimeString(seconds);
}

std::string ToStatusString(const InfiniteFloat& value, PowerUpCategory category, bool isShowPlus) {
  return ToStatusString(value, ToStatusType(category), isShowPlus, false);
}

std::string ToStatusString(const InfiniteFloat& value, StatusType statusType, bool isShowPlus, bool isNonSub) {
  switch (statusType) {
    case StatusType::Time:
      // isShowPlus has no effect here, because the float overload signs every duration.
      return ToStatusString(value.ToFloat(), StatusType::Time);
    case StatusType::Int: {
      std::string t = LocalizeInt(value);
      return isShowPlus && value >= 0.0f ? platform::Format("+{0}", t) : t;
    }
    case StatusType::Release:
      return "";
    case StatusType::Percent: {
      InfiniteFloat v = value;
      // A multiplier above one shows just its gain: 1.25 becomes 0.25 and reads 25%, or 125% with
      // isNonSub. Exactly 1 is not reduced and reads 100%.
      if (v > 1.0f && !isNonSub) v = v - 1.0f;
      v = v * 100.0f;
      std::string t = LocalizeInt(v);
      return isShowPlus && v >= 0.0f ? platform::Format("+{0}%", t) : platform::Format("{0}%", t);
    }
  }
  return "";
}

std::string ToStatusString(float value, PowerUpCategory category) {
  return ToStatusString(value, ToStatusType(category));
}

std::string ToStatusString(float value, StatusType statusType) {
  switch (statusType) {
    case StatusType::Time: {
      // The duration is formatted without its sign, which the pattern below adds: -90 gives a
      // minus and the text of 90 seconds.
      std::string t = LocalizedDuration(std::fabs(value));
      return platform::Format(value >= 0 ? "+{0}" : "-{0}", t);
    }
    case StatusType::Int:
      return value >= 0 ? platform::Format("+{0}", value) : platform::ToText(value);
    case StatusType::Percent: {
      float a = value > 1 ? value - 1 : value;
      float v = a * 100;
      // A negative number brings its own minus, so just the plus is written here: 1.5 gives +50%,
      // -0.25 gives -25%.
      return platform::Format(v >= 0 ? "+{0:F0}%" : "{0:F0}%", v);
    }
    case StatusType::Release:
      return "";
  }
  return "";
}

}  // namespace qv::GameLogic
