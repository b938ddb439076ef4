#include "battle/ReincarnationPointChecker.h"

#include "battle/GameManager.h"
#include "currency/ReincarnationPointManager.h"

namespace qv {

void ReincarnationPointChecker::OnEnable() {
  if (!GameManager::ExistsInstance() || !ReincarnationPointManager::ExistsInstance()) return;
  auto& check = GameManager::Instance()->links.checkAccessoryGacha;
  if (check) check(ReincarnationPointManager::Instance()->OwnPoint());
}

}  // namespace qv
