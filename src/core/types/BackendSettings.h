#pragma once
// The game backend's settings of the build, beside the other build settings (Settings.h).

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::Settings {

// The game backend's client id for this app (47 characters, issued by the backend; it is no secret). Its
// override: the line "backend_client_id = <id>" of the config file in the data folder; a value of another length
// is ignored with a warning. The client secret never ships in the client.
inline constexpr std::string_view BackendClientId = "qv-client-0f3a9c27e1b84d6a5c90b2e7f41d8a63-idle";
inline constexpr std::string_view BackendClientIdConfigName = "backend_client_id";
inline constexpr std::size_t BackendClientIdLength = 47;
std::string BackendClientIdSetting();

}  // namespace qv::Settings
