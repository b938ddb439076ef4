#pragma once
// The small dialog that announces a costume given to the player, with its picture and a sentence naming it; its
// callback runs once, after it has closed by its button or by the back key.

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class PresentCostumeDialogManager : public DialogManagerParent {
 public:
  static constexpr int ExplanationTextFormatId = 50001;
  static constexpr int TitleTextId = 50002;
  static inline const std::string CostumeIdTag = "PresentCostumeDialogCostumeId";
  static inline const std::string CallbackTag = "PresentCostumeDialogCallback";

  // Queues the dialog; the id and the callback are handed over when its turn comes, so two queued presents each
  // show their own costume and run their own callback.
  static void ShowDialog(int costumeId, std::function<void()> callback);

  // The handed-over callback, kept when the scene is built.
  std::function<void()> callback;

  void Start() override;

 protected:
  void OnClosed() override;
};

void BuildPresentCostumeDialog(platform::Scene scene);

}  // namespace qv
