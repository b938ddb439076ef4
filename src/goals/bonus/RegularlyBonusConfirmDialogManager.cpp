/*
 * Shows a regular bonus with its icon and text and passes on the choice to take it or leave it.
 * The row, the bonus and both callbacks travel through the local cache: ShowDialog stores them,
 * Start loads the first two, and the base class receives the callbacks' tags from the constructor.
 * Saving and loading must therefore use the same tags and types.
 */
#include "goals/bonus/RegularlyBonusConfirmDialogManager.h"

#include <utility>

#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/BonusFormulas.h"

namespace qv {

using namespace qv::platform;

RegularlyBonusConfirmDialogManager::RegularlyBonusConfirmDialogManager()
    : BonusConfirmDialog(GameScenes::RegularlyBonusConfirmDialog, YesCallbackTag, NoCallbackTag) {}

void RegularlyBonusConfirmDialogManager::ShowDialog(const RegularlyBonusData& regularlyBonusData,
                                                    const BonusData& bonusData, std::function<void()> yesCallback,
                                                    std::function<void()> noCallback) {
  // The row and the bonus are captured by value, so the lambda does not depend on the caller's
  // references.
  DialogScene::Show(GameScenes::RegularlyBonusConfirmDialog,
                    [regularlyBonusData, bonusData, yes = std::move(yesCallback), no = std::move(noCallback)] {
                      LocalCacheManager::Save(RegularlyBonusDataTag, regularlyBonusData);
                      LocalCacheManager::Save(BonusDataTag, bonusData);
                      LocalCacheManager::Save(YesCallbackTag, yes);
                      LocalCacheManager::Save(NoCallbackTag, no);
                    });
}

// Formats in two steps. If a row's text were "Get {0}" and the points 500, the first step gives
// "Get 500", and the second puts that into the UI text's {0}. Other rewards skip the first step.
// Without a language the row's text is empty.
std::string RegularlyBonusConfirmDialogManager::Explanation(const RegularlyBonusData& row, const BonusData& bonus,
                                                            int stage) {
  LanguageManager* language = LanguageManager::ExistsInstance() ? LanguageManager::Instance() : nullptr;
  std::string explanation = language ? language->getWord(row.explanationId) : std::string();
  if (bonus.GetBonusPresentCategory() == BonusPresentCategory::ImmediatelyEarnPoints) {
    const InfiniteFloat points = GameLogic::BonusImmediatelyEarnPoints(stage, bonus.value);
    explanation = Format(explanation, language ? language->ToLocalizeInt(points) : points.ToString());
  }
  const std::string format = language ? language->GetWordUI(ExplanationTextFormatId) : std::string("{0}");
  return Format(format, explanation);
}

int RegularlyBonusConfirmDialogManager::IconIndex(const BonusData& bonus) {
  // The result is a position in the icon arrays, which the scene builder fills in the order point,
  // gem, bomb. A new category shows the point icon until it gets a case here.
  switch (bonus.GetBonusPresentCategory()) {
    case BonusPresentCategory::Bomb:
      return 2;
    case BonusPresentCategory::GameMoney:
      return 1;
    default:
      return 0;
  }
}

void RegularlyBonusConfirmDialogManager::Start() {
  // Missing cache entries give default rows, and a save not yet loaded counts as stage 1, so the
  // dialog still opens.
  const auto row = LocalCacheManager::Load<RegularlyBonusData>(RegularlyBonusDataTag, RegularlyBonusData{});
  const auto bonus = LocalCacheManager::Load<BonusData>(BonusDataTag, BonusData{});
  const int stage = GameDataManager::IsLoaded() ? GameDataManager::GameData().stageCount : 1;
  const std::string text = Explanation(row, bonus, stage);
  for (auto& explanation : explanationTextArray)
    if (explanation) explanation->SetText(text);
  const int shown = IconIndex(bonus);
  // Both layouts are set, whichever is visible; for a bomb, index 2 is switched on and 0 and 1
  // off.
  for (auto* icons : {&iconArrayLandscape, &iconArrayPortrait})
    for (std::size_t i = 0; i < icons->size(); ++i)
      if ((*icons)[i]) (*icons)[i]->gameObject().SetActive(static_cast<int>(i) == shown);
  RegisterBackAction();
}

}  // namespace qv
