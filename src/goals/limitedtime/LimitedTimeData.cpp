/*
 * Parses a window's two date texts and switches its two object lists by whether the given time
 * lies between them. Awake reads the clock once and passes that one time to each window, so all
 * are judged at the same instant. Windows apply in array order, so for an object listed in several
 * the last valid one decides.
 */
#include "goals/limitedtime/LimitedTimeData.h"

#include <exception>

#include "core/save/GameData.h"
#include "core/text/StringExtensions.h"
#include "core/time/LocalTime.h"
#include "platform/io/Log.h"

namespace qv {

using namespace std::chrono;

std::optional<LimitedTimeData::Date> LimitedTimeData::StringToDateTime(std::string_view text, Date today) {
  std::vector<std::string_view> parts;
  // Cuts at each dash and keeps empty pieces: "5-" gives "5" and "", so a stray dash is not
  // silently dropped.
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find('-', from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  if (parts.empty() || parts.size() > 3) return std::nullopt;
  std::vector<int> values;
  try {
    for (std::string_view part : parts) values.push_back(StringExtensions::ToInt(part));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // On 10 May, "20" means 20 May and "6-1" means 1 June of the same year.
  const year_month_day now{today};
  year_month_day date = now;
  if (values.size() == 3)
    date = year{values[0]} / month{static_cast<unsigned>(values[1])} / day{static_cast<unsigned>(values[2])};
  else if (values.size() == 2)
    date = now.year() / month{static_cast<unsigned>(values[0])} / day{static_cast<unsigned>(values[1])};
  else
    date = now.year() / now.month() / day{static_cast<unsigned>(values[0])};
  // Negative parts wrap to huge unsigned ones, which no calendar date has either.
  for (int value : values)
    if (value < 0) return std::nullopt;
  // Needed before the conversion, which would otherwise roll a date such as "2-30" over into
  // March.
  if (!date.ok()) return std::nullopt;
  return Date{date};
}

bool LimitedTimeData::ApplyWindow(DateTime now) const {
  const Date today = floor<days>(now);
  const auto begin = StringToDateTime(beginDate, today);
  const auto end = StringToDateTime(endDate, today);
  // Both texts are checked before an object is touched, so a window is never half applied.
  if (!begin || !end) {
    platform::Log::Error("{} (\"{}\", \"{}\")", InvalidDateMessage, beginDate, endDate);
    return false;
  }
  const bool open = DateTime{*begin} <= now && now <= DateTime{*end};
  platform::Log::Info("The window from \"{}\" to \"{}\" is {}", beginDate, endDate, open ? "open" : "closed");
  for (const auto& object : enableArray)
    if (object) object->SetActive(open);
  for (const auto& object : disableArray)
    if (object) object->SetActive(!open);
  // True says that the dates were valid, not that the window is open.
  return true;
}

void LimitedTimeActivator::Awake() {
  const LimitedTimeData::DateTime now = clock ? clock() : LocalNow();
  // A refused window is logged and skipped; the later ones still apply.
  for (const LimitedTimeData& window : limitedTimeDataArray) window.ApplyWindow(now);
}

LimitedTimeData::DateTime LimitedTimeActivator::LocalNow() { return ToLocalTime(PackedDateTime::Now()); }

}  // namespace qv
