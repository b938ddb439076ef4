#pragma once
// The camera the UI canvases are drawn with (point effects fly to the counters in its space).

#include "core/extensions/SceneSingleton.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"

namespace qv {

class UICameraManager final : public SceneSingleton<UICameraManager> {
 public:
  platform::Ref<platform::Camera> uiCamera;

  void Awake() override { CheckInstance(); }
  platform::Camera* Camera() const { return uiCamera.Get(); }
};

}  // namespace qv
