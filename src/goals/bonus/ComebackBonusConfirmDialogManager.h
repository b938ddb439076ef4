#pragma once
// The offer after time away: the points earned meanwhile and the time counted, collected by watching a rewarded
// video; without a loaded video the offer can only be closed.

#include <functional>
#include <string>
#include <vector>

#include "core/numbers/InfiniteFloat.h"
#include "goals/bonus/BonusConfirmDialog.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace qv {

class ComebackBonusConfirmDialogManager : public BonusConfirmDialog {
 public:
  static constexpr int BonusTextFormatId = 2001;
  static constexpr int TimeDiffTextFormatId = 2002;
  static inline const std::string YesCallbackTag = "ComebackBonusConfirmDialogYesCallback";
  static inline const std::string NoCallbackTag = "ComebackBonusConfirmDialogNoCallback";

  // What the dialog asks of the main scene: the credit waiting (GameLogic.ComebackBonus of the companions'
  // power, the stage and the time away); empty: nothing earned.
  struct Links {
    std::function<InfiniteFloat()> comebackBonus;
  };
  static Links& links();

  // [0] landscape, [1] portrait.
  std::vector<platform::Ref<platform::Text>> bonusTextArray;
  std::vector<platform::Ref<platform::Text>> timeDiffTextArray;
  std::vector<platform::Ref<platform::Button>> yesButtonArray;
  bool isPause = false;

  ComebackBonusConfirmDialogManager();

  static void ShowDialog(std::function<void()> yesCallback, std::function<void()> noCallback);

  void Start() override;
  void UpdateBonus();
  void OnApplicationPause(bool paused) override;
};

void BuildComebackBonusConfirmDialog(platform::Scene scene);

}  // namespace qv
