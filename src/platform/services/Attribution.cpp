/*
 * Takes or refuses purchase reports by the outcome of the latest answered connect: an accepted key
 * sets connected_, while a malformed key or a scripted failure clears it again, even after an
 * earlier success.
 */
#include "platform/services/Attribution.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace qv::platform {

Attribution& Attribution::Shared() { return LocalAttribution::SharedLocal(); }

LocalAttribution& LocalAttribution::SharedLocal() { return Engine::Current().Get<LocalAttribution>(); }

bool LocalAttribution::IsWellFormedKey(std::string_view apiKey) {
  return apiKey.size() == 32 && std::all_of(apiKey.begin(), apiKey.end(),
                                            [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

void LocalAttribution::Connect(std::string_view apiKey, std::function<void(bool ok, const std::string& message)> done) {
  ++connectCount_;
  // The key is judged during the call, while the view is still valid; the callback runs later and
  // captures only the result.
  const bool keyAccepted = IsWellFormedKey(apiKey);
  Answer(
      "Connect",
      [this, keyAccepted, done] {
        connected_ = keyAccepted;
        if (done) done(keyAccepted, keyAccepted ? "" : "the API key is not known");
      },
      [this, done](ScriptedAnswer::Kind, const std::string& reason) {
        connected_ = false;
        if (done) done(false, reason);
      });
}

bool LocalAttribution::TrackPurchase(const AttributionPurchase& purchase) {
  if (!connected_) return false;
  purchases_.push_back(purchase);
  return true;
}

}  // namespace qv::platform
