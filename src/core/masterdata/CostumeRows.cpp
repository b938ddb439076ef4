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
  const auto parts = SplitDate(text);
  if (parts.size() < 2) throw std::invalid_argument("not a date: \"" + std::string(text) + "\"");
  const bool withYear = parts.size() >= 3;
  const int year = withYear ? ParseIdPiece(parts[0]) : currentLocalYear;
  const int month = ParseIdPiece(parts[withYear ? 1 : 0]);
  const int day = ParseIdPiece(parts[withYear ? 2 : 1]);
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (month < 1 || day < 1 || !date.ok()) throw std::invalid_argument("not a date: \"" + std::string(text) + "\"");
  return std::chrono::local_days(date);
}

std::chrono::local_days ParseRowDate(std::string_view text) { return ParseRowDate(text, CurrentLocalYear()); }

bool CostumeData::IsEnable(std::chrono::local_seconds now) const {
  if (beginDate.empty()) return true;
  const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(now)};
  return ParseRowDate(beginDate, static_cast<int>(today.year())) <= now;
}

}  // namespace qv
