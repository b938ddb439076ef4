#pragma once
// Scene content shown only during a calendar window: each window has a begin and an end date and two lists of
// scene objects, those active inside the window and those active outside it. The activator applies its windows
// once, when its scene object is created, against the local clock.
//
// A date text is "year-month-day", "month-day" (this year) or "day" (this month), each part an integer; it means
// that date at 00:00 local time, so an end date counts only up to its first moment.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace qv {

struct LimitedTimeData {
  using Date = std::chrono::local_days;
  using DateTime = std::chrono::local_seconds;

  static constexpr const char* InvalidDateMessage = "BeginDate か EndDate の入力値が間違っているので修正して下さい";

  std::string beginDate;
  std::string endDate;
  std::vector<platform::Ref<platform::GameObject>> enableArray;   // active inside the window
  std::vector<platform::Ref<platform::GameObject>> disableArray;  // active outside it

  // The date of a date text, the missing parts taken from `today`; none for a text that is empty, has a part
  // that is not an integer, has no part or four and more, or names no calendar date.
  static std::optional<Date> StringToDateTime(std::string_view text, Date today);
  // Opens or closes the window for `now`: the enable list active when begin <= now <= end, the disable list the
  // other way (applied last, so an object in both ends inactive in an open window). A refused date text logs the
  // error and leaves every object as it is; false then.
  bool ApplyWindow(DateTime now) const;
};

class LimitedTimeActivator : public platform::Component {
 public:
  std::vector<LimitedTimeData> limitedTimeDataArray;
  // The local clock; empty: the game's (the calendar's clock read in the local time zone, which a run on the
  // virtual clock and tests install through PackedDateTime::SetClock).
  std::function<LimitedTimeData::DateTime()> clock;

  void Awake() override;
  static LimitedTimeData::DateTime LocalNow();
};

}  // namespace qv
