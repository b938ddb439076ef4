/*
 * Turns a scene number into its name and loads it, checking the range first because the cast to
 * GameScenes checks nothing itself.
 */
#include "services/device/Navigator.h"

#include "platform/io/Log.h"
#include "platform/scene/SceneManager.h"
#include "presentation/scenes/GameScenes.h"

namespace qv {

void Navigator::NavigateTo(int level) {
  if (level < 0 || level >= GameScenesCount) {
    platform::Log::Error("Scene {} is not in the scene list", level);
    return;
  }
  platform::SceneManager::LoadSceneAsync(ToString(static_cast<GameScenes>(level)), platform::LoadSceneMode::Single);
}

}  // namespace qv
