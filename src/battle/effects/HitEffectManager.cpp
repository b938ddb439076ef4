/*
 * Plays hit effects from pools made on first use: CreateEffect rents an instance, places it and
 * leaves it to its own end event to go back.
 */
#include "battle/effects/HitEffectManager.h"

#include "platform/io/Log.h"
#include "platform/scene/Transform.h"
#include "services/device/InitializeAppSettings.h"

namespace qv {

void HitEffectManager::Awake() {
  if (CheckInstance()) return;
  isLowPower = InitializeAppSettings::ReadLowPower();
}

void HitEffectManager::CreateEffect(const platform::GameObject* effectTemplate, platform::Vector3 position) {
  if (isLowPower || !effectTemplate) return;
  auto* receiver = effectTemplate->GetComponent<ParticleEventReceiver>();
  if (!receiver) {
    platform::Log::Warning("The effect {} cannot tell its end and is not shown", effectTemplate->name());
    return;
  }
  // Templates are told apart by name alone, so two with the same name share the pool built from
  // the first.
  auto& pool = effectPoolDictionary[effectTemplate->name()];
  if (!pool) pool = std::make_unique<SimpleObjectPool<ParticleEventReceiver>>(receiver, effectParentTransform.Get());
  ParticleEventReceiver* effect = pool->Rent();
  if (!effect) return;
  effect->transform().SetPosition(position);
  SimpleObjectPool<ParticleEventReceiver>* owner = pool.get();
  // Each rental adds a listener, so it clears the event as it fires; otherwise a reused effect
  // would be returned once per earlier rental.
  effect->OnEnd().AddListener([owner, effect] {
    effect->OnEnd().RemoveAllListeners();
    owner->Return(effect);
  });
}

}  // namespace qv
