#pragma once
// The ripple under the finger: each time the primary pointer goes down, a copy of the ripple template appears at
// the world point under it, unless the pointer is over the share button. The ripple ends itself (its clip's last
// event destroys it).

#include <string_view>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"

namespace qv::platform {
class Camera;
}

namespace qv {

class TouchEffectManager final : public SceneSingleton<TouchEffectManager> {
 public:
  static constexpr std::string_view ShareButtonName = "shareButton";

  // Set in the scene.
  platform::Ref<platform::Transform> effectTemplate;

  void Awake() override;
  void Update() override;

  // A copy of the ripple at the position, unrotated, under the parent.
  platform::GameObject* InstantiateEffect(platform::Vector3 position, platform::Transform* parent);
  // Destroys every child of the manager whose name holds the template's name.
  void AllDestroyEffects();

  // The camera a ripple is placed with: the main camera, or with several cameras the deepest (the first of
  // equals); null without a camera.
  static platform::Camera* RippleCamera();
  // Whether a touch at the screen point is over the share button.
  bool IsOverShareButton(platform::Vector2 screenPoint);

 private:
  std::vector<platform::RaycastResult> raycastResults;
};

}  // namespace qv
