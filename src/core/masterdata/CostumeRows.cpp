#include "core/masterdata/CostumeRows.h"

#include <ctime>
#include <stdexcept>

#include "core/masterdata/StageRows.h"

namespace qv {

namespace {
std::vector<std::string> SplitDate(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  while (true) {
    const std::size_t dash = text.find('-', begin);
    parts.emplace_back(text.substr(begin, dash == std::string_view::npos ? std::string_view::npos : dash - begin));
    if (dash == std::string_view::npos) break;
    begin = dash + 1;
  }
  return parts;
}

int CurrentLocalYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}
}  // namespace

std::chrono::local_days ParseRowDate(std::string_view text, int currentLocalYear) {
  const auto notADate = [&] {
    return std::invalid_argument("is not a date: \"" + std::string(text.substr(0, 40)) + "\"");
  };
  const auto parts = SplitDate(text);
  if (parts.size() < 2 || parts.size() > 3) throw notADate();
  const bool withYear = parts.size() == 3;
  int year = currentLocalYear;
  int month = 0;
  int day = 0;
  try {
    if (withYear) year = ParseIdPiece(parts[0]);
    month = ParseIdPiece(parts[withYear ? 1 : 0]);
    day = ParseIdPiece(parts[withYear ? 2 : 1]);
  } catch (const std::invalid_argument&) {
    throw notADate();
  }
  // Checked before the calendar types see them: they keep only the low bits of a month, day or year too large.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) throw notADate();
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) throw notADate();
  return std::chrono::local_days(date);
}

void CheckRowDate(const std::string& text) {
  // A leap year, so that a yearly 02-29 passes; the year it is read with decides whether it is a day then.
  constexpr int kAnyLeapYear = 2000;
  if (!text.empty()) ParseRowDate(text, kAnyLeapYear);
}

std::chrono::local_days ParseRowDate(std::string_view text) { return ParseRowDate(text, CurrentLocalYear()); }

bool CostumeData::IsEnable(std::chrono::local_seconds now) const {
  if (beginDate.empty()) return true;
  const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(now)};
  return ParseRowDate(beginDate, static_cast<int>(today.year())) <= now;
}

}  // namespace qv
