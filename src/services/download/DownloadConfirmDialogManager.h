#pragma once
// Asks whether to download the game data, with its size: opened by the title when content is missing. While the
// size is being found out the download button waits; without a network, or when the lists cannot be fetched, the
// dialog says so and only closing is left.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class DownloadConfirmDialogManager : public DialogManagerParent {
 public:
  static constexpr int DownloadingTextId = 60001;
  static constexpr int FailedTextId = 60002;
  static constexpr int SucceededFormatTextId = 60003;
  static inline const std::string YesCallbackTag = "DownloadConfirmDialogYesCallback";
  static constexpr float ListTimeOutSeconds = 10;

  std::vector<platform::Ref<platform::Text>> statusTextArray;
  std::vector<platform::Ref<platform::Button>> yesButtonArray;

  static void ShowDialog(std::function<void()> yesCallback);

  void Start() override;

 protected:
  void OnClosed() override;

 private:
  void SetStatus(const std::string& text);
};

void BuildDownloadConfirmDialog(platform::Scene scene);

}  // namespace qv
