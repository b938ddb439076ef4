#pragma once
// Moves its object to the last place among its siblings on its first frame (drawn over them).

#include "platform/scene/Component.h"

namespace qv {

class SiblingIndexLastSetter : public platform::Component {
 public:
  void Start() override;
};

}  // namespace qv
