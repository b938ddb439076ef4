/*
 * Post queues a job that builds an object with this component around the action, and the
 * component's Update runs the action and destroys the object.
 */
#include "presentation/widgets/OneActionComponent.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/MainThreadQueue.h"

namespace qv {

void OneActionComponent::SetAction(Action newAction) {
  action = std::move(newAction);
  hasAction = true;
}

void OneActionComponent::Update() {
  if (!hasAction) return;
  // Cleared before the call, so the action cannot run a second time.
  hasAction = false;
  if (action) action();
  platform::Destroy(&gameObject());
}

void OneActionComponent::Post(Action action) {
  platform::MainThreadQueue::Post([action = std::move(action)] {
    auto* object = platform::GameObject::Create("OneActionComponent");
    object->AddComponent<OneActionComponent>()->SetAction(action);
  });
}

}  // namespace qv
