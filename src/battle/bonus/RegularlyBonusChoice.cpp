/*
 * Filters the bonus rows by stage and by whether a video is ready, then draws one by weight from
 * what is left.
 */
#include "battle/bonus/RegularlyBonusChoice.h"

#include "core/masterdata/ChooseData.h"

namespace qv::RegularlyBonusChoice {

Rows Candidates(const Rows& rows, int stage, bool isLoadedRewardVideo) {
  Rows candidates;
  // Null rows are dropped here too, and a row whose stageCount equals the stage is already
  // eligible.
  for (const auto& row : rows)
    if (row && row->stageCount <= stage && (isLoadedRewardVideo || !row->isAdOnly)) candidates.push_back(row);
  return candidates;
}

std::shared_ptr<const RegularlyBonusData> Choose(const Rows& rows, int stage, bool isLoadedRewardVideo,
                                                 platform::RandomSource& random) {
  auto chosen = RandomChooseRatio(Candidates(rows, stage, isLoadedRewardVideo), random);
  // A draw without a result becomes null, which the caller must test.
  return chosen ? *chosen : nullptr;
}

}  // namespace qv::RegularlyBonusChoice
