#pragma once
// One endlessly repeating strip of equal tiles (its children): it moves left by `speed` world units a second and
// jumps back by all but one tile's width, so it always covers the camera. With three or more tiles only the two
// under the camera are active.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace qv {

class BackgroundScroller final : public platform::Component {
 public:
  platform::Ref<platform::Transform> cameraTransform;
  float speed = 1;
  float sizeX = 11.36f;

  void Awake() override;
  void LateUpdate() override;

  int Count() const { return count; }
  float Diff() const { return diff; }
  int ActiveIndex() const { return prevActiveIndex; }
  // One step of the strip over `deltaTime` seconds (LateUpdate passes the smoothed frame time).
  void Scroll(float deltaTime);

 private:
  void ActivateTiles(float cameraX);

  int count = 2;
  float diff = 0;
  float localPositionX = 0;
  bool activatesTiles = false;
  int prevActiveIndex = -1;
};

}  // namespace qv
