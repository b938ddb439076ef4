#pragma once
// The share dialog: shows the last screen capture in a frame fitted to the screen's aspect, and hands it with the
// share text to the share sheet.

#include <array>

#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class ShareDialogManager : public DialogManagerParent {
 public:
  std::array<platform::Ref<platform::Image>, 2> shareImageArray;  // [0] landscape, [1] portrait
  std::vector<platform::Ref<platform::Text>> shareBtnTextArray;

  static void ShowDialog();
  void Start() override;
  // The share button: the share sheet with the share text in its link field and the capture as its image.
  void OnShare();

 protected:
  void OnClosed() override;
};

void BuildShareDialog(platform::Scene scene);

}  // namespace qv
