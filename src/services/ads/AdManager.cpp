/*
 * Drives rewarded videos and interstitials as two small state machines stepped once per frame. A
 * video request stores its callback, freezes play and starts a network; StepVideo later sees the
 * close flag and EndVideo restores play and answers. StepInterstitial handles opening, closing and
 * reloading in the same way. Both share one saved time scale, so only the ad that freezes play
 * first may record it.
 */
#include "services/ads/AdManager.h"

#include <chrono>
#include <utility>

#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/services/Ads.h"
#include "presentation/sound/SoundManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace qv {

using namespace qv::platform;

namespace {

struct LinksState {
  AdManager::Links links;
};

// Until the save is loaded, this and SkipRewardVideo answer false, so ads count as enabled.
bool DeleteAd() { return GameDataManager::IsLoaded() && GameDataManager::GameData().isDeleteAd; }
bool SkipRewardVideo() { return GameDataManager::IsLoaded() && GameDataManager::GameData().isSkipRewardVideo; }

// Wall-clock time in UTC with fractions of a second; it keeps running while the time scale is 0.
double ClockSeconds() {
  const auto since = PackedDateTime::ToUtc(PackedDateTime::Now()).time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

bool StandInLoaded() {
  return AdNetwork::Shared().IsRewardedVideoAvailable() ||
         FallbackAdNetwork::Shared().IsReady(AdManager::FALLBACK_PLACEMENT_ID);
}

}  // namespace

// The links belong to the current engine, not to a manager, so they can be reached when no manager
// exists.
AdManager::Links& AdManager::links() { return Engine::Current().Get<LinksState>().links; }

bool AdManager::IsLoadedRewardVideoNow() {
  if (ExistsInstance()) return Instance()->IsLoadedRewardVideo();
  return StandInLoaded();
}

void AdManager::ShowRewardVideoNow(Callback callback) {
  if (ExistsInstance()) {
    Instance()->ShowRewardVideo(std::move(callback));
    return;
  }
  // Without a manager nothing is paused, and a request without a callback plays nothing because
  // nobody could receive the reward.
  if (!callback) return;
  auto& network = FallbackAdNetwork::Shared();
  if (!network.IsReady(FALLBACK_PLACEMENT_ID)) {
    callback(false);
    return;
  }
  network.Show(FALLBACK_PLACEMENT_ID, [callback = std::move(callback)](FallbackShowResult result) {
    callback(result == FallbackShowResult::Finished);
  });
}

void AdManager::Awake() { _interstitialViewTime = ClockSeconds(); }

void AdManager::AdInit() {
  if (DeleteAd()) return;
  // Reports only set flags; the ones that come with no ad running are dropped in the frame step.
  AdNetworkEvents events;
  events.interstitialLoadFailed = [this](const std::string&) { interstitialReloadWait_ = InterstitialReloadFrames; };
  // A failed show takes the closing path: no interstitial is marked as running, so the time scale
  // stays untouched and only the next load is started.
  events.interstitialShowFailed = [this](const std::string&) { _interstitialAdClose = true; };
  events.interstitialOpened = [this] { _interstitialAdOpen = true; };
  events.interstitialClosed = [this] { _interstitialAdClose = true; };
  events.rewardedOpened = [this] { _async_frame_count = 0; };
  events.rewardedClosed = [this] { _movieAdClose = true; };
  events.rewardedAvailabilityChanged = [this](bool) { _rewardLoadFailed = 0; };
  events.rewardedStarted = [this] { _movieStarted = true; };
  events.rewarded = [this] { _movieFinishedPlaying = true; };
  // A failed show closes the video without a reward, so the caller gets false once the wait in
  // StepVideo is over.
  events.rewardedShowFailed = [this](const std::string&) { _movieAdClose = true; };
  AdNetwork& network = AdNetwork::Shared();
  // The handlers are in place before Init, so reports made during start-up already find them.
  network.SetEvents(std::move(events));
  network.Init(AppKey);
  network.LoadInterstitial();
}

bool AdManager::IsLoadedRewardVideo() const { return StandInLoaded(); }

bool AdManager::IsLoadedInterstitial() const { return AdNetwork::Shared().IsInterstitialReady(); }

// Players who skip videos get the reward at once, with no pause and no network involved.
void AdManager::ShowRewardVideo(Callback callback) {
  if (SkipRewardVideo()) {
    if (callback) callback(true);
    return;
  }
  if (!callback) return;
  // One video at a time: the running one keeps its caller.
  if (videoRunning_ || !IsLoadedRewardVideo()) {
    callback(false);
    return;
  }
  _movieCallback = std::move(callback);
  videoRunning_ = true;
  Pause();
  AdNetwork& primary = AdNetwork::Shared();
  if (!primary.IsRewardedVideoAvailable() || _useFallbackNetwork) {
    // The fallback network's callback reports only a result, so the start is assumed here;
    // otherwise StepVideo would take a paid fallback video for a primary one that never started.
    _movieStarted = true;
    ShowFallback();
    AnalyticsManager::ShowAd(FallbackAdNetwork::Shared().Name());
  } else {
    // The flags of the previous video are cleared before the show call, since reports may arrive
    // during it.
    _movieStarted = false;
    _movieFinishedPlaying = false;
    _movieAdClose = false;
    _async_frame_count = 0;
    primary.ShowRewardedVideo();
    AnalyticsManager::ShowAd(primary.Name());
  }
}

void AdManager::ShowFallback() {
  _movieFinishedPlaying = false;
  _movieAdClose = false;
  _async_frame_count = 0;
  auto& fallback = FallbackAdNetwork::Shared();
  if (!fallback.IsReady(FALLBACK_PLACEMENT_ID)) {
    // Nothing can play, but the request still ends through StepVideo, so the caller is answered
    // from the frame step and after play has resumed.
    _movieAdClose = true;
    return;
  }
  Ref<AdManager> self(this);
  fallback.Show(FALLBACK_PLACEMENT_ID, [self](FallbackShowResult result) {
    // A result is dropped when the handle is empty or the video has already been answered.
    if (!self || !self->videoRunning_) return;
    if (result == FallbackShowResult::Finished) self->_movieFinishedPlaying = true;
    self->_movieAdClose = true;
  });
}

void AdManager::ShowInterstitial() {
  if (DeleteAd()) return;
  // Requests count even when no interstitial is loaded, so a missed one brings the next showing
  // closer.
  ++_interstitialViewCount;
  if (!IsLoadedInterstitial()) return;
  // After an opening the count is 0 and the time lies 150 seconds ahead: the first request (count
  // 1) needs that time to have passed, the second (count 2) shows regardless. The count starts at
  // 1, so the first request of a new manager already passes.
  if (ClockSeconds() > _interstitialViewTime || _interstitialViewCount > 1) AdNetwork::Shared().ShowInterstitial();
}

void AdManager::Update() {
  if (!initialized_) {
    // Set even when AdInit returns early for deleted ads, so initialisation is tried on the first
    // frame only.
    initialized_ = true;
    AdInit();
  }
  StepVideo();
  StepInterstitial();
}

void AdManager::StepVideo() {
  if (!videoRunning_) {
    // Late or repeated reports of a video that has already been answered pay nothing.
    _movieAdClose = false;
    _movieFinishedPlaying = false;
    return;
  }
  if (!_movieAdClose) return;
  if (_movieFinishedPlaying) {
    _movieAdClose = false;
    if (!_movieStarted) {
      // The current video still pays, but every later one goes to the fallback network, as nothing
      // here clears this flag.
      _useFallbackNetwork = true;
      AnalyticsManager::ShowAd(NeverStartedAdType);
    }
    EndVideo();
    return;
  }
  // The reward report may follow the close report, so an unpaid close waits 60 frame steps and is
  // answered with false on the 61st. A reward arriving in between pays on the next step.
  if (_async_frame_count < ASYNC_FRAME_LIMIT) {
    ++_async_frame_count;
    return;
  }
  _movieAdClose = false;
  EndVideo();
}

// The result is read before its flag is cleared, and the callback runs last, when play has resumed
// and videoRunning_ is false, so it may request another video itself.
void AdManager::EndVideo() {
  const bool rewarded = _movieFinishedPlaying;
  videoRunning_ = false;
  _movieFinishedPlaying = false;
  Resume();
  Callback callback = std::move(_movieCallback);
  // A moved-from std::function has an unspecified value, so the member is emptied explicitly.
  _movieCallback = nullptr;
  if (callback) callback(rewarded);
}

void AdManager::StepInterstitial() {
  // A failed load (the network still starting, no fill) is tried again a little later.
  if (interstitialReloadWait_ > 0 && --interstitialReloadWait_ == 0) AdNetwork::Shared().LoadInterstitial();
  if (_interstitialAdOpen) {
    _interstitialAdOpen = false;
    _interstitialAdClose = false;
    // While a video runs the time scale is already 0; saving it here would lose the speed to
    // return to.
    if (!interstitialRunning_ && !videoRunning_) {
      timeScaleBefore_ = Time::timeScale();
      Time::SetTimeScale(0);
    }
    interstitialRunning_ = true;
    _interstitialViewTime = ClockSeconds() + INTERSTITIAL_AD_INTERVAL;
    _interstitialViewCount = 0;
  } else if (_interstitialAdClose) {
    _interstitialAdClose = false;
    if (interstitialRunning_) {
      interstitialRunning_ = false;
      // If a video is still running, play stays frozen and Resume restores the scale later.
      if (!videoRunning_) Time::SetTimeScale(timeScaleBefore_);
    }
    AdNetwork::Shared().LoadInterstitial();
  }
}

void AdManager::Pause() {
  if (auto& reset = links().resetTapping) reset();
  if (SoundManager::ExistsInstance()) {
    SoundManager::Instance()->PauseBGM();
    SoundManager::Instance()->StopSE();
  }
  // A running interstitial has already saved the scale and set it to 0, so the saved value must be
  // kept.
  if (!interstitialRunning_) timeScaleBefore_ = Time::timeScale();
  Time::SetTimeScale(0);
}

void AdManager::Resume() {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->ReplayBGM();
  Time::SetTimeScale(timeScaleBefore_);
}

void AdManager::OnApplicationPause(bool paused) {
  if (initialized_ && !DeleteAd()) AdNetwork::Shared().OnApplicationPause(paused);
}

}  // namespace qv
