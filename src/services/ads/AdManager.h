#pragma once
// The ads: rewarded videos (the player watches one for a reward) from the primary network, or from the fallback
// network when the primary has none or once it has proved unreliable, and interstitials between screens from the
// primary network, paced.
//
// The networks' reports only set flags; the frame step decides on them, so every answer to a caller comes on the
// main thread. Play is frozen while an ad runs (time scale 0, music paused, effects stopped) and comes back as it
// was before the ad. Without the manager (a test, a scene outside the launch) the static calls go to the
// networks' stand-ins directly: a video plays on the fallback network and answers once.

#include <functional>
#include <string>

#include "core/extensions/SceneSingleton.h"

namespace qv {

class AdManager : public SceneSingleton<AdManager> {
 public:
  using Callback = std::function<void(bool rewarded)>;

  static constexpr double INTERSTITIAL_AD_INTERVAL = 150.0;
  static inline const std::string FALLBACK_PLACEMENT_ID = "rewardedVideo";
  static constexpr int ASYNC_FRAME_LIMIT = 60;
  // The primary network's application key.
  static inline const std::string AppKey = "5e1a9c3d";
  // The "ShowAd" type of a primary video that paid without ever reporting its start.
  static inline const std::string NeverStartedAdType = "PrimaryNeverStarted";

  // What the manager asks of the main scene: stopping the hero's tapping (Player.OnResetTapping) while a video
  // plays; empty outside the main scene.
  struct Links {
    std::function<void()> resetTapping;
  };
  static Links& links();

  // Through the live manager, or on the stand-ins without one.
  static bool IsLoadedRewardVideoNow();
  static void ShowRewardVideoNow(Callback callback);

  bool IsLoadedRewardVideo() const;
  // Answers exactly once, after play has resumed; false at once when no video is loaded or one already runs.
  void ShowRewardVideo(Callback callback);
  void ShowInterstitial();
  bool IsLoadedInterstitial() const;
  void AdInit();

  bool LoadNativeAd() const { return _loadNativeAd; }
  void SetLoadNativeAd(bool value) { _loadNativeAd = value; }

  bool IsVideoRunning() const { return videoRunning_; }
  bool IsUsingFallbackNetwork() const { return _useFallbackNetwork; }

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Pause();
  void Resume();
  void EndVideo();
  void ShowFallback();
  void StepVideo();
  void StepInterstitial();

  bool _loadNativeAd = false;
  int _rewardLoadFailed = 0;
  Callback _movieCallback;
  bool _movieFinishedPlaying = false;
  bool _movieAdClose = false;
  bool _useFallbackNetwork = false;
  bool _movieStarted = false;
  int _async_frame_count = 0;
  double _interstitialViewTime = 0;  // seconds of the game clock; the creation time at first
  int _interstitialViewCount = 1;
  bool _interstitialAdOpen = false;
  bool _interstitialAdClose = false;

  bool initialized_ = false;          // the first frame's initialisation has run
  bool videoRunning_ = false;         // from the pause of a video to its answer
  bool interstitialRunning_ = false;  // from an interstitial's opening to its close
  float timeScaleBefore_ = 1;
  static constexpr int InterstitialReloadFrames = 60;
  int interstitialReloadWait_ = 0;  // frames until a failed interstitial load is tried again
};

}  // namespace qv
