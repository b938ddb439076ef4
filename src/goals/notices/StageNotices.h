#pragma once
// The two notices beside the stage flow: the last stage reached (stage-limit notice) and the present on the way
// to the first costume ticket (present notice). Each is a scene of the dialog kit with a close button; the back
// key closes it too. The present notice runs its callback once it has closed.

#include <functional>
#include <string>

#include "platform/scene/Scene.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class StageLimitDialogManager : public DialogManagerParent {
 public:
  static constexpr int TitleTextId = 26171;
  static constexpr int BodyTextId = 26172;

  static void ShowDialog();
  void Awake() override { RegisterBackAction(); }
  // The close button: clicks, then pops the back-key stack, which closes the notice.
  void OnCloseButton();

 protected:
  void OnClosed() override;
};

class PresentDialogManager : public DialogManagerParent {
 public:
  static constexpr int TitleTextId = 26173;
  static constexpr int BodyTextId = 26174;
  static inline const std::string CallbackTag = "PresentDialogCallback";

  // Each request keeps its own callback: it is stored when its turn comes.
  static void ShowDialog(std::function<void()> callback);
  void Awake() override { RegisterBackAction(); }
  void OnCloseButton();

 protected:
  void OnClosed() override;
};

void BuildStageLimitDialog(platform::Scene scene);
void BuildPresentDialog(platform::Scene scene);

}  // namespace qv
