/*
 * Copies the order over once in Awake, so sortingOrder must be set before then.
 */
#include "presentation/widgets/ParticleSystemSortingOrder.h"

#include "platform/render/Particles.h"
#include "platform/scene/GameObject.h"

namespace qv {

void ParticleSystemSortingOrder::Awake() {
  if (auto* system = GetComponent<platform::ParticleSystem>()) system->SetSortingOrder(sortingOrder);
}

}  // namespace qv
