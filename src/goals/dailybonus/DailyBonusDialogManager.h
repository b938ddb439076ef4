#pragma once
// The daily-bonus calendar dialog: the 14 days of the current level with the days received stamped, the level,
// and the accessories' extras on their own panel. Opened to receive (the main scene's driver, with the receipt as
// callback) or to look (the settings screen).
//
// Receiving: the button stamps today's day; the stamp's end closes the dialog, and once it has closed the
// receipt runs (once: it leaves the hand-over cache as it runs). Looking: the button reads "close" and closing
// grants nothing.

#include <array>
#include <functional>

#include "goals/dailybonus/DailyBonusNode.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiText.h"
#include "presentation/dialogs/DialogManagerParent.h"

namespace qv {

class DailyBonusDialogManager : public DialogManagerParent {
 public:
  static constexpr const char* ReceiveTag = "Receive";
  static constexpr const char* CallbackTag = "DailyBonusCallback";
  static constexpr int LevelTextFormatId = 6001;
  static constexpr int ReceivedTextStringId = 6002;
  static constexpr int AddBonusTextFormatId = 6003;

  std::array<DailyBonusNodeList, 2> nodeListArray;  // [landscape], [portrait]
  std::array<platform::Ref<platform::Text>, 2> levelTextArray;
  std::array<platform::Ref<platform::Text>, 2> buttonTextArray;
  std::array<platform::Ref<platform::GameObject>, 2> reincarnationAccessoryBonusPanelArray;
  std::array<platform::Ref<platform::Text>, 2> reincarnationAccessoryBonusGameMoneyArray;
  std::array<platform::Ref<platform::Text>, 2> reincarnationAccessoryBonusReincarnationPointArray;
  std::array<platform::Ref<platform::Text>, 2> reincarnationAccessoryBonusPointArray;
  std::array<platform::Ref<platform::Text>, 2> reincarnationAccessoryBonusAutoTapArray;
  bool isReceive = false;

  static void ShowDialog(bool receive, std::function<void()> callback);

  // Fills the calendars, the level and the extras from the save record and the rules.
  void Build();
  void Start() override;
  void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) override;
  // The dialog's button.
  void OnClose();
  // The end of the received day's stamp.
  void OnEndReceive();

 protected:
  void OnClosed() override;

 private:
  bool firstFrameDone_ = false;
  bool endReceived_ = false;
};

void BuildDailyBonusDialog(platform::Scene scene);

}  // namespace qv
