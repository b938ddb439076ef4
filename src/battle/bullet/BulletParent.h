#pragma once
// The base of every projectile: a pooled object with a 2D body that carries its power and owner, is handed
// back to its pool when it hits or its lifetime runs out, and (penetrating) freezes the game briefly per hit.
//
// A bullet with an AnimationEventReceiver plays its hit on its animator ("Hit", "HitCritical", a thrown one
// picks one of four looks through the integer "Random") and is handed back by the clip's "OnEvent1"; one
// without a receiver is handed back at once.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/MainBattle.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/time/TimeManager.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "rules/BulletOwner.h"

namespace qv {

class EnemyParent;

class BulletParent : public platform::Component {
 public:
  // The groups a penetrating hit freezes: the cutter's stop leaves the hero's position group running.
  static constexpr std::array<TimeGroup, 2> CutterHitStopGroups{TimeGroup::Enemy, TimeGroup::EnemyPosition};
  static constexpr std::array<TimeGroup, 3> HitStopGroups{TimeGroup::PlayerPosition, TimeGroup::Enemy,
                                                          TimeGroup::EnemyPosition};
  static constexpr int ThrowedHitVariationCount = 4;

  // Set on the template.
  platform::Ref<platform::GameObject> hitEffectTemplate;
  std::string hitSEName;  // empty: none
  bool isThrowedBullet = false;
  TimeGroup timeGroup = TimeGroup::UnManaged;
  BulletOwner bulletOwner = BulletOwner::Player;
  bool isPenetrate = false;
  float hitInterval = 0.1f;  // real seconds of a penetrating hit's stop

  // The context of the bullet manager that rented the bullet (the main scene's or the quest's); empty for a bullet
  // made alone. The hit effects and the pools come through it.
  std::shared_ptr<MainBattle> battle;

  // Ends the flight and hands the bullet back (once).
  virtual void OnReturn();
  // Whether the bullet may hit that enemy.
  virtual bool CheckTarget(EnemyParent* enemy);

  void SetReturnCallback(std::function<void()> action);
  void Hit();
  void Hit(platform::Vector3 hitPosition);
  void PenetrateHit();

  BulletOwner GetBulletOwner() const { return bulletOwner; }
  bool IsPenetrate() const { return isPenetrate; }
  const InfiniteFloat& Power() const { return power; }
  bool IsCritical() const { return isCritical; }
  bool IsHaveHit() const { return isHaveHit; }
  bool IsHittable() const { return isHittable || frameCounter == frameCount; }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 protected:
  InfiniteFloat power;
  bool isHittable = true;
  bool isCritical = false;
  bool isHaveHit = false;
  std::function<void()> returnCallbackAction;
  std::uint32_t frameCounter = 0;
  std::uint32_t frameCount = 0xFFFFFFFFu;

 private:
  // The hit look on the bullet's animator; false when the bullet has no hit animation.
  bool PlayHitAnimation();
  void SetColliderEnabled(bool enabled);
};

}  // namespace qv
