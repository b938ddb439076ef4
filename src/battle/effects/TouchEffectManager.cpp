/*
 * Turns a press of the primary button into a ripple. Update picks a camera, drops presses over the
 * share button, and places a copy of the template under the manager. AllDestroyEffects later finds
 * the copies among the manager's children by name, so it does not reach a ripple instantiated
 * under another parent.
 */
#include "battle/effects/TouchEffectManager.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiEventSystem.h"

namespace qv {

using platform::Camera;
using platform::Vector3;

void TouchEffectManager::Awake() { CheckInstance(); }

Camera* TouchEffectManager::RippleCamera() {
  const std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.size() <= 1) return Camera::main() ? Camera::main() : (cameras.empty() ? nullptr : cameras.front());
  Camera* deepest = nullptr;
  float depth = -10;
  for (Camera* camera : cameras) {
    // The strict comparison keeps the earlier camera on a tie: depths 0, 2, 2 choose the second
    // one.
    if (camera->depth() > depth) {
      depth = camera->depth();
      deepest = camera;
    }
  }
  return deepest;
}

bool TouchEffectManager::IsOverShareButton(platform::Vector2 screenPoint) {
  platform::EventSystem* eventSystem = platform::EventSystem::current();
  if (!eventSystem) return false;
  platform::PointerEventData pointer;
  pointer.position = screenPoint;
  // The list is a member reused by each call, so hits left from an earlier press must not count
  // for this one.
  raycastResults.clear();
  eventSystem->RaycastAll(pointer, raycastResults);
  // A hit at any place in the list counts, not just the first, and the name only has to contain
  // the text.
  for (const auto& hit : raycastResults)
    if (hit.gameObject && hit.gameObject->name().find(ShareButtonName) != std::string::npos) return true;
  return false;
}

void TouchEffectManager::Update() {
  if (!platform::Input::GetMouseButtonDown(0)) return;
  Camera* camera = RippleCamera();
  if (!camera) return;
  const platform::Vector2 pointer = platform::Input::MousePosition();
  if (IsOverShareButton(pointer)) return;
  Vector3 world = camera->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, 0));
  // The ripple lies in the plane z = 0, whatever depth the conversion gave.
  world.z = 0;
  InstantiateEffect(world, &transform());
}

platform::GameObject* TouchEffectManager::InstantiateEffect(Vector3 position, platform::Transform* parent) {
  platform::Transform* source = effectTemplate.Get();
  if (!source) return nullptr;
  platform::GameObject* ripple = platform::Instantiate(&source->gameObject(), parent);
  if (!ripple) return nullptr;
  ripple->transform().SetPosition(position);
  ripple->transform().SetRotation(platform::Quaternion::Identity());
  // Activated last, when it is already in place, so the template itself may be kept inactive.
  ripple->SetActive(true);
  return ripple;
}

void TouchEffectManager::AllDestroyEffects() {
  const platform::Transform* source = effectTemplate.Get();
  if (!source) return;
  const std::string& name = source->gameObject().name();
  // Runs over a copy of the child list, so a child leaving the list during the loop cannot disturb
  // it.
  for (platform::Transform* child : std::vector<platform::Transform*>(transform().children()))
    if (child->gameObject().name().find(name) != std::string::npos) platform::Destroy(&child->gameObject());
}

}  // namespace qv
