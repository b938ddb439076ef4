#pragma once
// Destroys an effect's object once its particles have run out (counted from its first frame, scaled
// time), running a callback just before.

#include <functional>

#include "platform/scene/Component.h"

namespace qv {

class ParticleDestroyer : public platform::Component {
 public:
  void SetCallback(std::function<void()> callback);
  void Start() override;

 private:
  std::function<void()> callback;
};

}  // namespace qv
