#include "growth/upgrade/UpgradeNode.h"

#include <exception>
#include <stdexcept>

#include "platform/io/Log.h"

namespace qv {

using namespace qv::platform;

void UpgradeNode::SetUpCount(int upCount) {
  int index = upCount == 1 ? 0 : upCount == 10 ? 1 : upCount == 100 ? 2 : -1;
  if (index < 0) return;
  try {
    const SpritePtr& sprite = upCountSpriteArray[static_cast<std::size_t>(index)];
    if (!sprite) throw std::runtime_error("no picture for this up-count");
    if (!buttonImage) throw std::runtime_error("no buy button image");
    upCountIndex = static_cast<std::size_t>(index);
    ShowButtonFace();
  } catch (const std::exception& e) {
    Log::Error("{}: {}", gameObject().name(), e.what());
  }
}

void UpgradeNode::UnLock() {
  isUnLock = true;
  if (lockAnimator && lockAnimator->gameObject().activeInHierarchy()) lockAnimator->SetBool("IsUnLock", true);
}

void UpgradeNode::LevelMax() {
  isLevelMax = true;
  if (lockAnimator && lockAnimator->gameObject().activeInHierarchy()) lockAnimator->SetTrigger("IsLevelMax");
}

// The lock's animator starts over when it comes back on screen (its own OnEnable may run after this one), so the
// look is put back later in the frame, before the animators run.
void UpgradeNode::OnEnable() { reapplyLook = true; }

void UpgradeNode::ShowButtonFace() {
  if (!buttonImage) return;
  const bool usable = !upgradeButton || upgradeButton->IsInteractable();
  const SpritePtr& face = usable || !disabledSprite ? upCountSpriteArray[upCountIndex] : disabledSprite;
  if (face && buttonImage->sprite() != face) buttonImage->SetSprite(face);
}

void UpgradeNode::LateUpdate() {
  ShowButtonFace();
  if (!reapplyLook) return;
  reapplyLook = false;
  if (!lockAnimator) return;
  if (isLevelMax)
    lockAnimator->SetTrigger("IsLevelMax");
  else
    lockAnimator->SetBool("IsUnLock", isUnLock);
}

}  // namespace qv
