#pragma once
// The roulette's result window (one per layout): what was won, in words and pictures. Its animator shows it,
// settles it again after a rotation ("Wait") and hides it ("Hide").

#include <string>

#include "core/masterdata/BonusRows.h"
#include "growth/costume/CostumesChooseData.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class RouletteResult : public platform::Component {
 public:
  static constexpr int RouletteResultCostumeSetFormatId = 43001;           // {0} headgear, {1} costume
  static constexpr int RouletteResultCostumeAndGameMoneyFormatId = 43002;  // {0} piece, {1} gems
  static constexpr int RouletteResultGameMoneyFormatId = 43003;            // {0} gems
  static constexpr int RouletteResultPointFormatId = 43004;                // {0} points
  static constexpr int RouletteResultCostumeFormatId = 43005;              // {0} piece

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Text> countText;
  platform::Ref<platform::GameObject> missText, pointIcon, gameMoneyIcon, costumeIcon, costumeSetIcon;
  // The pictures under the pivots: the piece, and the set's headgear and costume.
  platform::Ref<platform::Image> costumePivot, costumeSetHeadgearPivot, costumeSetPivot;

  void Initialize(const BonusData& bonusData, const RouletteCostumes& costumes);
  void Initialize(const CostumeData& costumeData);
  void ShowGameMoney(int count);
  void Wait();
  void Hide();

 private:
  void ShowOnly(platform::GameObject* icon);
};

}  // namespace qv
