#pragma once
// Sets the drawing order of the particle system on its object when created.

#include "platform/scene/Component.h"

namespace qv {

class ParticleSystemSortingOrder : public platform::Component {
 public:
  // Set by the screen.
  int sortingOrder = 0;

  void Awake() override;
};

}  // namespace qv
