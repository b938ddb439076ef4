#pragma once
// The engine log: info, warning and error lines, written through spdlog.
// Tests attach a LogCapture to read back the exact lines that were written.

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv::platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Warning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

// Lowest level written to the console (captures always see every line).
void SetConsoleLevel(LogLevel level);
// Silences the console entirely (tests that expect many warnings use it).
void SetConsoleEnabled(bool enabled);
}  // namespace Log

// Records every line logged while it lives (nesting allowed). Not thread-safe to read while others log.
class LogCapture {
 public:
  explicit LogCapture(std::size_t capacity = 4096);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view text) const;
  std::size_t Count(LogLevel level, std::string_view text) const;
  void Clear();

  struct Sink;

 private:
  std::shared_ptr<Sink> sink_;
};

}  // namespace qv::platform
