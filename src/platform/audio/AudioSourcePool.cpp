/*
 * Hands out kept sources last in, first out, and strips each one to a new source's state when it
 * comes back.
 */
#include "platform/audio/AudioSourcePool.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace qv::platform {

AudioSource* AudioSourcePool::Take(GameObject& owner) {
  while (!kept_.empty()) {
    AudioSource* source = kept_.back().Get();
    kept_.pop_back();
    if (!source || source->IsDestroying() || &source->gameObject() != &owner) continue;
    source->SetEnabled(true);
    return source;
  }
  return owner.AddComponent<AudioSource>();
}

void AudioSourcePool::Return(AudioSource* source) {
  if (!source || !source->IsAlive() || source->IsDestroying()) return;
  if (std::any_of(kept_.begin(), kept_.end(), [source](const Ref<AudioSource>& k) { return k.Get() == source; }))
    return;
  source->ResetToNew();
  source->SetEnabled(false);
  tokens_.Renew(*source);
  // This Ref is made after the renewal; one taken earlier would test empty, and Take would pass
  // the source over.
  kept_.emplace_back(source);
}

}  // namespace qv::platform
