#pragma once
// The dialog that tells the player the time could not be confirmed (no network, or the device clock is off): it
// offers nothing but closing, and the time-based reward waits for the next check.

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class TimeValidateDialogManager : public DialogManagerParent {
 public:
  static void ShowDialog();
  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildTimeValidateDialog(platform::Scene scene);

}  // namespace qv
