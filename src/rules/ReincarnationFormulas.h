#pragma once
// The prices of the prestige cycle: the reincarnation points earned at a stage, the stages that can be skipped
// and the points granted for them, the points a new run starts with, the accessory draw, accessory levels and
// sales, the bonus for owning accessories, the values of the special accessories, and the planter.
//
// Stages and levels count from 1 and counts from 0, as the screens pass them. ReincarnationAccessoryCost goes
// through the formula cache (per accessory id); everything else reads the power-up registry and the constants
// at the moment of the call. Float arithmetic is single precision in the order written; the stage-skip upgrade
// and the daily-bonus stage search use double precision where the balance sheet does.

#include "core/masterdata/CostumeRows.h"
#include "core/numbers/InfiniteFloat.h"

namespace qv::GameLogic {

// ---- Reincarnation and stage skip ----
// Reincarnation points for giving up the run at a stage, with the number of daily bonuses received.
InfiniteFloat ReincarnationPoint(int stage, int dailyBonusCount);
// Points the next run starts with: the registered starting points, rounded down (zero when none).
InfiniteFloat PointAfterReincarnationCount();
// Stages skipped by the registered skips (0 when none).
int StageSkipCount();
// Stages skipped by the stage-skip upgrade at skipLevel (at least 10): every level above the first raises the
// skip by a factor, by at most 50 stages over the level below.
int StageSkipCount(int stage, int clearedStageCount, int skipLevel);
// The stage that unlocks the next stage-skip level, and that level's gem price.
int StageSkipNextUpgradableStage(int level);
int StageSkipUpgradeCost(int level);
// The points of one whole stage: its enemies up to the boss, and the boss; not rounded.
InfiniteFloat StageTotalPoint(int stage);
// The points of every stage before `stage`; zero for stage 1 and below; not rounded.
InfiniteFloat SkipPointAfterReincarnationCount(int stage);

// ---- Accessories ----
// Reincarnation-point price of the next draw after `count` draws.
InfiniteFloat ReincarnationAccessoryGachaCost(int count);
// An accessory's effect value at a level.
InfiniteFloat ReincarnationAccessory(const ReincarnationAccessoryData& data, int level);
// The price of upCount levels (at least one) from level. Cached per accessory id: the rates belong to the row of
// that id.
InfiniteFloat ReincarnationAccessoryCost(int id, float lvUpRate, float lvMagnification, int level, int upCount);
// The reincarnation points refunded for selling an accessory at a level, with the draw counter as count.
InfiniteFloat SellReincarnationAccessory(int id, float lvUpRate, float lvMagnification, int level, int count);
// The gem price of a sale refunding that many points: 10 + a tenth of the points, at most 100.
int SellReincarnationAccessoryCost(InfiniteFloat reincarnationPoint);
// The attack factor for owning `count` accessories (zero for none); not rounded.
InfiniteFloat OwnReincarnationAccessoryBonus(int count);
// The starting points granted by a point-after-reincarnation accessory: its effect value is read as a stage.
InfiniteFloat ReincarnationAccessoryToPointAfterReincarnationCount(const ReincarnationAccessoryData& data, int level);
// The daily-bonus points granted by an accessory at a level (1 or more; std::invalid_argument otherwise).
InfiniteFloat GainDailyBonusPointViaLevel(const ReincarnationAccessoryData& data, int level);
// The daily-bonus reincarnation points granted by an accessory at a level; not rounded.
InfiniteFloat GainBonusReincarnationPointViaLevel(const ReincarnationAccessoryData& data, int level);

// ---- Planter ----
// Seconds the planter needs to grow from `level` to the next one (at most 18 hours).
float ReincarnationPlantLevelUpInterval(int level);
// The planter's attack factor at a level; not rounded.
InfiniteFloat ReincarnationPlantBonus(int level);
// The reincarnation-point price of the planter's next level.
InfiniteFloat ReincarnationPlantCost(int level);

}  // namespace qv::GameLogic
