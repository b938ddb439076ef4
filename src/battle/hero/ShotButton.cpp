/*
 * Forwards presses to the main-stage hero if set, otherwise to the callbacks; isDown makes
 * pointer-up and disabling share one release, so a press ends only once.
 */
#include "battle/hero/ShotButton.h"

#include "battle/hero/Player.h"

namespace qv {

void ShotButton::OnPointerDown(platform::PointerEventData&) {
  isDown = true;
  if (player)
    player->OnDownShot();
  else if (onDown)
    onDown();
}

void ShotButton::OnPointerUp(platform::PointerEventData&) {
  if (!isDown) return;
  Release();
}

void ShotButton::OnDisable() {
  if (!isDown) return;
  Release();
}

void ShotButton::Release() {
  isDown = false;
  if (player)
    player->OnUpShot();
  else if (onUp)
    onUp();
}

}  // namespace qv
