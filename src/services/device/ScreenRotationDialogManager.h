#pragma once
// The small dialog that tells the player the screen can be turned, opened a second after the tutorial ends.

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class ScreenRotationDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();
  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildScreenRotationDialog(platform::Scene scene);

}  // namespace qv
