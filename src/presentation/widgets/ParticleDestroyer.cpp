/*
 * Start works out the wait under the Destroyer rule and sets one timer, which runs the callback
 * and then destroys the object. The callback is read when the timer fires, so SetCallback still
 * counts after Start.
 */
#include "presentation/widgets/ParticleDestroyer.h"

#include "core/extensions/ActionExtensions.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"
#include "presentation/widgets/ParticleLifetime.h"

namespace qv {

void ParticleDestroyer::SetCallback(std::function<void()> action) {
  callback = action ? std::move(action) : ActionExtensions::EmptyAction;
}

void ParticleDestroyer::Start() {
  float lifetime = ParticleLifetime::Longest(transform(), ParticleLifetime::Rule::Destroyer);
  SceneTimerExtensions::CallWaitForSeconds(this, lifetime, [this] {
    if (callback) callback();
    platform::Destroy(&gameObject());
  });
}

}  // namespace qv
