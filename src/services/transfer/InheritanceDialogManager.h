#pragma once
// The data-transfer dialog. Opened from the settings it shows the upload side: the player's data goes to the
// cloud store and the dialog shows the code and the pass (a gift code typed into the code field is taken
// instead); opened from the title it shows the download side: the code and the pass from the other device
// replace this device's data and the game restarts into the main scene.
//
// After a download the upload waits 10 days (on the device clock). Input blockers cover the windows while a
// request runs. What it needs of the main scene (a save now, no more saves, a gift's reward) comes through its
// links, installed by the game's start-up.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/masterdata/BonusRows.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

struct InheritanceLinks {
  // Saves the main scene's record now (when it runs).
  std::function<void()> saveNow;
  // Tells the main scene not to save any more (when it runs).
  std::function<void()> setNoSave;
  // Hands out a gift's reward; `done` runs when it was handed out and saved.
  std::function<void(BonusPresentCategory category, int value, std::function<void()> done)> grantGift;
};

class InheritanceDialogManager : public DialogManagerParent {
 public:
  static constexpr int InheritanceLimitFormatId = 38001;
  static constexpr std::string_view CallbackTag = "InheritanceCallback";
  static constexpr std::string_view FromTitleTag = "FromTitle";
  // The dialog's texts.
  static constexpr int UploadExplanationId = 38002, CodeLabelId = 38003, PassLabelId = 38004, UploadButtonId = 38005,
                       TitleButtonId = 38006, DownloadExplanationId = 38007, DownloadButtonId = 38008,
                       FailedTextId = 38009, CloseButtonId = 38010, CodeHintId = 38011;
  // The longest gift code the upload field takes.
  static constexpr int UploadFieldLimit = 24;

  // [0] landscape, [1] portrait.
  std::array<platform::Ref<platform::InputField>, 2> uploadCodeInputFieldArray;
  std::array<platform::Ref<platform::Text>, 2> passTextArray;
  std::array<platform::Ref<platform::Button>, 2> inheritanceUploadButtonArray;
  std::array<platform::Ref<platform::InputField>, 2> codeInputFieldArray;
  std::array<platform::Ref<platform::InputField>, 2> passInputFieldArray;
  std::array<platform::Ref<platform::Button>, 2> inheritanceButtonArray;
  std::array<platform::Ref<platform::GameObject>, 2> graphicRaycasterArray;
  std::array<platform::Ref<platform::GameObject>, 2> failedWindowArray;
  std::array<platform::Ref<platform::Text>, 2> limitTextArray;
  std::array<platform::Ref<platform::GameObject>, 2> uploadPanelArray;
  std::array<platform::Ref<platform::GameObject>, 2> inheritancePanelArray;
  int orientation = 1;  // 0 landscape, 1 portrait: whose fields are read

  static InheritanceLinks& links();
  static void ShowDialog(bool fromTitle, std::function<void()> callback);
  // The lock's text for `seconds` since the last download, or "" when uploads are open.
  static std::string LimitText(double secondsSinceInheritance);

  void Start() override;
  void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) override;
  void Hide() override;

  void OnDataUpload();
  void OnDataDownload();
  void OnTransitionToTitleInheritance();
  void OnCloseButton();

  // What the dialog last showed (for the autoplayer's report): the code and the pass of an upload.
  std::string ShownCode() const;
  std::string ShownPass() const;

 protected:
  void OnClosed() override;

 private:
  void Gift(const std::string& code);
  void Upload();
  void ShowUploaded(const std::string& objectId, const std::string& code);
  void DownloadFailed(const std::string& message);
  void OverWriteData(const std::string& text, const std::string& objectId);
  void SetBlockers(bool shown);
  std::size_t Index() const { return orientation == 0 ? 0 : 1; }
  void FadeOutThen(std::function<void()> then);

  bool leaving_ = false;
};

void BuildInheritanceDialog(platform::Scene scene);

}  // namespace qv
