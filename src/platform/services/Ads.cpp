/*
 * Simulates an ad network and a fallback one with scripted outcomes. Requests to the first pass
 * Answer a step for success and one for failure, and results reach the game through the callbacks
 * in events_. A successful load sets interstitialReady_ and the next show uses it up. The fallback
 * network reads its script directly and reports to the caller's done callback instead.
 */
#include "platform/services/Ads.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace qv::platform {

AdNetwork& AdNetwork::Shared() { return LocalAdNetwork::SharedLocal(); }
FallbackAdNetwork& FallbackAdNetwork::Shared() { return LocalFallbackAdNetwork::SharedLocal(); }

LocalAdNetwork& LocalAdNetwork::SharedLocal() { return Engine::Current().Get<LocalAdNetwork>(); }

LocalFallbackAdNetwork& LocalFallbackAdNetwork::SharedLocal() {
  return Engine::Current().Get<LocalFallbackAdNetwork>();
}

namespace {
// Events nobody has set are skipped. Callers with a text argument name the type themselves,
// because deducing it from both the event and the argument would conflict.
template <class... Args>
void Raise(const std::function<void(Args...)>& event, Args... args) {
  if (event) event(args...);
}
}  // namespace

void LocalAdNetwork::Init(std::string_view appKey) {
  // Worked out now, because the view's characters may be gone by the time the answer runs.
  const bool keyGiven = !appKey.empty();
  Answer(
      "Init",
      [this, keyGiven] {
        // Without a key even a successful answer leaves the network uninitialised and raises
        // nothing.
        initialized_ = keyGiven;
        if (initialized_) Raise(events_.rewardedAvailabilityChanged, rewardedAvailable_);
      },
      [this](ScriptedAnswer::Kind, const std::string&) { initialized_ = false; });
}

void LocalAdNetwork::SetRewardedAvailable(bool available) {
  // Kept even before Init, which then announces the latest value once it succeeds.
  rewardedAvailable_ = available;
  if (initialized_) Raise(events_.rewardedAvailabilityChanged, available);
}

void LocalAdNetwork::LoadInterstitial() {
  if (!initialized_) {
    // Posted rather than raised here, so the caller's handler does not run inside its own call.
    Answers().Post(1, [this] { Raise<const std::string&>(events_.interstitialLoadFailed, "not initialised"); });
    return;
  }
  Answer(
      "LoadInterstitial",
      [this] {
        interstitialReady_ = true;
        Raise(events_.interstitialReady);
      },
      [this](ScriptedAnswer::Kind, const std::string& reason) {
        interstitialReady_ = false;
        Raise<const std::string&>(events_.interstitialLoadFailed, reason);
      });
}

void LocalAdNetwork::ShowInterstitial() {
  if (!interstitialReady_) {
    Answers().Post(1, [this] { Raise<const std::string&>(events_.interstitialShowFailed, "no interstitial loaded"); });
    return;
  }
  // Used up before the outcome is known: a second show needs a new load, even if this one fails.
  interstitialReady_ = false;
  Answer(
      "ShowInterstitial",
      [this] {
        ++interstitialsShown_;
        Raise(events_.interstitialOpened);
        Answers().Post(behaviour_.watchFrames, [this] { Raise(events_.interstitialClosed); });
      },
      [this](ScriptedAnswer::Kind, const std::string& reason) {
        Raise<const std::string&>(events_.interstitialShowFailed, reason);
      });
}

void LocalAdNetwork::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    Answers().Post(1, [this] { Raise<const std::string&>(events_.rewardedShowFailed, "no video available"); });
    return;
  }
  Answer(
      "ShowRewardedVideo",
      [this] {
        ++videosShown_;
        Raise(events_.rewardedOpened);
        if (behaviour_.reportsStarted) Raise(events_.rewardedStarted);
        Answers().Post(behaviour_.watchFrames, [this] {
          // A negative rewardFramesAfterClose gives the reward just before the close. Otherwise it
          // follows the close: with watchFrames 3 and a value of 2, the close is posted 3 frames
          // after opening and the reward 2 after that.
          if (behaviour_.rewardFramesAfterClose < 0) Raise(events_.rewarded);
          Raise(events_.rewardedClosed);
          if (behaviour_.rewardFramesAfterClose >= 0)
            Answers().Post(behaviour_.rewardFramesAfterClose, [this] { Raise(events_.rewarded); });
        });
      },
      [this](ScriptedAnswer::Kind, const std::string& reason) {
        Raise<const std::string&>(events_.rewardedShowFailed, reason);
      });
}

void LocalFallbackAdNetwork::Show(std::string_view placementId, std::function<void(FallbackShowResult)> done) {
  if (!IsReady(placementId)) {
    Answers().Post(1, [done] {
      if (done) done(FallbackShowResult::NotReady);
    });
    return;
  }
  ScriptedAnswer answer = Script().Next("Show");
  // A silent answer never calls done and does not count as a shown video.
  if (answer.kind == ScriptedAnswer::Kind::Silent) return;
  const FallbackShowResult result = answer.kind == ScriptedAnswer::Kind::Refuse ? FallbackShowResult::Skipped
                                    : answer.kind == ScriptedAnswer::Kind::Fail ? FallbackShowResult::Failed
                                                                                : FallbackShowResult::Finished;
  ++videosShown_;
  // The longer wait wins, so a delay of 1 with watchFrames_ 3 waits 3, for skipped and failed
  // results too.
  Answers().Post(std::max(answer.delayFrames, watchFrames_), [done, result] {
    if (done) done(result);
  });
}

}  // namespace qv::platform
