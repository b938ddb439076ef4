#pragma once
// The rules of the missions apart from the scene: which rows may be drawn, how many missions a time away brings,
// and the packed times they are due at.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/extensions/OrderedMap.h"
#include "core/masterdata/GoalRows.h"

namespace qv::MissionRules {

// The key of the placeholder entry of the mission map; never an active mission.
inline constexpr int PlaceholderId = -1;

using Rows = std::vector<std::shared_ptr<const MissionData>>;

// Whether a row may be drawn at that cleared-stage count: from its lower bound on, below its upper bound (0: none).
bool IsEligible(const MissionData& row, int clearedStageCount);

// The rows that may be drawn, in sheet order: eligible and not active.
Rows Candidates(const Rows& rows, const OrderedMap<int, int>& active, int clearedStageCount);

// How many missions the catch-up draws when the next one was due `elapsedSeconds` ago: one for the due time and
// one per whole interval since, never more than the free slots.
int CatchUpCount(double elapsedSeconds, float interval, int freeSlots);

// A packed time `seconds` later (earlier when negative).
std::int64_t AddSeconds(std::int64_t packed, double seconds);

}  // namespace qv::MissionRules
