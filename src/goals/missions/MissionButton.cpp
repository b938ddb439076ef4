/*
 * On each enabling, copies the result of hasNotification into the animator, if both are set.
 */
#include "goals/missions/MissionButton.h"

#include "presentation/menu/MainScreenClips.h"

namespace qv {

void MissionButton::OnEnable() {
  if (animator && hasNotification) animator->SetBool(MainScreenClips::HasNotificationParameter, hasNotification());
}

}  // namespace qv
