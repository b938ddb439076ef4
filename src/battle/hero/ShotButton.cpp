#include "battle/hero/ShotButton.h"

#include "battle/hero/Player.h"

namespace qv {

void ShotButton::OnPointerDown(platform::PointerEventData&) {
  isDown = true;
  if (player) player->OnDownShot();
}

void ShotButton::OnPointerUp(platform::PointerEventData&) {
  if (!isDown) return;
  isDown = false;
  if (player) player->OnUpShot();
}

void ShotButton::OnDisable() {
  if (!isDown) return;
  isDown = false;
  if (player) player->OnUpShot();
}

}  // namespace qv
