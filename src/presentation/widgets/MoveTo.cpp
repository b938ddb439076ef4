/*
 * Moves an object by keeping the start and target in fields and handing the base tween a step that
 * writes the interpolated world position. Three of the four overloads only fill in a missing start
 * or callback, and all end in the last one, which starts the tween.
 */
#include "presentation/widgets/MoveTo.h"

#include "core/extensions/ActionExtensions.h"
#include "platform/scene/Transform.h"

namespace qv {

using platform::Vector3;

void MoveTo::Awake() { initializePosition = transform().position(); }

void MoveTo::ChangePosition(Vector3 target, float interval, EasingType easingType) {
  ChangePosition(transform().position(), target, interval, ActionExtensions::EmptyAction, easingType);
}

void MoveTo::ChangePosition(Vector3 target, float interval, Action done, EasingType easingType) {
  ChangePosition(transform().position(), target, interval, std::move(done), easingType);
}

void MoveTo::ChangePosition(Vector3 from, Vector3 target, float interval, EasingType easingType) {
  ChangePosition(from, target, interval, ActionExtensions::EmptyAction, easingType);
}

void MoveTo::ChangePosition(Vector3 from, Vector3 target, float interval, Action done, EasingType easingType) {
  fromPosition = from;
  targetPosition = target;
  // Both ends are read from the fields at each step: from x = 2 to x = 10, t = 0.25 gives 4.
  Begin([this](float t) { transform().SetPosition(Vector3::Lerp(fromPosition, targetPosition, t)); }, interval,
        std::move(done), easingType);
}

}  // namespace qv
