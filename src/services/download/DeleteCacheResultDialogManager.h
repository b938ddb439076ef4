#pragma once
// Tells the player how the deletion of the downloaded data went; its callback runs once it has closed.

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class DeleteCacheResultDialogManager : public DialogManagerParent {
 public:
  static inline const std::string CallbackTag = "DeleteCacheResultCallback";
  // Whether the deletion succeeded (absent: it did).
  static inline const std::string SucceededTag = "DeleteCacheResultSucceeded";
  static constexpr int SucceededTextId = 60016;
  static constexpr int FailedTextId = 60017;

  static void ShowDialog(std::function<void()> callback, bool succeeded = true);

  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildDeleteCacheResultDialog(platform::Scene scene);

}  // namespace qv
