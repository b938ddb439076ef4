/*
 * Each overload fills in what the caller left out, the current scale or an empty callback, and
 * ends in the five-argument form. That one stores both scales and gives Begin a step that
 * interpolates between them.
 */
#include "presentation/widgets/LocalScaleTo.h"

#include "core/extensions/ActionExtensions.h"
#include "platform/scene/Transform.h"

namespace qv {

using platform::Vector3;

void LocalScaleTo::ChangeLocalScale(Vector3 target, float interval, EasingType easingType) {
  ChangeLocalScale(transform().localScale(), target, interval, ActionExtensions::EmptyAction, easingType);
}

void LocalScaleTo::ChangeLocalScale(Vector3 target, float interval, Action done, EasingType easingType) {
  ChangeLocalScale(transform().localScale(), target, interval, std::move(done), easingType);
}

void LocalScaleTo::ChangeLocalScale(Vector3 from, Vector3 target, float interval, EasingType easingType) {
  ChangeLocalScale(from, target, interval, ActionExtensions::EmptyAction, easingType);
}

void LocalScaleTo::ChangeLocalScale(Vector3 from, Vector3 target, float interval, Action done, EasingType easingType) {
  // The step reads these fields each time it runs. From 1 to 2, a step value of 0.25 sets 1.25.
  fromLocalScale = from;
  targetLocalScale = target;
  Begin([this](float t) { transform().SetLocalScale(Vector3::Lerp(fromLocalScale, targetLocalScale, t)); }, interval,
        std::move(done), easingType);
}

}  // namespace qv
