#include "presentation/widgets/SomethingTo.h"

#include <limits>

#include "core/extensions/ActionExtensions.h"
#include "core/extensions/AnimationCurveExtensions.h"
#include "platform/scene/Time.h"

namespace qv {

void SomethingTo::Begin(FloatAction step, float interval, Action done, EasingType easingType) {
  SetUpdate(std::move(step), easingType);
  callback = done ? std::move(done) : ActionExtensions::EmptyAction;
  lerp = 0;
  speed = interval > 0 ? 1 / interval : std::numeric_limits<float>::infinity();
}

void SomethingTo::SetUpdate(FloatAction step, EasingType easingType) {
  if (!step) step = ActionExtensions::EmptyActionFloat;
  if (easingType == EasingType::Smooth)
    update = [step = std::move(step)](float t) {
      step(t >= 1 ? 1.0f : AnimationCurveExtensions::Smooth01.Evaluate(t));
    };
  else
    update = std::move(step);
}

void SomethingTo::Update() {
  if (lerp >= 1) return;
  // An endless speed (an interval of 0 or less) ends the tween now, whatever the frame time.
  lerp = speed == std::numeric_limits<float>::infinity() ? 1.0f : lerp + platform::Time::deltaTime() * speed;
  if (lerp >= 1) {
    lerp = 1;
    // Copies: the callback may start the next tween, which replaces both.
    auto step = update;
    auto done = callback;
    step(1);
    done();
    return;
  }
  auto step = update;
  step(lerp);
}

}  // namespace qv
