/*
 * Looks up the settings that can be changed without a new build. The getters other than CipherKey
 * go through ConfigSetting, which reads the config file afresh on each call; they check the text
 * they get, and warn and return their default when it does not fit. CipherKey looks at the
 * environment first and throws where the others would warn. Nothing is cached, so the getters can
 * be called in any order.
 */
#include "core/types/Settings.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "core/types/BackendSettings.h"
#include "platform/io/FileIO.h"
#include "platform/io/Log.h"
#include "platform/scene/Application.h"

namespace qv::Settings {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// The value of `name` in a file of "name = value" lines ('#' starts a comment line); the last line wins.
std::optional<std::string> ConfigValue(const std::string& content, std::string_view name) {
  std::optional<std::string> found;
  std::string_view rest = content;
  while (!rest.empty()) {
    auto end = rest.find('\n');
    std::string_view line = Trim(rest.substr(0, end));
    // A last line without a newline gives npos: the substr above then takes all that is left, and
    // emptying `rest` ends the loop.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    auto equals = line.find('=');
    // Only the first '=' splits the line, so "name = a=b" yields "a=b"; the name must match
    // exactly, including its case.
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != name) continue;
    found = std::string(Trim(line.substr(equals + 1)));
  }
  return found;
}

std::string Checked(std::string key, std::string_view source) {
  if (key.size() < MinimumCipherKeyBytes) {
    throw std::invalid_argument("the cipher key from " + std::string(source) + " is shorter than " +
                                std::to_string(MinimumCipherKeyBytes) + " bytes");
  }
  return key;
}

}  // namespace

std::string CipherKey() {
  const std::string variable(CipherKeyEnvironmentVariable);
  // A variable set to the empty string counts as unset, and the file is looked at next.
  if (const char* value = std::getenv(variable.c_str()); value != nullptr && *value != '\0') {
    return Checked(value, "the environment variable " + variable);
  }
  const auto file = platform::Application::PersistentDataPath() / ConfigFileName;
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    // ReadFile is called directly because the catch in ConfigSetting would turn a read failure
    // into the default key, and files would then be written with the wrong key.
    if (auto value = ConfigValue(platform::ReadFile(file), CipherKeyConfigName)) {
      // An empty value after the '=' also comes here and is refused, unlike an empty environment
      // variable.
      return Checked(std::move(*value), file.string());
    }
  }
  return std::string(DefaultCipherKey);
}

namespace {

// The value of `name` in the config file of the data folder; nothing without the file or the line (a file that
// cannot be read is named in a warning).
std::optional<std::string> ConfigSetting(std::string_view name) {
  const auto file = platform::Application::PersistentDataPath() / ConfigFileName;
  std::error_code error;
  // With the error_code overload a failing check does not throw; it counts as no file.
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  try {
    return ConfigValue(platform::ReadFile(file), name);
  } catch (const std::exception& e) {
    platform::Log::Warning("{} could not be read: {}", file.string(), e.what());
    return std::nullopt;
  }
}

// A whole-number setting; `accept` says whether a value is in range. Anything else is warned about and `fallback`
// holds.
template <class T>
T NumberSetting(std::string_view name, T fallback, bool (*accept)(T), std::string_view meaning) {
  auto value = ConfigSetting(name);
  if (!value) return fallback;
  T number{};
  auto [end, status] = std::from_chars(value->data(), value->data() + value->size(), number);
  // from_chars stops at the first character that does not fit, so "33x" parses as 33 and only the
  // end check refuses it; an overflow shows in `status`. `accept` comes last and sees fully parsed
  // numbers only.
  if (status != std::errc() || end != value->data() + value->size() || !accept(number)) {
    platform::Log::Warning("{} = \"{}\" in {} is not {}; {} is used", name, *value, ConfigFileName, meaning, fallback);
    return fallback;
  }
  return number;
}

}  // namespace

int AndroidApiLevelSetting() {
  return NumberSetting<int>(
      AndroidApiLevelConfigName, AndroidApiLevel, [](int level) { return level >= 1; }, "a platform level");
}

std::vector<std::string> NtpServersSetting() {
  auto value = ConfigSetting(NtpServersConfigName);
  if (!value) return {};
  std::vector<std::string> servers;
  std::string_view rest = *value;
  while (true) {
    auto comma = rest.find(',');
    servers.emplace_back(Trim(rest.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  // "a, b," gives three entries, the last one empty, and is refused. The size is tested first, so
  // servers[1] is read only when it exists.
  if (servers.size() != NtpServerCount || servers[0].empty() || servers[1].empty()) {
    platform::Log::Warning(
        "{} = \"{}\" in {} does not name two servers (host[:port], host[:port]); the local "
        "time stand-in is used",
        NtpServersConfigName, *value, ConfigFileName);
    return {};
  }
  return servers;
}

long long DeviceClockOffsetSecondsSetting() {
  return NumberSetting<long long>(
      DeviceClockOffsetConfigName, 0, [](long long) { return true; }, "a whole number of seconds");
}

long long LocalTimeServerOffsetSecondsSetting() {
  return NumberSetting<long long>(
      LocalTimeServerOffsetConfigName, 0, [](long long) { return true; }, "a whole number of seconds");
}

std::string BackendClientIdSetting() {
  auto value = ConfigSetting(BackendClientIdConfigName);
  if (!value) return std::string(BackendClientId);
  // The length is counted in bytes, and an empty value is refused like any other wrong length.
  if (value->size() != BackendClientIdLength) {
    platform::Log::Warning("{} in {} is not {} characters long; the built-in client id is used",
                           BackendClientIdConfigName, ConfigFileName, BackendClientIdLength);
    return std::string(BackendClientId);
  }
  return *value;
}

}  // namespace qv::Settings
