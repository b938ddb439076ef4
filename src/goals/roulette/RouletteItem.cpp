/*
 * Dresses one roulette sector by switching on a single icon and writing the amount beside it. The
 * reward row's category picks the face; a costume category shows the drawn piece while that piece
 * can still be won, and gems otherwise. Each path ends in ShowOnly, so a second call replaces the
 * former icon and text.
 */
#include "goals/roulette/RouletteItem.h"

#include <string>

#include "core/types/Const.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "goals/roulette/RouletteTexts.h"
#include "growth/costume/CostumeManager.h"
#include "rules/BonusPresentCategoryExtension.h"

namespace qv {

using namespace qv::platform;
using namespace BonusPresentRules;

// A null icon equals none of the entries, so all of them go dark. The text is written either way,
// which is how an empty string clears an old amount.
void RouletteItem::ShowOnly(GameObject* icon, const std::string& count) {
  for (GameObject* each : {jackpotIcon.Get(), missIcon.Get(), pointIcon.Get(), gameMoneyIcon.Get(), costumeIcon.Get()})
    if (each) each->SetActive(each == icon);
  if (countText) countText->SetText(count);
}

void RouletteItem::Initialize(const BonusData& bonusData, const RouletteCostumes& costumes) {
  const BonusPresentCategory category = bonusData.GetBonusPresentCategory();
  switch (category) {
    case BonusPresentCategory::ImmediatelyEarnPoints:
    case BonusPresentCategory::ImmediatelyEarnPointsExcludingMagnification:
      ShowOnly(pointIcon.Get(), RouletteTexts::Points(bonusData, RouletteDialogManager::StageCount()));
      return;
    case BonusPresentCategory::GameMoney:
      ShowGameMoney(BonusCount(bonusData.value));
      return;
    case BonusPresentCategory::RouletteMiss:
      ShowOnly(missIcon.Get(), "");
      return;
    case BonusPresentCategory::RouletteCostumeHeadgear:
      // Item1 tells whether the headgear can still be won and Item2 is its row; both are needed,
      // as the flag alone gives nothing to draw. Item3 and Item4 do the same for the body costume.
      if (costumes.Item1() && costumes.Item2())
        Initialize(*costumes.Item2());
      else
        ShowGameMoney(Const::RouletteCostumeHeadgearToGameMoneyCount);
      return;
    case BonusPresentCategory::RouletteCostume:
      if (costumes.Item3() && costumes.Item4())
        Initialize(*costumes.Item4());
      else
        ShowGameMoney(Const::RouletteCostumeToGameMoneyCount);
      return;
    case BonusPresentCategory::RouletteCostumeSet:
      ShowOnly(jackpotIcon.Get(), "");
      return;
    default:
      ShowOnly(nullptr, "");
      return;
  }
}

void RouletteItem::Initialize(const CostumeData& costumeData) {
  ShowOnly(costumeIcon.Get(), "");
  if (costumeIconImage) costumeIconImage->SetSprite(CostumeManager::SmallIcon(costumeData));
}

void RouletteItem::ShowGameMoney(int count) { ShowOnly(gameMoneyIcon.Get(), std::to_string(count)); }

}  // namespace qv
