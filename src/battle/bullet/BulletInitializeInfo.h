#pragma once
// How a shooter launches its bullets: where they appear relative to the shooter, how fast, how widely they
// spread and how long they live without hitting. Set on each shooter in the scene.

#include "platform/math/Math.h"

namespace qv {

struct BulletInitializeInfo {
  platform::Vector3 instantiatePivot;
  platform::Vector2 velocity;
  float randomAngle = 0;  // degrees either side
  float lifeTime = 2;     // seconds

  platform::Vector3 InstantiatePivot() const { return instantiatePivot; }
  platform::Vector2 Velocity() const { return velocity; }
  float RandomAngle() const { return randomAngle; }
  float LifeTime() const { return lifeTime; }
  // The velocity turned by a uniform random angle within ±randomAngle degrees (the game's random source).
  platform::Vector2 RandomVelocity() const;
};

}  // namespace qv
