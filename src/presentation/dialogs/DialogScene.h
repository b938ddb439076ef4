#pragma once
// The show action of a dialog scene, as every dialog's static ShowDialog queues it: when the dialog's turn comes its
// arguments are stored in the hand-over cache (so two queued requests of one dialog keep their own arguments) and
// its scene is loaded on top of the current screen.

#include <functional>

#include "presentation/dialogs/DialogCategory.h"
#include "presentation/scenes/GameScenes.h"
#include "presentation/scenes/SceneType.h"

namespace qv {

struct DialogScene {
  static void Show(GameScenes scene, std::function<void()> storeArguments = {},
                   DialogCategory category = DialogCategory::Other, SceneType sceneType = SceneType::Default);
  // The same, before every dialog already waiting.
  static void ShowFastest(GameScenes scene, std::function<void()> storeArguments = {},
                          DialogCategory category = DialogCategory::Other, SceneType sceneType = SceneType::Default);
  // Whether a scene is shown outside the dialog queue (the overlays that never wait for a dialog).
  static bool IsOutsideQueue(GameScenes scene);
  // How a dialog scene that closes without a component of its own (a placeholder) ends: the queue moves on and
  // the scene is unloaded.
  static void Closed(GameScenes scene);
};

}  // namespace qv
