#include "battle/boss/EnemyCompanion.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "presentation/widgets/AnimationEventReceiver.h"

namespace qv {

void EnemyCompanion::Dead() {
  if (handedOver_) return;
  handedOver_ = true;
  Boss::Dead();
  const EnemyLinks& links = Links();
  if (links.destroyCompanion) links.destroyCompanion(*this);
  auto* receiver = GetComponent<AnimationEventReceiver>();
  if (!receiver) return;
  platform::Ref<EnemyCompanion> self(this);
  receiver->onEvent1.AddListener([self] {
    if (auto* c = self.Get(); c && Links().beginGetCompanion) Links().beginGetCompanion(*c);
  });
  receiver->onEvent2.AddListener([self] {
    if (Links().endGetCompanion) Links().endGetCompanion();
    if (auto* c = self.Get(); c && !c->gameObject().IsDestroying()) platform::Destroy(&c->gameObject());
  });
  receiver->onEvent3.AddListener([] {
    if (Links().heroGlad) Links().heroGlad();
  });
}

}  // namespace qv
