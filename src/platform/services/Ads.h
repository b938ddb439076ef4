#pragma once
// The ad networks: a primary network with rewarded videos and interstitials, and a fallback network that shows
// rewarded videos by placement.
//
// The primary network only reports what happens through its events; the game decides on them in its own frame
// step. The local stand-ins have a video and an interstitial ready once set up, and play each ad for a few
// frames: opened, (started,) rewarded, closed. Their behaviour can be set (the reward reported after the close,
// no start report) and the next show scripted to fail or stay silent. Nothing is shown on the screen.

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/ServiceAnswers.h"

namespace qv::platform {

struct AdNetworkEvents {
  std::function<void()> interstitialReady;
  std::function<void(const std::string& message)> interstitialLoadFailed;
  std::function<void()> interstitialOpened;
  std::function<void()> interstitialClosed;
  std::function<void(const std::string& message)> interstitialShowFailed;
  std::function<void(bool available)> rewardedAvailabilityChanged;
  std::function<void()> rewardedOpened;
  std::function<void()> rewardedStarted;
  std::function<void()> rewarded;
  std::function<void()> rewardedClosed;
  std::function<void(const std::string& message)> rewardedShowFailed;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void SetEvents(AdNetworkEvents events) = 0;
  virtual void Init(std::string_view appKey) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  // The short name the analytics reports use.
  virtual std::string Name() const = 0;

  static AdNetwork& Shared();
};

enum class FallbackShowResult { Finished = 0, Skipped = 1, Failed = 2, NotReady = 3 };

class FallbackAdNetwork {
 public:
  virtual ~FallbackAdNetwork() = default;
  virtual bool IsReady(std::string_view placementId) const = 0;
  virtual void Show(std::string_view placementId, std::function<void(FallbackShowResult)> done) = 0;
  virtual std::string Name() const = 0;

  static FallbackAdNetwork& Shared();
};

class LocalAdNetwork final : public AdNetwork, public ServiceStandIn {
 public:
  struct Behaviour {
    int watchFrames = 3;              // frames from opened to closed
    int rewardFramesAfterClose = -1;  // < 0: the reward is reported before the close; else that many frames after
    bool reportsStarted = true;       // whether the video reports its start
  };

  void SetBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
  void SetRewardedAvailable(bool available);

  void SetEvents(AdNetworkEvents events) override { events_ = std::move(events); }
  void Init(std::string_view appKey) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return initialized_ && rewardedAvailable_; }
  void ShowRewardedVideo() override;
  void OnApplicationPause(bool paused) override { paused_ = paused; }
  std::string Name() const override { return "Local"; }

  bool IsInitialized() const { return initialized_; }
  bool IsPaused() const { return paused_; }
  int InterstitialsShown() const { return interstitialsShown_; }
  int VideosShown() const { return videosShown_; }

  static LocalAdNetwork& SharedLocal();

 private:
  Behaviour behaviour_;
  AdNetworkEvents events_;
  bool initialized_ = false;
  bool rewardedAvailable_ = true;
  bool interstitialReady_ = false;
  bool paused_ = false;
  int interstitialsShown_ = 0;
  int videosShown_ = 0;
};

class LocalFallbackAdNetwork final : public FallbackAdNetwork, public ServiceStandIn {
 public:
  void SetReady(bool ready) { ready_ = ready; }
  void SetWatchFrames(int frames) { watchFrames_ = frames; }
  bool IsReady(std::string_view placementId) const override { return ready_ && !placementId.empty(); }
  // A scripted refusal of "Show" is a skipped video, a failure a failed one.
  void Show(std::string_view placementId, std::function<void(FallbackShowResult)> done) override;
  std::string Name() const override { return "LocalFallback"; }
  int VideosShown() const { return videosShown_; }

  static LocalFallbackAdNetwork& SharedLocal();

 private:
  bool ready_ = true;
  int watchFrames_ = 3;
  int videosShown_ = 0;
};

}  // namespace qv::platform
