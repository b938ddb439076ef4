#pragma once
// Asks whether to delete the downloaded game data (the title's cache-reset button). It goes before every dialog
// already waiting.

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class DeleteCacheConfirmDialogManager : public DialogManagerParent {
 public:
  static inline const std::string YesCallbackTag = "DeleteCacheConfirmYesCallback";

  static void ShowDialog(std::function<void()> yesCallback);

  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildDeleteCacheConfirmDialog(platform::Scene scene);

}  // namespace qv
