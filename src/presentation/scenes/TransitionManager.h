#pragma once
// The scene-transition service: the only component that loads and unloads the game's scenes. It lives in the
// launch scene for the whole run and, when it is created, makes the boot decision (the opening story for a new
// player, the asset download for a returning one).
//
// A full change (LoadScene) unloads every scene it loaded on top (but those of type ManualUnloadOnly), frees
// unused assets, loads the target on top and makes it the active scene. Additive loads and unloads put dialogs
// and overlays on top of the current screen and take them away. The work runs as routines of this component.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/extensions/Tuple.h"
#include "platform/scene/Routine.h"
#include "presentation/scenes/GameScenes.h"
#include "presentation/scenes/SceneType.h"

namespace qv {

class TransitionManager : public SceneSingleton<TransitionManager> {
 public:
  using LoadedScene = Tuple<SceneType, GameScenes>;

  // Full change to `scene`; refused with a warning while another full change runs.
  void LoadScene(GameScenes scene);
  // Loads `scene` on top of the current screen; accepted at any time, also during a full change.
  void LoadSceneAdditive(GameScenes scene, SceneType sceneType);
  void UnloadScene(GameScenes scene);

  // The routines behind the two calls above, built but not started: a caller may start them on this component.
  std::unique_ptr<platform::Routine> _LoadSceneAdditive(GameScenes scene, SceneType sceneType);
  std::unique_ptr<platform::Routine> _UnloadScene(GameScenes scene);

  // The scenes this service has loaded and not yet unloaded, in the order their loads completed.
  const std::vector<LoadedScene>& loadedSceneList() const { return loadedSceneList_; }
  // True from an accepted LoadScene until its target is the active scene (or its load failed).
  bool isTransitioning() const { return isTransitioning_; }

  void Awake() override;

  // What the boot decision asks of the outside services, filled by the app at start-up; empty, it is logged.
  struct Links {
    // A returning player's local notifications are switched on (and the delivered ones cleared).
    std::function<void()> enableNotifications;
  };
  static Links& links();

 private:
  class LoadSceneRoutine;
  class ResetSceneRoutine;
  class LoadAdditiveRoutine;
  class UnloadRoutine;

  std::unique_ptr<platform::Routine> _LoadScene(GameScenes scene);
  std::unique_ptr<platform::Routine> _ResetScene();
  void BootDecision();

  std::vector<LoadedScene> loadedSceneList_;
  bool isTransitioning_ = false;
  // The screen of the last completed full change: put back when a change's target cannot be built.
  std::optional<GameScenes> currentScreen_;
};

}  // namespace qv
