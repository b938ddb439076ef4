#pragma once
// The calls of the rewards through their links, each with what it does while its slot is empty (see BonusLinks).

#include <functional>

#include "battle/MainBattle.h"
#include "battle/bonus/BonusLinks.h"
#include "core/types/StatisticsCategory.h"
#include "presentation/scenes/GameScenes.h"

namespace qv::BonusLinkCalls {

// The placement of the stand-in's fallback network used for rewarded videos.
inline constexpr const char* FallbackPlacementId = "rewardedVideo";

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
// One count of a statistic (none without the main scene's context).
void AddStatistics(MainBattle* battle, StatisticsCategory category);
// A dialog's scene loaded on top through the dialog queue (at its front when `fastest`).
void OpenDialogScene(GameScenes scene, bool fastest);

}  // namespace qv::BonusLinkCalls
