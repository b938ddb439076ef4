#pragma once
// The plain screen a scene shows until its own builder is written: the scene's name and one button. A full
// screen's button fades out and moves on along the game's flow (story → title → download → main, the ending
// and the side screens back), a dialog's button closes it, so every flow can be walked.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "presentation/scenes/GameScenes.h"

namespace qv {

class PlaceholderScreen : public platform::Component {
 public:
  GameScenes scene = GameScenes::DebugOption;

  // The button: on to the next screen, or closes the dialog.
  void Close();
  // The button: a dialog pops its back-key handler (which closes it), a full screen moves on.
  void OnCloseButton();
  void Start() override;

  // Where a full screen's button leads; nullopt for scenes opened on top of a screen.
  static std::optional<GameScenes> NextScreen(GameScenes scene);
  static bool IsFullScreen(GameScenes scene) { return NextScreen(scene).has_value(); }

  // How a placeholder dialog closes: by default it unloads its scene through the transition service. The
  // dialog queue replaces it so that a closed placeholder also lets the next dialog come.
  using CloseHandler = std::function<void(GameScenes scene)>;
  static void SetDialogCloseHandler(CloseHandler handler);

 private:
  bool closing_ = false;
  bool registeredBack_ = false;
};

// The builder of a placeholder scene (both orientations: it lays itself out for the screen's shape).
void BuildPlaceholderScene(GameScenes scene, platform::Scene built);

}  // namespace qv
