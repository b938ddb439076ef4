/*
 * Sends log lines through one shared spdlog logger to two sinks: the console on stderr, and a
 * distributing sink that passes them on to each attached LogCapture. The logger itself lets all
 * these levels through, so the console level filters the console alone. A LogCapture attaches its
 * own sink when constructed and detaches it when destroyed.
 */
#include "platform/io/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <mutex>

namespace qv::platform {

namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

LogLevel FromSpd(spdlog::level::level_enum level) {
  // Critical also counts as Error, while trace and debug end up as Info.
  if (level >= spdlog::level::err) return LogLevel::Error;
  if (level == spdlog::level::warn) return LogLevel::Warning;
  return LogLevel::Info;
}

struct Engine {
  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
      std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  std::shared_ptr<spdlog::sinks::dist_sink_mt> captures = std::make_shared<spdlog::sinks::dist_sink_mt>();
  std::shared_ptr<spdlog::logger> logger;

  Engine() {
    console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    console->set_level(spdlog::level::info);
    logger = std::make_shared<spdlog::logger>("quorvane", spdlog::sinks_init_list{console, captures});
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::warn);
  }
};

Engine& TheEngine() {
  // Built on first use, so other static objects can log while they are being constructed. A static
  // LogCapture calls this in its constructor and is therefore destroyed before the engine.
  static Engine engine;
  return engine;
}

}  // namespace

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  explicit Sink(std::size_t capacity) : capacity_(capacity) {}
  std::deque<LogLine> lines;

  std::vector<LogLine> Snapshot() {
    // base_sink holds this mutex while it calls sink_it_, so the copy does not see a half-made
    // change. For the same reason sink_it_ must not lock it again.
    std::lock_guard lock(mutex_);
    return {lines.begin(), lines.end()};
  }
  void ClearAll() {
    std::lock_guard lock(mutex_);
    lines.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The message only refers to its text, so the line keeps a copy.
    lines.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    // With a capacity of 2, a third line pushes out the first.
    if (lines.size() > capacity_) lines.pop_front();
  }
  void flush_() override {}

 private:
  std::size_t capacity_;
};

namespace Log {
// The text is passed as an argument and not as the format, so braces in it are written as they
// are.
void Info(std::string_view text) { TheEngine().logger->info("{}", text); }
void Warning(std::string_view text) { TheEngine().logger->warn("{}", text); }
void Error(std::string_view text) { TheEngine().logger->error("{}", text); }
void SetConsoleLevel(LogLevel level) { TheEngine().console->set_level(ToSpd(level)); }
void SetConsoleEnabled(bool enabled) {
  // Enabling sets the Info level and so replaces one chosen through SetConsoleLevel.
  TheEngine().console->set_level(enabled ? spdlog::level::info : spdlog::level::off);
}
}  // namespace Log

LogCapture::LogCapture(std::size_t capacity) : sink_(std::make_shared<Sink>(capacity)) {
  TheEngine().captures->add_sink(sink_);
}

// `captures` shares ownership of the sink, which would go on recording after this object is gone
// if it were not removed.
LogCapture::~LogCapture() { TheEngine().captures->remove_sink(sink_); }

std::vector<LogLine> LogCapture::Lines() const { return sink_->Snapshot(); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& line : sink_->Snapshot())
    if (line.level == level) out.push_back(line.text);
  return out;
}

// The whole text must be equal; a part of a line does not match.
std::size_t LogCapture::Count(LogLevel level, std::string_view text) const {
  auto lines = sink_->Snapshot();
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level && l.text == text; }));
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }

void LogCapture::Clear() { sink_->ClearAll(); }

}  // namespace qv::platform
