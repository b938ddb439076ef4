/*
 * Keeps process-wide facts and requests: version text, data and resource folders, opened links and
 * the wish to quit. The data path sits in a static of its own, while the quit flag, the links and
 * their handler are reached through the current Engine, so they follow whichever engine is
 * innermost.
 */
#include "platform/scene/Application.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/scene/Engine.h"

namespace qv::platform::Application {

namespace {
std::optional<std::filesystem::path>& DataPathSlot() {
  static std::optional<std::filesystem::path> path;
  return path;
}
// What a launch asked of the application: to quit, and the addresses it opened.
struct LaunchRequests {
  bool quit = false;
  std::vector<std::string> opened;
  std::function<void(const std::string&)> handler;
};
LaunchRequests& Requests() { return Engine::Current().Get<LaunchRequests>(); }
bool& QuitFlag() { return Requests().quit; }
LaunchRequests& Urls() { return Requests(); }
}  // namespace

const std::string& Version() {
  static const std::string version = QV_APP_VERSION;
  return version;
}

std::filesystem::path DefaultDataFolder() {
  // A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/quorvane.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quorvane";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "quorvane";
  return std::filesystem::current_path() / "quorvane-data";
}

const std::filesystem::path& PersistentDataPath() {
  auto& slot = DataPathSlot();
  if (!slot) slot = DefaultDataFolder();
  std::error_code ignored;
  // Runs on every call, so a folder deleted meanwhile is made again. A failure is dropped and the
  // path returned regardless; callers notice when they open a file there.
  std::filesystem::create_directories(*slot, ignored);
  return *slot;
}

void SetPersistentDataPath(const std::filesystem::path& folder) { DataPathSlot() = folder; }

std::filesystem::path ResourceRoot() {
  if (const char* root = std::getenv("QUORVANE_RESOURCES"); root && *root) return root;
  return QV_SOURCE_ROOT;
}

void OpenURL(const std::string& url) {
  // Recorded before the handler runs, so a handler reading OpenedURLs finds this link last.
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
