#include "services/device/ScreenRotationDialogManager.h"

#include "presentation/scenes/TransitionManager.h"

namespace qv {

void ScreenRotationDialogManager::ShowDialog() {
  if (!TransitionManager::ExistsInstance()) return;
  TransitionManager::Instance()->LoadSceneAdditive(GameScenes::ScreenRotationDialog, SceneType::Default);
}

}  // namespace qv
