#pragma once
// The analytics event service: named events with a few text, number or bool parameters.
//
// The local stand-in appends each event as one JSON line to "analytics.jsonl" in the data folder (moved aside to
// "analytics.jsonl.1" once it passes MaxFileBytes) and keeps the latest events of the run in memory for tests. A scripted failure or refusal makes the next sends of "CustomEvent"
// answer with an error result and record nothing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/ServiceAnswers.h"

namespace qv::platform {

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, AnalyticsValue>> parameters;  // in the order they were added
  bool operator==(const AnalyticsEvent&) const = default;
};

enum class AnalyticsResult { Ok = 0, NotInitialized = 1, InvalidData = 2, TooManyRequests = 3, Unreachable = 4 };

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual AnalyticsResult CustomEvent(const AnalyticsEvent& event) = 0;

  // The service the game sends to for the whole run: the local stand-in.
  static Analytics& Shared();
};

class LocalAnalytics final : public Analytics, public ServiceStandIn {
 public:
  static constexpr std::string_view FileName = "analytics.jsonl";
  static constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;
  static constexpr std::size_t MaxEventsInMemory = 10000;

  AnalyticsResult CustomEvent(const AnalyticsEvent& event) override;

  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // The file of the current data folder.
  static std::filesystem::path FilePath();
  // One event as its JSON line (without the line break): {"name":...,"parameters":{...}}.
  static std::string ToJsonLine(const AnalyticsEvent& event);

  static LocalAnalytics& SharedLocal();

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace qv::platform
