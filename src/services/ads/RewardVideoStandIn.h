#pragma once
// The rewarded video while the ad manager does not exist yet: the ad networks' local stand-ins play it. Screens
// that offer a video call these when their own slot for the ad manager is empty.

#include <functional>

namespace qv::RewardVideoStandIn {

// The placement of the stand-in's fallback network used for rewarded videos.
inline constexpr const char* FallbackPlacementId = "rewardedVideo";

// Whether a video is ready on either network.
bool IsLoaded();
// Plays one on the fallback network and answers once with whether it was watched to its end (false at once when
// none is ready).
void Show(std::function<void(bool watched)> callback);

}  // namespace qv::RewardVideoStandIn
