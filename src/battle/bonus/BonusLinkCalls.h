#pragma once
// The calls of the rewards into their neighbours: the scene's parts through its context, each with what it does
// while that part is missing from the context.

#include "battle/MainBattle.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"
#include "platform/math/Math.h"

namespace qv {
struct CostumeData;
}

namespace qv::BonusLinkCalls {

// The current stage; without the stage, the stage of the save record.
int StageCount(const MainBattle* battle);
// The companions' total attack without active skills; without the companions none, so nothing is earned while
// away.
InfiniteFloat CompanionsPower(const MainBattle* battle);
// Points credited at once and flown from a world position as at most `maxEffectCount` point sprites; without the
// point effects they go straight to the scene's point counter.
void AddPointEffect(const MainBattle* battle, platform::Vector3 position, const InfiniteFloat& points,
                    int maxEffectCount);
// Points credited to the point counter, when the scene has one.
void AddPoint(const MainBattle* battle, const InfiniteFloat& points);
// Bombs added to the stock with its display refreshed; without the bomb stock a log line naming the bonus.
void AddBomb(const MainBattle* battle, int count, int bonusDataId);
// Costume tickets counted up on their counter; without it they go into the save record.
void AddCostumeTicket(const MainBattle* battle, int count);
// A costume or headgear added to the owned ones; without the Outfits tab the piece goes into the save record
// (level 1, or one level more when owned), as the tab would put it there.
void AddCostume(const MainBattle* battle, const CostumeData& row, const char* part);
// Gems charged through the scene's gem counter, or straight into the wallet without one.
void ChargeGameMoney(const MainBattle* battle, int count);
// One count of a statistic in the scene's statistics.
void AddStatistics(const MainBattle* battle, StatisticsCategory category);

}  // namespace qv::BonusLinkCalls
