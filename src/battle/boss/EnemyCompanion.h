#pragma once
// The companion enemy: fought like a boss; defeating it wins the companion. Its death animation's events
// (through the animation-event receiver on its object) hand it over: event 1 begins the companion's arrival,
// event 2 ends it and removes the enemy, event 3 makes the hero glad.

#include "battle/boss/Boss.h"

namespace qv {

class EnemyCompanion : public Boss {
 public:
  bool IsCompanionEnemy() const override { return true; }
  void Dead() override;

 private:
  bool handedOver_ = false;
};

}  // namespace qv
