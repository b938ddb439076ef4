#pragma once
// The builders of the game's scenes, registered with the engine under their GameScenes names.

#include <vector>

#include "platform/scene/SceneManager.h"
#include "presentation/scenes/GameScenes.h"

namespace qv {

struct GameSceneRegistry {
  // Registers every scene: the launch scene, each scene whose own builder exists, and the plain placeholder
  // screen for the rest; and connects the screens to the services they reach (ConnectScreens).
  static void RegisterAll();
  // The scenes that still show the placeholder, in list order.
  static std::vector<GameScenes> Placeholders();
  // Loads the launch scene (as the engine's first scene); its transition service makes the boot decision.
  static void LoadLaunchScene();
};

}  // namespace qv
