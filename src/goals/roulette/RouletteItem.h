#pragma once
// One sector's face on the roulette wheel: the points, the gems, the miss, a costume piece or the jackpot of the
// full set. A costume piece that can no longer be won shows the gems paid in its place.

#include "core/masterdata/BonusRows.h"
#include "growth/costume/CostumesChooseData.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace qv {

class RouletteItem : public platform::Component {
 public:
  platform::Ref<platform::Text> countText;
  platform::Ref<platform::GameObject> jackpotIcon, missIcon, pointIcon, gameMoneyIcon, costumeIcon;
  platform::Ref<platform::Image> costumeIconImage;

  // The face of a reward row with the drawn costume pair.
  void Initialize(const BonusData& bonusData, const RouletteCostumes& costumes);
  // A piece of the costume wheel.
  void Initialize(const CostumeData& costumeData);
  void ShowGameMoney(int count);

 private:
  void ShowOnly(platform::GameObject* icon, const std::string& count);
};

}  // namespace qv
