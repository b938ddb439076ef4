#pragma once
// The companions' numbers: a companion's attack at a level and the price of its next levels, both shaped by the
// companion's evolutions, its attack per shot interval, and the damage of a companion's critical hit.
//
// Companion ids are 1 to 5; any other id throws std::out_of_range. The evolution list is the companion's
// CompanionEvolutionData rows in sheet order (rising level). An evolution applies from its level on, and only
// while the saved game meets its conditions (its prestige accessories are owned); that check goes through a
// hook that the save manager installs.
//
// The default attack and price are cached per companion under the level (and up-count) together with the
// evolutions that can apply, so a value computed before an evolution's conditions were met is never handed
// back once they are.

#include <functional>
#include <memory>
#include <vector>

#include "core/masterdata/CompanionRows.h"
#include "core/numbers/InfiniteFloat.h"

namespace qv::GameLogic {

// One companion's evolution rows, as the master data hands them out.
using CompanionEvolutionList = std::vector<std::shared_ptr<const CompanionEvolutionData>>;

// Whether the saved game meets an evolution row's conditions; asked only for rows with a condition.
using EvolutionConditionCheck = std::function<bool(const CompanionEvolutionData&)>;
// Installs the check (the save manager passes one that reads its record's owned accessories). An empty
// function puts back the default, which counts no accessory as owned.
void SetEvolutionConditionCheck(EvolutionConditionCheck check);

// Attack before modifiers; zero at level 0.
InfiniteFloat DefaultSupporterAttack(int supporterId, int level, const CompanionEvolutionList& list);
// Attack with the companion's modifiers.
InfiniteFloat SupporterAttack(int supporterId, int level, const CompanionEvolutionList& list);
// The same times the companion's shot interval, rounded at the end.
InfiniteFloat SupporterAttack(const CompanionData& companionData, int level, const CompanionEvolutionList& list);
// Attack without the active-skill boosts.
InfiniteFloat SupporterAttackExcludingActiveSkill(int supporterId, int level, const CompanionEvolutionList& list);
// Price of upCount levels (at least one) from level, before modifiers.
InfiniteFloat DefaultSupporterAttackCost(int supporterId, int level, int upCount, const CompanionEvolutionList& list);
// That price with the companions' upgrade-cost modifier.
InfiniteFloat SupporterAttackCost(int supporterId, int level, int upCount, const CompanionEvolutionList& list);
// Damage of a companion's critical hit from a shot's power.
InfiniteFloat CompanionCriticalMagnification(InfiniteFloat power);

}  // namespace qv::GameLogic
