/*
 * Asks the hasNotification callback on enabling and passes its answer to the animator.
 */
#include "goals/achievements/AchievementButton.h"

#include "presentation/menu/MainScreenClips.h"

namespace qv {

void AchievementButton::OnEnable() {
  if (animator && hasNotification) animator->SetBool(MainScreenClips::HasNotificationParameter, hasNotification());
}

}  // namespace qv
