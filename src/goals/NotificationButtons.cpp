/*
 * Copies the game manager's achievement and mission flags to the buttons' animators at the moment
 * a button is enabled; a later change of the flag is not followed from here.
 */
#include "goals/NotificationButtons.h"

#include "battle/GameManager.h"
#include "presentation/menu/MainScreenClips.h"

namespace qv {

namespace {

void Show(const platform::Ref<platform::Animator>& animator, bool hasNotification) {
  if (animator) animator->SetBool(MainScreenClips::HasNotificationParameter, hasNotification);
}

}  // namespace

void AchievementButton::OnEnable() {
  if (GameManager::ExistsInstance()) Show(animator, GameManager::Instance()->HasAchievementNotification());
}

void MissionButton::OnEnable() {
  if (GameManager::ExistsInstance()) Show(animator, GameManager::Instance()->HasMissionNotification());
}

}  // namespace qv
