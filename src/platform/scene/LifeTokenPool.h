#pragma once
// Fresh identities for objects a pool keeps between uses. Renew ends the object's present life for every Ref to
// it (they test empty from then on, as after a Destroy) while the object itself lives on, and gives it a token
// no Ref holds: one it retired earlier whose last Ref has gone, else a new one. Once the Refs of earlier uses
// are let go, a renewal allocates nothing.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"

namespace qv::platform {

class LifeTokenPool {
 public:
  // Retired tokens kept at most; past that, the one held longest is let go (its Refs keep it alone).
  static constexpr std::size_t MaxRetired = 256;

  // A destroyed object is left as it is.
  void Renew(Object& object);
  std::size_t Retired() const { return retired_.size(); }

 private:
  std::vector<std::shared_ptr<detail::LifeBlock>> retired_;
};

}  // namespace qv::platform
