/*
 * Records share requests in one State held by the current Engine. Post also queues a result, which
 * waits until DeliverResults passes it to the handler; OpenSheet sets the clipboard text and
 * queues no result.
 */
#include "platform/services/Share.h"

#include <SDL.h>

#include "platform/io/Log.h"
#include "platform/scene/Engine.h"

namespace qv::platform::Share {

namespace {

struct State {
  std::vector<Request> recorded;
  std::vector<std::string> pendingResults;
  std::function<void(const std::string&)> resultHandler;
  std::string clipboard;
};

State& Get() { return Engine::Current().Get<State>(); }

}  // namespace

void OpenSheet(const std::string& text, const std::string& link, const std::string& imagePath) {
  auto& s = Get();
  s.recorded.push_back({Kind::Sheet, text, link, imagePath});
  // With both parts present the link goes on a second line; if either is empty the other stands
  // alone, without a line break.
  s.clipboard = text.empty() ? link : (link.empty() ? text : text + "\n" + link);
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(s.clipboard.c_str()) != 0)
    Log::Warning("The share text could not be put on the clipboard: {}", SDL_GetError());
}

void Post(Kind kind, const std::string& text, const std::string& imagePath) {
  auto& s = Get();
  s.recorded.push_back({kind, text, "", imagePath});
  s.pendingResults.push_back("0");
}

void SetResultHandler(std::function<void(const std::string&)> handler) { Get().resultHandler = std::move(handler); }

void DeliverResults() {
  auto& s = Get();
  if (s.pendingResults.empty()) return;
  // Taken out before the loop, so a Post made inside the handler waits for the next call. Without
  // a handler the results are dropped.
  auto results = std::move(s.pendingResults);
  s.pendingResults.clear();
  for (const auto& r : results)
    if (s.resultHandler) s.resultHandler(r);
}

const std::vector<Request>& Recorded() { return Get().recorded; }

// The result handler stays set, and the system clipboard is not touched.
void ClearRecorded() {
  auto& s = Get();
  s.recorded.clear();
  s.pendingResults.clear();
  s.clipboard.clear();
}

const std::string& LastClipboardText() { return Get().clipboard; }

}  // namespace qv::platform::Share
