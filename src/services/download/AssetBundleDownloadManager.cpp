/*
 * Moves through the download as a chain of callbacks: lists, preload, fade, sheets, main stage. An
 * off-line start or a failed list request goes through CheckCache instead, which joins the chain
 * at the sheets when nothing is missing. Failures before the sheets go to GiveUp, failures of the
 * sheets straight to RetryRule. isTransitioning lets one way out win, and callbacks that need the
 * component hold a Ref and do nothing once it is gone.
 */
#include "services/download/AssetBundleDownloadManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/io/AssetBundles.h"
#include "platform/io/Log.h"
#include "platform/services/Reachability.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "services/download/DownloadServices.h"

namespace qv {

namespace {
platform::AssetBundles& Bundles() { return DownloadServices::Bundles(); }
SpreadsheetDataManager& Sheets() { return DownloadServices::Sheets(); }
}  // namespace

float AssetBundleDownloadManager::TimeOutSeconds(int retryCount) {
  // The clamp keeps any count inside the table: -1 gives 3 seconds, 1 gives 10 and 5 gives 20.
  return timeOutSecArray[static_cast<std::size_t>(std::clamp(retryCount, 0, MaxRetryCount))];
}

void AssetBundleDownloadManager::RetryRule(const std::function<void()>& retry, const std::function<void()>& end) {
  const int retryCount = LocalCacheManager::Load<int>(RetryCountTag, 0);
  // The first failure finds 0, stores 1 and retries; the second finds 1, stores 2 and retries; the
  // third finds 2, removes the entry and ends. That makes three attempts in all.
  if (retryCount >= MaxRetryCount) {
    LocalCacheManager::Remove(RetryCountTag);
    if (end) end();
  } else {
    // The count is saved before the retry, because the reloaded screen reads it in Start to choose
    // its time-out.
    LocalCacheManager::Save(RetryCountTag, retryCount + 1);
    if (retry) retry();
  }
}

void AssetBundleDownloadManager::LoadScene(GameScenes scene) {
  if (TransitionManager::ExistsInstance())
    TransitionManager::Instance()->LoadScene(scene);
  else
    platform::Log::Error("シーン {} へ移れません: TransitionManager がありません。", ToString(scene));
}

void AssetBundleDownloadManager::Start() {
  platform::Ref<AssetBundleDownloadManager> self(this);
  if (!platform::Reachability::IsReachable()) {
    // The check waits one frame, so a scene change it asks for does not come from within Start.
    SceneTimerExtensions::CallWaitForOneFrame(this, [self] {
      if (auto* manager = self.Get()) manager->CheckCache(Connection::Offline);
    });
    return;
  }
  if (auto* bar = gauge.Get()) bar->Initialize(0);
  const int retryCount = LocalCacheManager::Load<int>(RetryCountTag, 0);
  Bundles().DownloadListsIfNeeded(
      TimeOutSeconds(retryCount),
      [self] {
        if (auto* manager = self.Get()) manager->DownloadBundles();
      },
      [self](const platform::AssetBundleError&) {
        // A failed list request is not yet a failed attempt: lists and bundles cached earlier may
        // be enough to go on.
        if (auto* manager = self.Get()) manager->CheckCache(Connection::Online);
      });
}

void AssetBundleDownloadManager::CheckCache(Connection connection) {
  auto& bundles = Bundles();
  // Without lists there is no telling which bundles are needed, so this counts as something
  // missing.
  if (!bundles.HasLists()) {
    GiveUp(connection);
    return;
  }
  for (const auto& list : bundles.Lists()) {
    for (const auto& bundle : list.bundles) {
      if (!bundles.ExistsBundleInCache(bundle.name)) {
        GiveUp(connection);
        return;
      }
      // A cached bundle is not enough; each asset its list names must be found in it as well.
      for (const auto& asset : bundle.assetNames) {
        if (!bundles.ExistsAssetInBundle(bundle.name, asset)) {
          GiveUp(connection);
          return;
        }
      }
    }
  }
  LoadSheetsAndEnterMain();
}

void AssetBundleDownloadManager::DownloadBundles() {
  auto& bundles = Bundles();
  // The bundles of all lists go into one preload, so there is one weight, one progress and one end
  // to handle.
  std::vector<std::string> names;
  for (const auto& list : bundles.Lists())
    for (const auto& bundle : list.bundles) names.push_back(bundle.name);

  platform::Ref<AssetBundleDownloadManager> self(this);
  platform::AssetBundles::PreloadHandlers handlers;
  handlers.weight = [self](std::uint64_t bytes, std::function<void()> proceed) {
    if (auto* manager = self.Get()) manager->OnWeight(bytes, std::move(proceed));
  };
  handlers.progress = [self](float progress) {
    if (auto* manager = self.Get()) manager->OnProgress(progress);
  };
  handlers.done = [self] {
    if (auto* manager = self.Get()) manager->OnDone();
  };
  handlers.failed = [self](const platform::AssetBundleError&) {
    if (auto* manager = self.Get()) manager->GiveUp(Connection::Online);
  };
  bundles.Preload(PreloadListName, std::move(names), MaxParallelDownloads, 0, std::move(handlers));
}

void AssetBundleDownloadManager::OnWeight(std::uint64_t bytes, std::function<void()> proceed) {
  weight_ = AssetBundleWeight::FromBytes(bytes);
  totalWeight = weight_.value;
  weightUnit = weight_.unit;
  // Nothing to fetch: the preload goes on at once, and fade stays false, so leaving will not fade
  // out either. The negated comparison also catches a weight that is not a number.
  if (!(totalWeight > 0)) {
    proceed();
    return;
  }
  if (auto* text = progressText.Get()) text->SetText(weight_.ProgressText(0));
  fade = true;
  // The fade receives proceed, so the preload waits until the fade calls it; without a fade
  // manager it goes on directly.
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeIn(FadeSeconds, std::move(proceed));
  else
    proceed();
}

void AssetBundleDownloadManager::OnProgress(float progress) {
  if (auto* bar = gauge.Get()) bar->UpdateGauge(progress);
  if (totalWeight > 0)
    if (auto* text = progressText.Get()) text->SetText(weight_.ProgressText(progress));
}

void AssetBundleDownloadManager::OnDone() {
  if (isTransitioning) return;
  isTransitioning = true;
  platform::Ref<AssetBundleDownloadManager> self(this);
  LeaveWithFade([self] {
    if (auto* manager = self.Get()) {
      // The flag keeps other reports out during the fade and is released here because
      // LoadSheetsAndEnterMain tests and sets it itself. Left set, it would make that call return
      // at once and the screen would stay.
      manager->isTransitioning = false;
      manager->LoadSheetsAndEnterMain();
    }
  });
}

void AssetBundleDownloadManager::LeaveWithFade(std::function<void()> leave) {
  if (fade && FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(FadeSeconds, std::move(leave));
  else
    leave();
}

void AssetBundleDownloadManager::GiveUp(Connection connection) {
  if (isTransitioning) return;
  // The flag stays set from here on, as both outcomes load a scene.
  isTransitioning = true;
  // This captures nothing and calls a static function, so it can run without the component.
  const auto end = [] {
    LocalCacheManager::Save(Const::AssetBundleDownloadFailedTag, true);
    LoadScene(GameScenes::Title);
  };
  LeaveWithFade([connection, end] {
    // Off-line ends at the title without counting a failure; on-line, RetryRule decides between a
    // reload and the title.
    if (connection == Connection::Offline)
      end();
    else
      RetryRule([] { LoadScene(GameScenes::AssetBundleDownload); }, end);
  });
}

void AssetBundleDownloadManager::LoadSheetsAndEnterMain() {
  if (isTransitioning) return;
  isTransitioning = true;
  Sheets().LoadAssetBundle(
      [] {
        // A later visit of this screen starts again with every retry and the short time-out.
        LocalCacheManager::Remove(RetryCountTag);
        LocalCacheManager::Save(Const::TransitionFromLandscapeSceneTag, true);
        LoadScene(GameScenes::Main);
      },
      [] {
        // Sheet failures use the same count as download failures: one of each uses up both
        // reloads, and the next failure goes to the title. This path sets its own flag, so the
        // title can tell it from a failed download.
        RetryRule([] { LoadScene(GameScenes::AssetBundleDownload); },
                  [] {
                    LocalCacheManager::Save(Const::AssetBundleLoadFailedTag, true);
                    LoadScene(GameScenes::Title);
                  });
      });
}

}  // namespace qv
