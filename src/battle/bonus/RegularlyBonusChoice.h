#pragma once
// Which regular bonus the visitor brings: a row drawn by weight among those of the stage reached, the ad-only
// ones only while a rewarded video can be shown.

#include <memory>
#include <vector>

#include "core/masterdata/GoalRows.h"
#include "platform/math/Random.h"

namespace qv::RegularlyBonusChoice {

using Rows = std::vector<std::shared_ptr<const RegularlyBonusData>>;

// The rows that may be drawn at `stage`.
Rows Candidates(const Rows& rows, int stage, bool isLoadedRewardVideo);
// One candidate drawn by weight; null when there is none to draw.
std::shared_ptr<const RegularlyBonusData> Choose(const Rows& rows, int stage, bool isLoadedRewardVideo,
                                                 platform::RandomSource& random);

}  // namespace qv::RegularlyBonusChoice
