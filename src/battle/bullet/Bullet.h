#pragma once
// The hero's bullet (thrown shots and the skills' bullets): launched with a power and a velocity, it lives
// for its lifetime counted in its time group, so a hit stop that freezes the group freezes its lifetime too.

#include "battle/bullet/BulletInitializeInfo.h"
#include "battle/bullet/BulletParent.h"

namespace qv {

class Bullet : public BulletParent {
 public:
  // Launch with the info's random velocity (laser, machine gun).
  void Initialize(InfiniteFloat power, const BulletInitializeInfo& bulletInitializeInfo, bool isCritical);
  // Launch with a given velocity (thrown shots, cutter).
  void Initialize(InfiniteFloat power, const BulletInitializeInfo& bulletInitializeInfo, platform::Vector3 velocity,
                  bool isCritical);
  void OnReturn() override;
  void OnDestroy() override;

 protected:
  TimeManagedRoutine lifetimeWait;
};

}  // namespace qv
