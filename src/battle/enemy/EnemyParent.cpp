/*
 * Carries an enemy from spawn to removal, driven by damage and animation events. Initialize has to
 * come first: it stores the hit points and callbacks, parks the enemy and hooks the animators.
 * AddDamage then lowers hpCounter and calls Dead when nothing is left; events of the death clip
 * later come back to OnBeginDeadEffect and OnEndDead. The hero, stage and effects are reached
 * through the battle context, and each of them may be null.
 */
#include "battle/enemy/EnemyParent.h"

#include <stdexcept>

#include "battle/BattleStatistics.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/effects/HitEffectManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/points/PointEffectManager.h"
#include "battle/stage/StageManager.h"
#include "core/types/Const.h"
#include "platform/scene/Transform.h"
#include "presentation/sound/SoundManager.h"
#include "rules/GameLogic.h"

namespace qv {

using platform::AnimationEvent;
using platform::Animator;

bool EnemyParent::IsHeroDead() const {
  // Without a context the hero is null and counts as not dead, so an enemy made alone still takes
  // damage.
  const Player* hero = Neighbour(&MainBattle::hero);
  return hero && hero->IsDead();
}

void EnemyParent::ShowDamage(const InfiniteFloat& damage) const {
  if (DamageEffectManager* numbers = Neighbour(&MainBattle::damageEffects))
    numbers->AddEffect(damage, transform().position(), false);
}

void EnemyParent::HookAnimators() {
  // A second Initialize must not add the handlers again, or each event would run its step twice.
  if (hooked_) return;
  hooked_ = true;
  std::vector<Animator*> animators;
  if (auto* own = GetComponent<Animator>()) animators.push_back(own);
  for (platform::Transform* child : transform().children())
    if (auto* childAnimator = child->gameObject().GetComponent<Animator>()) animators.push_back(childAnimator);
  for (Animator* each : animators) {
    each->AddEventHandler(this, "OnPlace", [this](const AnimationEvent&) { OnPlace(); });
    each->AddEventHandler(this, "OnEndAppear", [this](const AnimationEvent&) { OnEndAppear(); });
    each->AddEventHandler(this, "OnBeginDeadEffect", [this](const AnimationEvent&) { OnBeginDeadEffect(); });
    each->AddEventHandler(this, "OnEndDead", [this](const AnimationEvent&) { OnEndDead(); });
  }
}

void EnemyParent::OnPlace() { transform().SetPosition(standPosition); }

void EnemyParent::OnEndDead() {
  // The event can arrive while the object is already being destroyed.
  if (!gameObject().IsDestroying()) platform::Destroy(&gameObject());
}

void EnemyParent::Initialize(EnemyType type, InfiniteFloat hp, Action endAppear, Action dead, Action destroy) {
  enemyType = type;
  endAppearAction = std::move(endAppear);
  deadCallback = std::move(dead);
  destroyCallback = std::move(destroy);
  maxHp = hp;
  hpCounter = hp;
  objectName = gameObject().name();
  // Parked below the field until "OnPlace" moves it to standPosition.
  transform().SetPosition({0, -10, 0});
  animator = GetComponent<Animator>();
  HookAnimators();
}

// Only the current hit points change: 100 of 100 at 0.5 becomes 50 of 100.
void EnemyParent::ChangeHP(float magnification) { hpCounter = hpCounter * magnification; }

bool EnemyParent::AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, HitCallback hitCallback, bool isBomb) {
  if (isDead) return false;
  // A bomb passes both the hero's death and invincibility; only the isDead check above stops it.
  if (!isBomb && (IsHeroDead() || isInvincible)) return false;
  const bool isCompanion = enemyType == EnemyType::Companion;
  if (!isCompanion && SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(DamageSEName, 1);
  // The statistic takes the full damage, overkill included, unlike the points below.
  CountStatistic(battle.get(), StatisticsCategory::Damage, damage);

  if (bulletOwner == BulletOwner::Player) {
    const InfiniteFloat share = GameLogic::AllDamageMagnification();
    if (EnemyManager* enemies = Neighbour(&MainBattle::enemies); share > 0.0f && enemies)
      enemies->AllDamage(this, damage * share);
  }

  InfiniteFloat counted;
  // Damage equal to the hit points kills. With 100 left, a hit of 30 leaves 70 and counts 30; a
  // hit of 130 leaves 0 and counts 100.
  if (hpCounter > damage) {
    hpCounter -= damage;
    counted = damage;
    if (hitCallback) hitCallback(false, isCompanion);
  } else {
    counted = hpCounter;  // overkill earns nothing
    hpCounter = InfiniteFloat::Zero();
    // Dead runs before the hit callback, so the callback already finds IsDead() true.
    Dead();
    if (hitCallback) hitCallback(true, isCompanion);
  }

  // Damage earns points only where the stage is known.
  if (const StageManager* stage = Neighbour(&MainBattle::stage)) {
    InfiniteFloat points;
    bool isSkill = false;
    PointEffectManager* effects = Neighbour(&MainBattle::pointEffects);
    if (GameLogic::EnemyDamagePoint(stage->StageCount(), bulletOwner, enemyType, counted, points, isSkill) && effects)
      effects->AddPoint(transform().position(), points, isSkill ? Const::MaxNormalPointEffectCount : 0, true);
  }
  return true;
}

void EnemyParent::Dead() {
  if (SoundManager::ExistsInstance()) {
    if (!deadSEName.empty()) SoundManager::Instance()->PlaySE(deadSEName, 1);
    if (!deadVoiceName.empty()) SoundManager::Instance()->PlayVoice(deadVoiceName);
  }
  // Set before the callback, so that damage dealt from inside it is refused.
  isDead = true;
  // Emptying the member first keeps the callback to one run, even if Dead is entered again.
  auto callback = std::exchange(deadCallback, Action{});
  if (callback) callback();
  if (enemyType != EnemyType::Companion) {
    for (platform::Transform* child : transform().children())
      if (auto* childAnimator = child->gameObject().GetComponent<Animator>()) childAnimator->SetTrigger("Dead");
  }
}

void EnemyParent::CreateEffectHere(platform::GameObject* effectTemplate) {
  if (!effectTemplate) return;
  if (HitEffectManager* effects = Neighbour(&MainBattle::hitEffects)) {
    effects->CreateEffect(effectTemplate, transform().position());
    return;
  }
  platform::GameObject* effect = platform::Instantiate(effectTemplate);
  if (effect) effect->transform().SetPosition(transform().position());
}

void EnemyParent::InstantiateDeadEffect() {
  try {
    CreateEffectHere(deadEffectTemplate.Get());
    // Reached only once the effect call has returned, so a first failure reports False.
    isDied = true;
  } catch (const std::exception& error) {
    throw std::runtime_error("LOG " + objectName + " " + (isDied ? "True" : "False") + " " +
                             (isDestroyed ? "True" : "False") + " " + error.what());
  }
}

void EnemyParent::OnDestroy() { isDestroyed = true; }

void EnemyParent::OnEndAppear() {
  if (endAppearAction) endAppearAction();
}

void EnemyParent::OnBeginDeadEffect() {
  // Runs at most once, and before the death effect.
  auto callback = std::exchange(destroyCallback, Action{});
  if (callback) callback();
  if (enemyType != EnemyType::Companion) InstantiateDeadEffect();
}

}  // namespace qv
