#pragma once
// A companion on the field: shoots at its own interval (times its attack-speed factor) while the hero lets it act,
// now and then a critical shot of five times the power.

#include <functional>
#include <memory>
#include <string>

#include "battle/MainBattle.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "rules/ChangeEvent.h"

namespace qv {

class CompanionBullet;

class Companion : public platform::Component {
 public:
  // Set on the template.
  platform::Ref<CompanionBullet> bulletTemplate;
  platform::Ref<CompanionBullet> criticalBulletTemplate;
  std::string shotSEName;
  platform::Ref<platform::Animator> animator;

  // Whether the hero lets the companion act (set by its manager; empty: always).
  std::function<bool()> isActionable;
  // The companion's attack-speed subscription, kept as long as the companion (set by its manager; shared so the
  // component stays copyable as a template).
  std::shared_ptr<Subscription> attackSpeedSubscription;
  // The context of the manager that released the companion (the main scene's or the quest's): its shots come from
  // the context's bullet pools (none without them).
  std::shared_ptr<MainBattle> battle;

  // `id` is the evolution row whose form this object shows.
  void Initialize(int id, InfiniteFloat power, float shotInterval);
  void UpdatePower(InfiniteFloat power) { this->power = power; }
  void ChangeShotIntervalMagnification(float shotIntervalMagnification) {
    this->shotIntervalMagnification = shotIntervalMagnification;
  }
  void SetMainScene(bool isMainScene) { this->isMainScene = isMainScene; }

  // Advances the timer by a frame's time; true when a shot is due (at most one a frame, the rest carries over).
  bool AdvanceShotTimer(float deltaTime);
  // One shot: its sound, a normal or critical bullet from the pool, the trigger "Shot".
  void Shot();

  void Update() override;

  float ShotInterval() const { return shotInterval; }
  int ID() const { return id; }
  const InfiniteFloat& Power() const { return power; }
  float ShotIntervalMagnification() const { return shotIntervalMagnification; }
  float ShotTimer() const { return shotTimer; }
  bool IsMainScene() const { return isMainScene; }
  // How many shots were fired, and whether the last one was critical (what the field shows, for the HUD and tests).
  int ShotCount() const { return shotCount; }
  bool LastShotCritical() const { return lastShotCritical; }

 private:
  float shotInterval = 2.0f;
  int id = 0;
  float shotTimer = 0.0f;
  InfiniteFloat power = InfiniteFloat::Zero();
  float shotIntervalMagnification = 1.0f;
  bool isMainScene = false;
  int shotCount = 0;
  bool lastShotCritical = false;
};

}  // namespace qv
