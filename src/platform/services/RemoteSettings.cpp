/*
 * Fetch hands two callbacks to ServiceStandIn::Answer, and at most one of them runs, during a
 * later Pump. The success callback reads the file, replaces the map that GetString searches and
 * raises the update event. A read error or a scripted failure leaves the map as it was and raises
 * the event with two false values.
 */
#include "platform/services/RemoteSettings.h"

#include <nlohmann/json.hpp>

#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"

namespace qv::platform {

RemoteSettings& RemoteSettings::Shared() { return LocalRemoteSettings::SharedLocal(); }

LocalRemoteSettings& LocalRemoteSettings::SharedLocal() { return Engine::Current().Get<LocalRemoteSettings>(); }

std::filesystem::path LocalRemoteSettings::FilePath() { return Application::PersistentDataPath() / FileName; }

namespace {

// The settings in the file; nothing when there is no file; throws for a file that is not a JSON object.
std::map<std::string, std::string, std::less<>> ReadSettingsFile(const std::filesystem::path& path) {
  std::map<std::string, std::string, std::less<>> values;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return values;
  const nlohmann::json json = nlohmann::json::parse(ReadFile(path));
  if (!json.is_object()) throw std::runtime_error("the remote settings are not a JSON object");
  for (const auto& [key, value] : json.items()) {
    // A string is stored without its JSON quotes, any other value as its JSON text: 5 becomes "5"
    // and true becomes "true".
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace

void LocalRemoteSettings::Fetch() {
  Answer(
      "Fetch",
      [this] {
        try {
          auto values = ReadSettingsFile(FilePath());
          // Compared before the move below overwrites values_. The new map is in place before the
          // event is raised, so listeners already read the new settings.
          const bool changed = values != values_;
          values_ = std::move(values);
          updated_.Invoke(true, changed);
        } catch (const std::exception& e) {
          Log::Warning("the remote settings could not be read, the known ones stay: {}", e.what());
          updated_.Invoke(false, false);
        }
      },
      [this](ScriptedAnswer::Kind, const std::string& reason) {
        Log::Warning("the remote settings could not be fetched: {}", reason);
        updated_.Invoke(false, false);
      });
}

std::optional<std::string> LocalRemoteSettings::GetString(std::string_view key) const {
  if (auto found = values_.find(key); found != values_.end()) return found->second;
  return std::nullopt;
}

}  // namespace qv::platform
