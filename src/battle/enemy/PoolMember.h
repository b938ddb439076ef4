#pragma once
// Marks an object that a pool rented out: how to give it back. Whatever removes such an object from play hands
// it back instead of destroying it, so the pool never rents out a destroyed object.

#include <functional>

#include "platform/scene/Component.h"

namespace qv {

class PoolMember : public platform::Component {
 public:
  std::function<void()> returnToPool;

  // Gives the object back once; false when it has no way back (the caller destroys it then).
  bool Return() {
    if (!returnToPool) return false;
    returnToPool();
    return true;
  }
};

}  // namespace qv
