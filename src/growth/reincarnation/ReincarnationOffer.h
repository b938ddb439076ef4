#pragma once
// What the reincarnation confirmation shows, worked out from the save record's counts: the points a
// reincarnation at a stage yields and the first later stage where they grow, the stages the video variant skips,
// and the stage-skip level on sale. Pure: the dialog only writes these into its texts.

#include <functional>
#include <optional>

#include "core/numbers/InfiniteFloat.h"

namespace qv::ReincarnationOffer {

// Gems are spent on a level only when it skips more than this many stages beyond the current one.
inline constexpr int MinimumGain = 4;

struct PointLines {
  InfiniteFloat now;
  // The next stage where the points grow and by how much; none when they do not grow up to the stage limit + 1.
  std::optional<int> nextStage;
  InfiniteFloat extra;
};
PointLines PointLinesAt(int stage, int dailyBonusCount);
// The same search over another table of points by stage.
PointLines PointLinesAt(int stage, const std::function<InfiniteFloat(int stage)>& pointAt);

// Stages the video variant skips at `skipLevel`: the registered skips and the stage-skip upgrade's.
int SkipCount(int stage, int clearedStageCount, int skipLevel);

struct StageSkipSale {
  int level = 0;  // the level owned now; the sale raises it by one
  int cost = 0;   // gems
  int gain = 0;   // the extra stages the next level skips
};
// The level on sale, when the gems pay for it, it gains more than MinimumGain stages and enough stages are cleared.
std::optional<StageSkipSale> SaleAt(int stage, int clearedStageCount, int skipLevel, int ownGems);

}  // namespace qv::ReincarnationOffer
