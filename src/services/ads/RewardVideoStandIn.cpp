/*
 * Checks both ad networks for a ready video but plays through the fallback network, holding no
 * state of its own.
 */
#include "services/ads/RewardVideoStandIn.h"

#include <utility>

#include "platform/services/Ads.h"

namespace qv::RewardVideoStandIn {

bool IsLoaded() {
  return platform::AdNetwork::Shared().IsRewardedVideoAvailable() ||
         platform::FallbackAdNetwork::Shared().IsReady(FallbackPlacementId);
}

// The callback must not be empty, as it is called unchecked; any result other than Finished
// reports false.
void Show(std::function<void(bool watched)> callback) {
  auto& network = platform::FallbackAdNetwork::Shared();
  if (!network.IsReady(FallbackPlacementId)) {
    callback(false);
    return;
  }
  network.Show(FallbackPlacementId, [callback = std::move(callback)](platform::FallbackShowResult result) {
    callback(result == platform::FallbackShowResult::Finished);
  });
}

}  // namespace qv::RewardVideoStandIn
