#pragma once
// The rewards around the battle: points paid at once by the special item and by bonuses, how long a bonus lasts,
// how often the regular bonus comes, how much time away the comeback bonus counts and what it pays, the VIP
// levels reached by watching rewarded ads and their gems, the extras that power-ups add to the daily and VIP
// bonuses, the mission slots and their interval, the phase-point bonus per kill, and the effect of costumes
// and of the costume collection.
//
// Nothing here is cached: every call reads the power-up registry and the constants as they are. Float
// arithmetic is single precision in the order written.

#include <memory>
#include <span>

#include "core/extensions/OrderedMap.h"
#include "core/extensions/Tuple.h"
#include "core/masterdata/CostumeRows.h"
#include "core/numbers/InfiniteFloat.h"

namespace qv::GameLogic {

// ---- Instant points ----
// The special item's points: 125 normal enemies without active skills.
InfiniteFloat SpecialItemImmediatelyEarnPoints(int stage);
// An instant-points bonus with the bonus row's magnification and the registered modifier.
InfiniteFloat BonusImmediatelyEarnPoints(int stage, float magnification);
// The same without the registered modifier (what the daily-bonus screen shows).
InfiniteFloat BonusImmediatelyEarnPointsExcludingMagnification(int stage, float magnification);

// ---- Times, in seconds ----
// A timed bonus's length plus the registered extra seconds.
float BonusEffectiveTime(float effectiveTime);
float RegularlyBonusIntervalTime();
// The most time away that the comeback bonus counts.
float MaxComebackBonusTime();
float MissionIntervalTime();

// ---- Comeback bonus ----
// The enemies the companions would have defeated in timeDiff seconds away, paid at 8 percent.
InfiniteFloat ComebackBonus(InfiniteFloat totalCompanionsAttack, int stage, float timeDiff);

// ---- Costumes ----
// A costume's effect value at a level.
InfiniteFloat Costume(const CostumeData& data, int level);
// The effect of a costume hung on closet hanger 1 to 3 (std::out_of_range for another hanger): the hanger's share
// of the effect, or for a factor of one or more, of the part above one.
InfiniteFloat Costume(const CostumeData& data, int level, int hangerNumber);
// The attack factor of the owned costumes with their levels by id; zero for two costumes or fewer. The default
// costume and headgear, and costumes without a level, add nothing.
InfiniteFloat OwnCostumeBonus(std::span<const std::shared_ptr<const CostumeData>> ownList,
                              const OrderedMap<int, int>& countDictionary);

// ---- VIP ----
int MaxVipLevel();
// (level, quota of that level, count into it) for a number of rewarded ads watched; (4, 1, 1) at the top level.
Tuple<int, int, int> VipLevel(int count);
// Gems of one VIP reward at level 1 to MaxVipLevel() (std::out_of_range for another level).
int VipReward(int level);

// ---- Registered extras ----
int AddDailyBonusGameMoney();
InfiniteFloat AddDailyBonusReincarnationPoint();
InfiniteFloat AddDailyBonusPoint();
int AddDailyBonusAutoTap();
int AddVipBonus();
int MaxMissionCount();
// Extra phase points per defeated enemy.
int PhasePointBonus();

}  // namespace qv::GameLogic
