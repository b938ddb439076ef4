#pragma once
// Sources kept on one object for one sound after another, so playing a sound adds and destroys no component.
// Take hands out an enabled source with a new source's settings: a kept one, or one added to the object. Return
// stops a source, clears what its sound set, disables it and keeps it; its identity is renewed, so every Ref
// taken to it while it played tests empty, as after a Destroy, and never reaches its next sound. Warm, neither
// allocates.

#include <cstddef>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/scene/LifeTokenPool.h"
#include "platform/scene/Ref.h"

namespace qv::platform {

class GameObject;

class AudioSourcePool {
 public:
  // A source on `owner`; kept sources of another object, or destroyed ones, are passed over.
  AudioSource* Take(GameObject& owner);
  // Null, or a source kept already, is ignored.
  void Return(AudioSource* source);
  // The sources kept for later sounds.
  std::size_t Kept() const { return kept_.size(); }

 private:
  std::vector<Ref<AudioSource>> kept_;
  LifeTokenPool tokens_;
};

}  // namespace qv::platform
