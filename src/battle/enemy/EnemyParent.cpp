#include "battle/enemy/EnemyParent.h"

#include <stdexcept>

#include "battle/GameManager.h"
#include "battle/enemy/EnemyManager.h"
#include "core/types/Const.h"
#include "platform/scene/Transform.h"
#include "presentation/sound/SoundManager.h"
#include "rules/GameLogic.h"

namespace qv {

using platform::AnimationEvent;
using platform::Animator;

const EnemyLinks& EnemyParent::Links() {
  static const EnemyLinks none;
  if (EnemyManager::ExistsInstance()) return EnemyManager::Instance()->links;
  return none;
}

void EnemyParent::HookAnimators() {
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
  transform().SetPosition({0, -10, 0});
  animator = GetComponent<Animator>();
  HookAnimators();
}

void EnemyParent::ChangeHP(float magnification) { hpCounter = hpCounter * magnification; }

bool EnemyParent::AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, HitCallback hitCallback, bool isBomb) {
  const EnemyLinks& links = Links();
  if (isDead) return false;
  if (!isBomb && (links.IsHeroDead() || isInvincible)) return false;
  const bool isCompanion = enemyType == EnemyType::Companion;
  if (!isCompanion && SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(DamageSEName, 1);
  GameManager::AddStatistics(StatisticsCategory::Damage, damage);

  if (bulletOwner == BulletOwner::Player) {
    const InfiniteFloat share = GameLogic::AllDamageMagnification();
    if (share > 0.0f && EnemyManager::ExistsInstance()) EnemyManager::Instance()->AllDamage(this, damage * share);
  }

  InfiniteFloat counted;
  if (hpCounter > damage) {
    hpCounter -= damage;
    counted = damage;
    if (hitCallback) hitCallback(false, isCompanion);
  } else {
    counted = hpCounter;  // overkill earns nothing
    hpCounter = InfiniteFloat::Zero();
    Dead();
    if (hitCallback) hitCallback(true, isCompanion);
  }

  if (auto stage = links.StageCount()) {
    InfiniteFloat points;
    bool isSkill = false;
    if (GameLogic::EnemyDamagePoint(*stage, bulletOwner, enemyType, counted, points, isSkill) && links.addPoint)
      links.addPoint(points, transform().position(), isSkill ? Const::MaxNormalPointEffectCount : 0);
  }
  return true;
}

void EnemyParent::Dead() {
  if (SoundManager::ExistsInstance()) {
    if (!deadSEName.empty()) SoundManager::Instance()->PlaySE(deadSEName, 1);
    if (!deadVoiceName.empty()) SoundManager::Instance()->PlayVoice(deadVoiceName);
  }
  isDead = true;
  auto callback = std::exchange(deadCallback, Action{});
  if (callback) callback();
  if (enemyType != EnemyType::Companion) {
    for (platform::Transform* child : transform().children())
      if (auto* childAnimator = child->gameObject().GetComponent<Animator>()) childAnimator->SetTrigger("Dead");
  }
}

void EnemyParent::CreateEffectHere(platform::GameObject* effectTemplate) {
  if (!effectTemplate) return;
  const EnemyLinks& links = Links();
  if (links.createEffect) {
    links.createEffect(*effectTemplate, transform().position());
    return;
  }
  platform::GameObject* effect = platform::Instantiate(effectTemplate);
  if (effect) effect->transform().SetPosition(transform().position());
}

void EnemyParent::InstantiateDeadEffect() {
  try {
    CreateEffectHere(deadEffectTemplate.Get());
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
  auto callback = std::exchange(destroyCallback, Action{});
  if (callback) callback();
  if (enemyType != EnemyType::Companion) InstantiateDeadEffect();
}

}  // namespace qv
