/*
 * Passes the currently owned points to the accessories' gacha check on enabling, unless the
 * context or either manager is missing.
 */
#include "battle/ReincarnationPointChecker.h"

#include "currency/ReincarnationPointManager.h"
#include "growth/accessory/ReincarnationAccessoryManager.h"

namespace qv {

void ReincarnationPointChecker::OnEnable() {
  if (!battle || !battle->accessories || !battle->reincarnationPoints) return;
  battle->accessories->CheckGacha(battle->reincarnationPoints->OwnPoint());
}

}  // namespace qv
