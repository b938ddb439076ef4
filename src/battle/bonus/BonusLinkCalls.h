#pragma once
// The calls of the rewards through their links, each with what it does while its slot is empty (see BonusLinks).

#include <functional>

#include "battle/bonus/BonusLinks.h"
#include "core/types/StatisticsCategory.h"
#include "presentation/scenes/GameScenes.h"

namespace qv::BonusLinkCalls {

int StageCount(const BonusLinks& links);
InfiniteFloat CompanionsPower(const BonusLinks& links);
void AddPointEffect(const BonusLinks& links, platform::Vector3 position, const InfiniteFloat& points,
                    int maxEffectCount);
bool IsLoadedRewardVideo(const BonusLinks& links);
void ShowRewardVideo(const BonusLinks& links, std::function<void(bool watched)> callback);
void ShowFortuneDialog(const BonusLinks& links, const InfiniteFloat& bonus, std::function<void(float)> callback);
void ShowComebackBonusConfirmDialog(const BonusLinks& links, BonusLinks::Action yes, BonusLinks::Action no);
void ShowRegularlyBonusConfirmDialog(const BonusLinks& links, const RegularlyBonusData& row, const BonusData& bonus,
                                     BonusLinks::Action yes, BonusLinks::Action no);
// One count of a statistic, through the main scene's driver.
void AddStatistics(StatisticsCategory category);
// A dialog's scene loaded on top through the dialog queue (at its front when `fastest`).
void OpenDialogScene(GameScenes scene, bool fastest);

}  // namespace qv::BonusLinkCalls
