#pragma once
// The base of every enemy: hit points, damage, death and the points that damage earns. The animators of the
// enemy end each step of its life through animation events: "OnPlace" at the start of the appearance (the enemy
// goes to its stand position), "OnEndAppear" at its end, "OnBeginDeadEffect" in the death animation and
// "OnEndDead" at the end of it (the enemy's object is destroyed).

#include <functional>
#include <memory>
#include <string>

#include "battle/MainBattle.h"
#include "core/numbers/InfiniteFloat.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "rules/BulletOwner.h"
#include "rules/EnemyType.h"

namespace qv {

class EnemyParent : public platform::Component {
 public:
  using Action = std::function<void()>;
  // Told whether the hit killed the enemy and whether it is a companion enemy.
  using HitCallback = std::function<void(bool isDead, bool isCompanion)>;

  static inline const std::string DamageSEName = "Sounds/SE/se_38_damage_reaction";

  // Set on the template.
  platform::Ref<platform::GameObject> deadEffectTemplate;
  std::string deadSEName;
  std::string deadVoiceName;  // empty: none

  void Initialize(EnemyType enemyType, InfiniteFloat hp, Action endAppearAction, Action deadCallback,
                  Action destroyCallback);

  virtual void ChangeHP(float magnification);
  // Whether the damage was taken. A bomb's damage is never refused; other damage is refused while the hero is
  // dead, while the enemy is invincible, and once it is dead.
  virtual bool AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, HitCallback hitCallback, bool isBomb);
  virtual void Dead();
  // The death effect at the enemy's position. Throws std::runtime_error ("LOG <name> <isDied> <isDestroyed>
  // <error>") when it cannot be created.
  virtual void InstantiateDeadEffect();
  void OnDestroy() override;
  virtual void AddSubEnemyBombDamage() = 0;
  virtual void OnEndAppear();
  void OnBeginDeadEffect();

  // Where the appearance brings the enemy (set by the spawner after Initialize).
  platform::Vector3 standPosition;
  void OnPlace();
  void OnEndDead();

  bool IsDead() const { return isDead; }
  EnemyType GetEnemyType() const { return enemyType; }
  bool IsBoss() const { return EnemyTypeExtension::IsBoss(enemyType); }
  bool IsInvincible() const { return isInvincible; }
  void SetInvincible(bool invincible) { isInvincible = invincible; }
  InfiniteFloat MaxHp() const { return maxHp; }
  InfiniteFloat Hp() const { return hpCounter; }
  platform::Animator* GetAnimator() const { return animator.Get(); }

  // The context of the manager that made the enemy (the main scene's or the quest's); empty for an enemy made
  // alone. The enemy reaches the hero, the stage, the points and the effects through it.
  std::shared_ptr<MainBattle> battle;

  // A damage number over the enemy (none without the scene's damage numbers).
  void ShowDamage(const InfiniteFloat& damage) const;

 protected:
  // A part of the context: null without a context or while that part is not built.
  template <class Part>
  Part* Neighbour(platform::Ref<Part> MainBattle::*part) const {
    return qv::Neighbour(battle, part);
  }
  // The main-stage hero is there and down (damage is refused then).
  bool IsHeroDead() const;

  // Listens to the events of the enemy's own animator and of its direct children's.
  void HookAnimators();
  // The effect template at the enemy's position (through the scene's effect link when set).
  void CreateEffectHere(platform::GameObject* effectTemplate);

  InfiniteFloat maxHp;
  InfiniteFloat hpCounter;
  Action endAppearAction;
  Action deadCallback;
  Action destroyCallback;
  bool isDead = false;
  EnemyType enemyType = EnemyType::Sub;
  bool isInvincible = false;
  std::string objectName;
  platform::Ref<platform::Animator> animator;
  bool isDied = false;
  bool isDestroyed = false;

 private:
  bool hooked_ = false;
};

}  // namespace qv
