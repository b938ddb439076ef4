#pragma once
// The download screen between the title (or the launch, for a returning player) and the main stage: it makes sure
// the bundle lists and every bundle are in the device's cache, shows the bytes fetched on a gauge, loads the
// master-data sheets from the bundles and enters the main stage.
//
// A failed attempt reloads the screen, up to two times, with longer time-outs for the bundle lists (3, 10 and
// 20 seconds); the count of failed attempts lives in the hand-over cache across those reloads and is removed when
// they run out or the sheets have loaded. Then the title is entered with a flag that makes it show the matching
// failure dialog. Off-line the cache alone decides: everything present goes on, anything missing goes back.
//
// Only the first request to leave the screen counts; later reports of the services are ignored.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"
#include "presentation/scenes/GameScenes.h"
#include "presentation/widgets/GaugeParent.h"
#include "services/download/AssetBundleWeight.h"

namespace qv::platform {
class AssetBundles;
}

namespace qv {

class SpreadsheetDataManager;

class AssetBundleDownloadManager : public platform::Component {
 public:
  static inline const std::string RetryCountTag = "RetryCount";
  static constexpr int MaxRetryCount = 2;
  static constexpr std::array<float, 3> timeOutSecArray{3, 10, 20};
  // The name of the one preload of every bundle, and how many bundles it fetches at a time.
  static inline const std::string PreloadListName = "Mibo";
  static constexpr int MaxParallelDownloads = 10;
  static constexpr float FadeSeconds = 0.5f;

  // Set by the scene.
  platform::Ref<GaugeParent> gauge;
  platform::Ref<platform::Text> progressText;

  float totalWeight = 0;   // in the display unit
  std::string weightUnit;  // "byte", "KB" or "MB"
  bool fade = false;       // the screen was faded in for the progress display
  bool isTransitioning = false;

  // The list time-out of an attempt after `retryCount` failed ones.
  static float TimeOutSeconds(int retryCount);
  // With the count of failed attempts at MaxRetryCount or more: removes it and runs `end`; otherwise counts one
  // more and runs `retry`.
  static void RetryRule(const std::function<void()>& retry, const std::function<void()>& end);

  void Start() override;

  enum class Connection { Offline, Online };
  // The preload's reports: the bytes it will fetch (it waits for `proceed`), its progress, its end.
  void OnWeight(std::uint64_t bytes, std::function<void()> proceed);
  void OnProgress(float progress);
  void OnDone();
  // Leaves for the title, or tries again (online, while retries are left).
  void GiveUp(Connection connection);

 private:
  void CheckCache(Connection connection);
  void DownloadBundles();
  void LoadSheetsAndEnterMain();
  void LeaveWithFade(std::function<void()> leave);
  static void LoadScene(GameScenes scene);

  AssetBundleWeight weight_;
};

}  // namespace qv
