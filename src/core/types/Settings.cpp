#include "core/types/Settings.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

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
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    auto equals = line.find('=');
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
  if (const char* value = std::getenv(variable.c_str()); value != nullptr && *value != '\0') {
    return Checked(value, "the environment variable " + variable);
  }
  const auto file = platform::Application::PersistentDataPath() / ConfigFileName;
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    if (auto value = ConfigValue(platform::ReadFile(file), CipherKeyConfigName)) {
      return Checked(std::move(*value), file.string());
    }
  }
  return std::string(DefaultCipherKey);
}

int AndroidApiLevelSetting() {
  const auto file = platform::Application::PersistentDataPath() / ConfigFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return AndroidApiLevel;
  std::optional<std::string> value;
  try {
    value = ConfigValue(platform::ReadFile(file), AndroidApiLevelConfigName);
  } catch (const std::exception& e) {
    platform::Log::Warning("{} could not be read: {}", file.string(), e.what());
    return AndroidApiLevel;
  }
  if (!value) return AndroidApiLevel;
  int level = 0;
  auto [end, status] = std::from_chars(value->data(), value->data() + value->size(), level);
  if (status != std::errc() || end != value->data() + value->size() || level < 1) {
    platform::Log::Warning("{} = \"{}\" in {} is not a platform level; {} is used", AndroidApiLevelConfigName, *value,
                           file.string(), AndroidApiLevel);
    return AndroidApiLevel;
  }
  return level;
}

}  // namespace qv::Settings
