#pragma once
// The offer of a regular bonus that is only given for a rewarded video: the bonus's icon and explanation, and
// the choice to watch (the driver's ad-and-grant action) or to let it go.

#include <functional>
#include <string>
#include <vector>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/GoalRows.h"
#include "goals/bonus/BonusConfirmDialog.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class RegularlyBonusConfirmDialogManager : public BonusConfirmDialog {
 public:
  static constexpr int ExplanationTextFormatId = 25001;
  static inline const std::string RegularlyBonusDataTag = "RegularlyBonusData";
  static inline const std::string BonusDataTag = "BonusData";
  static inline const std::string YesCallbackTag = "RegularlyBonusConfirmDialogYesCallback";
  static inline const std::string NoCallbackTag = "RegularlyBonusConfirmDialogNoCallback";

  // [0] any other reward, [1] gems, [2] bombs; one array per layout.
  std::vector<platform::Ref<platform::Image>> iconArrayLandscape;
  std::vector<platform::Ref<platform::Image>> iconArrayPortrait;
  std::vector<platform::Ref<platform::Text>> explanationTextArray;

  RegularlyBonusConfirmDialogManager();

  static void ShowDialog(const RegularlyBonusData& regularlyBonusData, const BonusData& bonusData,
                         std::function<void()> yesCallback, std::function<void()> noCallback);

  // The explanation the dialog shows for a row and its reward at a stage: the row's text, with the points of the
  // bonus at that stage for an instant-points reward, inside UI text 25001.
  static std::string Explanation(const RegularlyBonusData& row, const BonusData& bonus, int stage);
  // Which icon a reward shows (0 any other, 1 gems, 2 bombs).
  static int IconIndex(const BonusData& bonus);

  void Start() override;
};

void BuildRegularlyBonusConfirmDialog(platform::Scene scene);

}  // namespace qv
