/*
 * Fills the result window after a spin: one picture or text is switched on and a line is built
 * from a localized format. The reward category picks the branch, and for the costume categories
 * the settlement decides which pieces are awarded and how many gems are paid. Each branch sets
 * both the icon and the line, because the window keeps whatever the former result left in it. Wait
 * and Hide only drive the animator.
 */
#include "goals/roulette/RouletteResult.h"

#include "core/types/Const.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "goals/roulette/RouletteTexts.h"
#include "growth/costume/CostumeManager.h"
#include "platform/io/Format.h"
#include "presentation/widgets/UiKit.h"
#include "rules/BonusPresentCategoryExtension.h"

namespace qv {

using namespace qv::platform;
using namespace BonusPresentRules;

namespace {

// Like SetPicture, skips an empty reference, so a layout may do without the widget.
void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetPicture(const Ref<Image>& image, const CostumeData& row) {
  if (image) image->SetSprite(CostumeManager::LoadImage(row));
}

}  // namespace

// Touches the icons only: a caller must also write countText, or the former result's line stays
// beside the new icon.
void RouletteResult::ShowOnly(GameObject* icon) {
  for (GameObject* each :
       {missText.Get(), pointIcon.Get(), gameMoneyIcon.Get(), costumeIcon.Get(), costumeSetIcon.Get()})
    if (each) each->SetActive(each == icon);
}

void RouletteResult::Initialize(const BonusData& bonusData, const RouletteCostumes& costumes) {
  const BonusPresentCategory category = bonusData.GetBonusPresentCategory();
  // Only the two obtainable flags go in, not the rows, so each branch below still checks that the
  // row of an awarded piece is there.
  const RouletteSettlement settlement = SettleRouletteCostumes(category, costumes.Item1(), costumes.Item3());
  switch (category) {
    case BonusPresentCategory::ImmediatelyEarnPoints:
    case BonusPresentCategory::ImmediatelyEarnPointsExcludingMagnification:
      ShowOnly(pointIcon.Get());
      SetText(countText, Format(UiKit::UiWord(RouletteResultPointFormatId),
                                RouletteTexts::Points(bonusData, RouletteDialogManager::StageCount())));
      return;
    case BonusPresentCategory::GameMoney:
      ShowGameMoney(BonusCount(bonusData.value));
      return;
    // A miss still names an amount: the row's value is written with the gems format, while the
    // miss text takes the place of the gems icon.
    case BonusPresentCategory::RouletteMiss:
      ShowOnly(missText.Get());
      SetText(countText, Format(UiKit::UiWord(RouletteResultGameMoneyFormatId), BonusCount(bonusData.value)));
      return;
    case BonusPresentCategory::RouletteCostumeHeadgear:
      if (settlement.addHeadgear && costumes.Item2())
        Initialize(*costumes.Item2());
      else
        ShowGameMoney(settlement.gameMoney);
      return;
    case BonusPresentCategory::RouletteCostume:
      if (settlement.addCostume && costumes.Item4())
        Initialize(*costumes.Item4());
      else
        ShowGameMoney(settlement.gameMoney);
      return;
    case BonusPresentCategory::RouletteCostumeSet: {
      const auto& headgear = costumes.Item2();
      const auto& costume = costumes.Item4();
      if (settlement.addHeadgear && settlement.addCostume && headgear && costume) {
        ShowOnly(costumeSetIcon.Get());
        SetPicture(costumeSetHeadgearPivot, *headgear);
        SetPicture(costumeSetPivot, *costume);
        SetText(countText, Format(UiKit::UiWord(RouletteResultCostumeSetFormatId), RouletteTexts::Name(*headgear),
                                  RouletteTexts::Name(*costume)));
      } else if (settlement.addHeadgear != settlement.addCostume && (settlement.addHeadgear ? headgear : costume)) {
        // Exactly one piece is awarded here, and the condition above has tested that piece's
        // pointer, so the dereference holds. With only the headgear awarded, the line names the
        // headgear and then the settlement's gems.
        const CostumeData& piece = settlement.addHeadgear ? *headgear : *costume;
        ShowOnly(costumeIcon.Get());
        SetPicture(costumePivot, piece);
        SetText(countText, Format(UiKit::UiWord(RouletteResultCostumeAndGameMoneyFormatId), RouletteTexts::Name(piece),
                                  settlement.gameMoney));
      } else {
        // Reached when neither piece is awarded, or when an awarded one has no row. The amount is
        // then the sum of what the headgear and the body costume pay singly.
        ShowGameMoney(Const::RouletteCostumeHeadgearToGameMoneyCount + Const::RouletteCostumeToGameMoneyCount);
      }
      return;
    }
    default:
      ShowOnly(nullptr);
      SetText(countText, "");
      return;
  }
}

void RouletteResult::Initialize(const CostumeData& costumeData) {
  ShowOnly(costumeIcon.Get());
  SetPicture(costumePivot, costumeData);
  SetText(countText, Format(UiKit::UiWord(RouletteResultCostumeFormatId), RouletteTexts::Name(costumeData)));
}

void RouletteResult::ShowGameMoney(int count) {
  ShowOnly(gameMoneyIcon.Get());
  SetText(countText, Format(UiKit::UiWord(RouletteResultGameMoneyFormatId), count));
}

// The trigger goes only to an animator that is active in the hierarchy, so a caller may address
// the windows of both layouts and the inactive one ignores it.
void RouletteResult::Wait() {
  if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger("Wait");
}

void RouletteResult::Hide() {
  if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger("Hide");
}

}  // namespace qv
