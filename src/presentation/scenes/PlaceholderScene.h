#pragma once
// The plain screen a scene shows until its own builder is written: the screen's own title, "Coming soon" in the
// player's language and one button. A full screen's button fades out and moves on along the game's flow (story →
// title → download → main, the ending and the side screens back); a dialog is a window of the dialog kit whose
// close button (or the back key) plays its closing clip and closes it, so every flow can be walked.

#include <functional>
#include <optional>

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"
#include "presentation/scenes/GameScenes.h"

namespace qv {

class PlaceholderScreen : public DialogManagerParent {
 public:
  // UI texts: "Coming soon" and a full screen's "Next"; a dialog's button is the kit's "Close".
  static constexpr int ComingSoonTextId = 128100;
  static constexpr int NextTextId = 128101;
  static constexpr int CloseTextId = 71001;

  GameScenes scene = GameScenes::DebugOption;

  // On to the next screen, or (a dialog whose closing clip has ended) tells the queue and unloads it.
  void Close();
  // The button: a dialog pops its back-key handler (which starts its closing clip), a full screen moves on.
  void OnCloseButton();
  void Start() override;

  // The UI text of the screen's title: the word the game already has for that screen, else its own.
  static int TitleTextId(GameScenes scene);

  // Where a full screen's button leads; nullopt for scenes opened on top of a screen.
  static std::optional<GameScenes> NextScreen(GameScenes scene);
  static bool IsFullScreen(GameScenes scene) { return NextScreen(scene).has_value(); }

  // How a placeholder dialog closes: by default it unloads its scene through the transition service. The
  // dialog queue replaces it so that a closed placeholder also lets the next dialog come.
  using CloseHandler = std::function<void(GameScenes scene)>;
  static void SetDialogCloseHandler(CloseHandler handler);

 protected:
  void OnClosed() override { Close(); }

 private:
  bool closing_ = false;
  bool registeredBack_ = false;
};

// The builder of a placeholder scene (both orientations: it lays itself out for the screen's shape).
void BuildPlaceholderScene(GameScenes scene, platform::Scene built);

}  // namespace qv
