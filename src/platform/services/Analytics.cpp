/*
 * Takes events one at a time: CustomEvent first asks the script for a forced answer, then keeps
 * the event in a bounded list and appends its JSON line to a file opened anew for each event. Both
 * copies are made within that one call, so callers have no flush or close step to remember.
 */
#include "platform/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"

namespace qv::platform {

Analytics& Analytics::Shared() { return LocalAnalytics::SharedLocal(); }

LocalAnalytics& LocalAnalytics::SharedLocal() { return Engine::Current().Get<LocalAnalytics>(); }

std::filesystem::path LocalAnalytics::FilePath() { return Application::PersistentDataPath() / FileName; }

std::string LocalAnalytics::ToJsonLine(const AnalyticsEvent& event) {
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& parameter : event.parameters) {
    std::visit([&](const auto& v) { parameters[parameter.first] = v; }, parameter.second);
  }
  nlohmann::ordered_json line;
  line["name"] = event.name;
  line["parameters"] = std::move(parameters);
  // Texts from the game may hold broken UTF-8; they are written replaced, never refused.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

AnalyticsResult LocalAnalytics::CustomEvent(const AnalyticsEvent& event) {
  const ScriptedAnswer answer = Script().Next("CustomEvent");
  if (answer.kind == ScriptedAnswer::Kind::Fail) return AnalyticsResult::Unreachable;
  if (answer.kind == ScriptedAnswer::Kind::Refuse) return AnalyticsResult::InvalidData;
  if (event.name.empty()) return AnalyticsResult::InvalidData;
  // At 10000 events the oldest 5000 go in one step, so the list holds 5001 after this event and
  // the shift of the rest stays rare.
  if (events_.size() >= MaxEventsInMemory) events_.erase(events_.begin(), events_.begin() + MaxEventsInMemory / 2);
  events_.push_back(event);
  const std::filesystem::path path = FilePath();
  std::error_code error;
  // For a file that does not exist yet, file_size gives the largest uintmax_t, which passes the
  // size test; `!error` is what stops a rename then.
  if (std::filesystem::file_size(path, error) > MaxFileBytes && !error) {
    std::filesystem::rename(path, path.string() + ".1", error);
  }
  std::ofstream file(path, std::ios::app | std::ios::binary);
  if (file) file << ToJsonLine(event) << '\n';
  if (!file) Log::Warning("an analytics event could not be written to {}", path.string());
  return AnalyticsResult::Ok;
}

}  // namespace qv::platform
