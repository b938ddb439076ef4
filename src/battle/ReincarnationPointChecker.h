#pragma once
// Re-evaluates the accessory draw against the owned reincarnation points whenever its object is enabled.

#include <memory>

#include "battle/MainBattle.h"
#include "platform/scene/Component.h"

namespace qv {

class ReincarnationPointChecker : public platform::Component {
 public:
  // The scene's context (the accessories and the reincarnation points).
  std::shared_ptr<MainBattle> battle;

  void OnEnable() override;
};

}  // namespace qv
