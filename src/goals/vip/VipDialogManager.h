#pragma once
// The VIP offer: the player's VIP level with the gauge of the ads watched towards the next one, the gems one more
// video pays now and the extra gems the power-ups add. Yes plays the video (only with one loaded); the close
// button and the back key close the offer without an answer.

#include <functional>
#include <string>
#include <vector>

#include "goals/bonus/BonusConfirmDialog.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/GaugeParent.h"

namespace qv {

class VipDialogManager : public BonusConfirmDialog {
 public:
  static inline const std::string YesCallbackTag = "VipDialogYesCallback";
  static constexpr int LevelTextFormatId = 29001;
  static constexpr int RewardTextFormatId = 29002;
  static constexpr int AddVipBonusTextFormatId = 29003;
  static inline const std::string MaxLevelText = "MAX";

  // One sprite per VIP level.
  std::vector<platform::SpritePtr> iconSpriteArray;
  // [0] landscape, [1] portrait.
  std::vector<platform::Ref<platform::Button>> yesButtonArray;
  std::vector<platform::Ref<platform::Image>> iconImageArray;
  std::vector<platform::Ref<platform::Text>> levelTextArray;
  std::vector<platform::Ref<platform::Text>> rewardTextArray;
  std::vector<platform::Ref<GaugeParent>> gaugeArray;
  std::vector<platform::Ref<platform::Text>> remainingTextArray;
  std::vector<platform::Ref<platform::Text>> addVipBonusTextArray;
  std::vector<platform::Ref<platform::Text>> countTextArray;

  VipDialogManager();

  static void ShowDialog(std::function<void()> yesCallback);

  void Start() override;
  void OnClose() { OnNo(); }
};

void BuildVipDialog(platform::Scene scene);

}  // namespace qv
