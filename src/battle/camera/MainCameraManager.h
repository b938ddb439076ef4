#pragma once
// The battle's world camera and the animator that shakes it (hits, criticals, deaths).

#include "core/extensions/SceneSingleton.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"

namespace qv {

class MainCameraManager final : public SceneSingleton<MainCameraManager> {
 public:
  platform::Ref<platform::Camera> mainCamera;
  platform::Ref<platform::Animator> cameraAnimator;

  void Awake() override { CheckInstance(); }
  platform::Camera* Camera() const { return mainCamera.Get(); }
  platform::Animator* CameraAnimator() const { return cameraAnimator.Get(); }
};

}  // namespace qv
