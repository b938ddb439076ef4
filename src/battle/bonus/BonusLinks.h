#pragma once
// What the rewards reach through slots: the companions' power and the point effects. Each slot is filled when the
// main scene is built; an empty slot keeps the reward flowing without it (see each slot). The other parts of the
// scene the rewards reach through its context; the dialogs and the rewarded video they open directly.

#include <functional>

#include "core/numbers/InfiniteFloat.h"
#include "platform/math/Math.h"

namespace qv {

struct BonusLinks {
  // The companions' total attack without active skills (CompanionManager.GetCompanionsPowerExcludingActiveSkill);
  // empty: no companion power, so nothing is earned while away.
  std::function<InfiniteFloat()> companionsPowerExcludingActiveSkill;
  // Points credited at once and flown from a world position as at most `maxEffectCount` point sprites
  // (PointEffectManager.AddPoint); empty: the points go straight to the point counter.
  std::function<void(platform::Vector3 position, const InfiniteFloat& points, int maxEffectCount)> addPointEffect;
};

}  // namespace qv
