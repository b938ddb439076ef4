#pragma once
// The dialog that asks the player to update when a newer version has been published. Its one working control
// opens the store page; it takes no back-key action and nothing closes it, so it stays until the player leaves
// for the store.

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class VersionUpDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();

  // Opens the store page of the app.
  void OnVersionUp();

  // Buttons the scene may hold for leaving the game; the dialog does not touch them.
  std::vector<platform::Ref<platform::Button>> exitButtonArray;

 protected:
  void OnClosed() override {}
};

void BuildVersionUpDialog(platform::Scene scene);

}  // namespace qv
