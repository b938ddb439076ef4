#include "platform/scene/Application.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace qv::platform::Application {

namespace {
std::optional<std::filesystem::path>& DataPathSlot() {
  static std::optional<std::filesystem::path> path;
  return path;
}
bool& QuitFlag() {
  static bool flag = false;
  return flag;
}
struct UrlState {
  std::vector<std::string> opened;
  std::function<void(const std::string&)> handler;
};
UrlState& Urls() {
  static UrlState state;
  return state;
}
}  // namespace

const std::string& Version() {
  static const std::string version = QV_APP_VERSION;
  return version;
}

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quorvane";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quorvane";
  return std::filesystem::current_path() / "quorvane-data";
}

const std::filesystem::path& PersistentDataPath() {
  auto& slot = DataPathSlot();
  if (!slot) slot = DefaultDataFolder();
  std::error_code ignored;
  std::filesystem::create_directories(*slot, ignored);
  return *slot;
}

void SetPersistentDataPath(const std::filesystem::path& folder) { DataPathSlot() = folder; }

std::filesystem::path ResourceRoot() {
  if (const char* root = std::getenv("QUORVANE_RESOURCES"); root && *root) return root;
  return QV_SOURCE_ROOT;
}

void OpenURL(const std::string& url) {
  Urls().opened.push_back(url);
  if (Urls().handler) Urls().handler(url);
}
const std::vector<std::string>& OpenedURLs() { return Urls().opened; }
void ClearOpenedURLs() { Urls().opened.clear(); }
void SetOpenURLHandler(std::function<void(const std::string& url)> handler) { Urls().handler = std::move(handler); }

void Quit() { QuitFlag() = true; }
bool QuitRequested() { return QuitFlag(); }
void ClearQuitRequest() { QuitFlag() = false; }

}  // namespace qv::platform::Application
