/*
 * Stateless helpers that the hero controllers call for voices, sounds, camera triggers, tap tests
 * and the critical sprite. The sound and camera ones quietly do nothing when their manager is
 * absent, so a shot does not depend on either.
 */
#include "battle/camera/MainCameraManager.h"
#include "battle/hero/PlayerParent.h"

namespace qv::PlayerShots {

using namespace qv::platform;

std::string RandomVoice(const std::vector<std::string>& voiceList) {
  // Leaves before the draw, since an empty list has no index to pick.
  if (voiceList.empty()) return {};
  return voiceList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(voiceList.size())))];
}

void PlayVoice(const std::vector<std::string>& voiceList) {
  if (voiceList.empty() || !SoundManager::ExistsInstance()) return;
  SoundManager::Instance()->PlayVoice(RandomVoice(voiceList));
}

void CameraTrigger(const char* trigger) {
  if (!MainCameraManager::ExistsInstance()) return;
  if (Animator* camera = MainCameraManager::Instance()->CameraAnimator()) camera->SetTrigger(trigger);
}

void PlaySE(const std::string& path, int maxCount) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(path, maxCount);
}

bool IsShotTap(Vector2 screen, const Camera* camera, std::vector<RaycastResult>& results) {
  RaycastUi(screen, results);
  if (!results.empty()) return false;
  Vector3 origin = camera ? camera->ScreenPointToRayOrigin(screen) : Vector3(screen.x, screen.y, 0);
  // The camera looks straight into the field: in x and y its ray is a point.
  RaycastHit2D hit = Physics2D::Raycast({origin.x, origin.y}, {0, 0});
  // Empty field is a shot, and so is a collider with another name; here only the stick refuses the
  // tap.
  if (!hit) return true;
  return hit.collider->gameObject().name() != StickName;
}

void SetCriticalLook(Bullet& bullet, const SpritePtr& sprite) {
  for (Transform* child : bullet.transform().children())
    if (auto* renderer = child->gameObject().GetComponent<SpriteRenderer>()) {
      renderer->SetSprite(sprite);
      // Stops at the first renderer found, so later children keep their own sprites.
      return;
    }
}

}  // namespace qv::PlayerShots
