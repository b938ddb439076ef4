#include "platform/services/WebView.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "platform/io/Log.h"
#include "platform/scene/Engine.h"

extern char** environ;

namespace qv::platform {

namespace {

struct BrowserOpener {
  std::function<bool(const std::string&)> open;
};
std::function<bool(const std::string&)>& Opener() { return Engine::Current().Get<BrowserOpener>().open; }

bool SystemOpen(const std::string& url) {
  // The address is one argument of xdg-open: no shell ever sees it.
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Warning("The browser could not be started: {}", std::strerror(error));
    return false;
  }
  // xdg-open hands the page to the browser and exits; reap it without blocking the frame for long.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return true;
}

}  // namespace

bool WebView::IsOpenableUrl(const std::string& url) {
  for (const char* scheme : {"https://", "http://", "file://"})
    if (url.rfind(scheme, 0) == 0 && url.size() > std::strlen(scheme)) {
      for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
      return true;
    }
  return false;
}

bool WebView::OpenInBrowser(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("Not opening the address \"{}\": only http, https and file addresses are opened", url);
    return false;
  }
  return Opener() ? Opener()(url) : SystemOpen(url);
}

void WebView::SetBrowserOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace qv::platform
