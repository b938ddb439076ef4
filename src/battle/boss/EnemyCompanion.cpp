/*
 * Splits the companion's defeat in two: the stage is told at once, and the rest follows the death
 * animation's events, whose listeners look the enemy up again when they run.
 */
#include "battle/boss/EnemyCompanion.h"

#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "presentation/widgets/AnimationEventReceiver.h"

namespace qv {

void EnemyCompanion::Dead() {
  // A second pass would add the listeners again and run each event's work twice.
  if (handedOver_) return;
  handedOver_ = true;
  Boss::Dead();
  if (StageManager* stage = Neighbour(&MainBattle::stage)) stage->DestroyCompanion(*this);
  auto* receiver = GetComponent<AnimationEventReceiver>();
  if (!receiver) return;
  platform::Ref<EnemyCompanion> self(this);
  receiver->onEvent1.AddListener([self] {
    if (EnemyCompanion* c = self.Get())
      if (StageManager* stage = c->Neighbour(&MainBattle::stage)) stage->BeginGetCompanion(*c);
  });
  receiver->onEvent2.AddListener([self] {
    EnemyCompanion* c = self.Get();
    if (StageManager* stage = c ? c->Neighbour(&MainBattle::stage) : nullptr) stage->EndGetCompanion();
    // Comes after EndGetCompanion; the check keeps a repeated event from destroying the object
    // again.
    if (c && !c->gameObject().IsDestroying()) platform::Destroy(&c->gameObject());
  });
  receiver->onEvent3.AddListener([self] {
    if (Player* hero = self ? self->Neighbour(&MainBattle::hero) : nullptr) hero->AnimationGlad();
  });
}

}  // namespace qv
