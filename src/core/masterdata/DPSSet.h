#pragma once
// One second of damage: the hero's and the companions', as the damage-per-second display collects them.

#include "core/numbers/InfiniteFloat.h"

namespace qv {

struct DPSSet {
  InfiniteFloat playerDPS = InfiniteFloat::Zero();
  InfiniteFloat companionDPS = InfiniteFloat::Zero();
};

}  // namespace qv
