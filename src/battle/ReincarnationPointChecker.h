#pragma once
// Re-evaluates the accessory draw against the owned reincarnation points whenever its object is enabled.

#include "platform/scene/Component.h"

namespace qv {

class ReincarnationPointChecker : public platform::Component {
 public:
  void OnEnable() override;
};

}  // namespace qv
