#pragma once
// The remote-settings service: texts and numbers by key, published by the game's operators, with an update event.
//
// The stand-in reads "remote-settings.json" in the data folder (one JSON object of key → value) when asked to
// fetch, and raises the update event on a later frame. A missing file reads as no settings; a file that is not
// a JSON object keeps the settings already known and reports the update as not from the server. A scripted
// failure does the same; a silence never raises the event.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ServiceAnswers.h"

namespace qv::platform {

class RemoteSettings {
 public:
  virtual ~RemoteSettings() = default;
  // (wasUpdatedFromServer, settingsChanged)
  using UpdateEvent = ServiceEvent<bool, bool>;

  UpdateEvent& Updated() { return updated_; }
  // Asks for the latest settings; the update event follows on a later frame.
  virtual void Fetch() = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  std::string GetString(std::string_view key, std::string_view defaultValue) const {
    return GetString(key).value_or(std::string(defaultValue));
  }

  static RemoteSettings& Shared();

 protected:
  UpdateEvent updated_;
};

class LocalRemoteSettings final : public RemoteSettings, public ServiceStandIn {
 public:
  static constexpr std::string_view FileName = "remote-settings.json";

  void Fetch() override;
  std::optional<std::string> GetString(std::string_view key) const override;
  using RemoteSettings::GetString;

  static std::filesystem::path FilePath();
  static LocalRemoteSettings& SharedLocal();

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace qv::platform
