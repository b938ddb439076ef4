/*
 * Works out the confirmation's figures as plain functions without state of their own. The point
 * search takes its table as a function, so the game's formula and any other table share one loop,
 * and the sale compares SkipCount at two neighbouring levels.
 */
#include "growth/reincarnation/ReincarnationOffer.h"

#include "core/types/Const.h"
#include "rules/ReincarnationFormulas.h"

namespace qv::ReincarnationOffer {

PointLines PointLinesAt(int stage, int dailyBonusCount) {
  return PointLinesAt(stage, [dailyBonusCount](int s) { return GameLogic::ReincarnationPoint(s, dailyBonusCount); });
}

PointLines PointLinesAt(int stage, const std::function<InfiniteFloat(int stage)>& pointAt) {
  PointLines lines;
  lines.now = pointAt(stage);
  InfiniteFloat next = lines.now;
  // With points 5, 5 and 7 at stages 10, 11 and 12, a start at 10 ends at 12 with 2 extra. The
  // last stage tried is StageLimit + 1.
  while (lines.now >= next && stage <= Const::StageLimit) {
    ++stage;
    next = pointAt(stage);
  }
  if (lines.now >= next) return lines;
  lines.nextStage = stage;
  lines.extra = next - lines.now;
  return lines;
}

int SkipCount(int stage, int clearedStageCount, int skipLevel) {
  return GameLogic::StageSkipCount() + GameLogic::StageSkipCount(stage, clearedStageCount, skipLevel);
}

std::optional<StageSkipSale> SaleAt(int stage, int clearedStageCount, int skipLevel, int ownGems) {
  StageSkipSale sale;
  sale.level = skipLevel;
  sale.cost = GameLogic::StageSkipUpgradeCost(skipLevel);
  sale.gain = SkipCount(stage, clearedStageCount, skipLevel + 1) - SkipCount(stage, clearedStageCount, skipLevel);
  const int needed = GameLogic::StageSkipNextUpgradableStage(skipLevel);
  // A gain equal to MinimumGain is refused, while gems equal to the cost are enough.
  if (ownGems < sale.cost || sale.gain <= MinimumGain || clearedStageCount < needed) return std::nullopt;
  return sale;
}

}  // namespace qv::ReincarnationOffer
