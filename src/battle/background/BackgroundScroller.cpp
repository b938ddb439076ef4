/*
 * Moves the strip by its speed each frame and wraps it by the width of all tiles but one, then
 * switches on the pair of tiles the camera needs.
 */
#include "battle/background/BackgroundScroller.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace qv {

using namespace qv::platform;

void BackgroundScroller::Awake() {
  count = transform().childCount();
  diff = sizeX * static_cast<float>(count - 1);
  localPositionX = transform().localPosition().x;
  activatesTiles = count >= 3;
}

void BackgroundScroller::LateUpdate() { Scroll(Time::smoothDeltaTime()); }

void BackgroundScroller::Scroll(float deltaTime) {
  float x = localPositionX - speed * deltaTime;
  float a = cameraTransform ? cameraTransform->position().x : 0;
  if (speed > 0) {
    if (x < a - diff)
      x += diff;
    else if (x >= a)
      x -= diff;
  } else if (x > 0) {
    x -= diff;
  }
  localPositionX = x;
  Vector3 p = transform().localPosition();
  transform().SetLocalPosition({x, p.y, p.z});
  if (activatesTiles) ActivateTiles(a);
}

// The index counts whole tiles between the strip's origin and the camera. With three tiles of
// 11.36, the camera at 0 and the strip at -12, 12 / 11.36 gives 1, so tiles 1 and 2 are active.
void BackgroundScroller::ActivateTiles(float cameraX) {
  // Held to count - 2 so that k + 1 is always a tile, even with x exactly at the wrap edge.
  int k = std::clamp(static_cast<int>((cameraX - localPositionX) / sizeX), 0, count - 2);
  if (k == prevActiveIndex) return;
  for (int i = 0; i < count; ++i) transform().GetChild(i)->gameObject().SetActive(i == k || i == k + 1);
  prevActiveIndex = k;
}

}  // namespace qv
