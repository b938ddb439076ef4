#pragma once
// Buying the planter's next level with reincarnation points. The level (a new recorded time), its bonus and the
// price taken from the points all change in memory first and are then written by one save, so a run that stops
// before the save has lost the level and kept the points, and one that stops after it has both: never one alone.

#include <cstdint>
#include <functional>

#include "core/save/GameData.h"
#include "currency/ReincarnationPointManager.h"

namespace qv::PlanterPurchase {

// Buys when the price of the current level is within the points: appends `now` to the recorded times, registers
// the new level's bonus, takes the price from `points`, then runs `save` (the driver's save; empty: the record
// takes the points and is written). Returns whether a level was bought.
bool BuyLevel(GameData& gameData, ReincarnationPointManager& points, std::int64_t now,
              const std::function<void()>& save);

// The planter's bonus of the recorded level, registered for the run (nothing before the unlock).
void RegisterBonus(const GameData& gameData);

}  // namespace qv::PlanterPurchase
