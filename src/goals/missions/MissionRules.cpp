#include "goals/missions/MissionRules.h"

#include <algorithm>
#include <cmath>

#include "core/save/GameData.h"

namespace qv::MissionRules {

bool IsEligible(const MissionData& row, int clearedStageCount) {
  return row.clearStageMin <= clearedStageCount && (row.clearStageMax == 0 || row.clearStageMax > clearedStageCount);
}

Rows Candidates(const Rows& rows, const OrderedMap<int, int>& active, int clearedStageCount) {
  Rows candidates;
  for (const auto& row : rows)
    if (row && row->id != PlaceholderId && !active.Contains(row->id) && IsEligible(*row, clearedStageCount))
      candidates.push_back(row);
  return candidates;
}

int CatchUpCount(double elapsedSeconds, float interval, int freeSlots) {
  if (freeSlots <= 0) return 0;
  if (!(interval > 0)) return freeSlots;
  // Counted in single precision as the timer's intervals are; the first start after a new record lies ages
  // after the minimum date, so the quotient is compared before it could overflow an int.
  const float intervals = std::floor(static_cast<float>(std::max(0.0, elapsedSeconds)) / interval);
  if (!(intervals < static_cast<float>(freeSlots))) return freeSlots;
  return std::min(static_cast<int>(intervals) + 1, freeSlots);
}

std::int64_t AddSeconds(std::int64_t packed, double seconds) {
  using PackedDateTime::Ticks;
  const auto ticks = static_cast<std::int64_t>(std::llround(seconds * 1e7));
  return PackedDateTime::FromUtc(PackedDateTime::ToUtc(packed) + Ticks(ticks));
}

}  // namespace qv::MissionRules
