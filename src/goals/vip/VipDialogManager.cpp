/*
 * Fills the offer once, when the dialog starts, from the ad count, the bonus formulas and the
 * state of the reward video. The level decides between two forms: below the maximum a gauge with
 * its count and the next level, at the maximum neither. The answer travels separately, as a
 * callback cached under a tag that the constructor also gives to the base dialog.
 */
#include "goals/vip/VipDialogManager.h"

#include <utility>

#include "core/save/LocalCacheManager.h"
#include "goals/vip/VipRules.h"
#include "platform/io/Format.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/BonusFormulas.h"
#include "services/ads/AdManager.h"

namespace qv {

using namespace qv::platform;

namespace {

std::string Formatted(int formatId, const std::string& value) {
  const std::string format =
      LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(formatId) : std::string("{0}");
  return Format(format, value);
}

}  // namespace

VipDialogManager::VipDialogManager() : BonusConfirmDialog(GameScenes::VipDialog, YesCallbackTag, std::string()) {}

void VipDialogManager::ShowDialog(std::function<void()> yesCallback) {
  // The callback is moved into the lambda and cached under the tag from there, not by this call
  // itself.
  DialogScene::Show(GameScenes::VipDialog,
                    [yes = std::move(yesCallback)] { LocalCacheManager::Save(YesCallbackTag, yes); });
}

void VipDialogManager::Start() {
  const auto vip = VipRules::LevelOf(VipRules::AdCount());
  const int level = vip.Item1(), quota = vip.Item2(), progress = vip.Item3();
  const bool max = level >= GameLogic::MaxVipLevel();

  const std::string reward = Formatted(RewardTextFormatId, std::to_string(GameLogic::VipReward(level)));
  for (auto& text : rewardTextArray)
    if (text) text->SetText(reward);
  const std::string levelText = Formatted(LevelTextFormatId, max ? MaxLevelText : std::to_string(level));
  for (auto& text : levelTextArray)
    if (text) text->SetText(levelText);
  // The count text needs no hiding of its own where it is a child of the gauge, as BuildVipDialog
  // makes it.
  if (max) {
    for (auto& gauge : gaugeArray)
      if (gauge) gauge->gameObject().SetActive(false);
    for (auto& text : remainingTextArray)
      if (text) text->gameObject().SetActive(false);
  } else {
    const std::string count = std::to_string(progress) + "/" + std::to_string(quota);
    for (auto& text : countTextArray)
      if (text) text->SetText(count);
    const std::string next = "Lv" + std::to_string(level + 1);
    for (auto& text : remainingTextArray)
      if (text) text->SetText(next);
    // The casts keep the fraction: progress 3 of quota 10 gives 0.3, where integer division would
    // give 0.
    for (auto& gauge : gaugeArray)
      if (gauge) gauge->Initialize(static_cast<float>(progress) / static_cast<float>(quota));
  }
  // Level 1 uses sprite 0. A level outside the array leaves the icon as the scene set it.
  if (level >= 1 && level <= static_cast<int>(iconSpriteArray.size()))
    for (auto& icon : iconImageArray)
      if (icon) icon->SetSprite(iconSpriteArray[static_cast<std::size_t>(level - 1)]);

  const bool loaded = AdManager::IsLoadedRewardVideoNow();
  for (auto& button : yesButtonArray)
    if (button) button->SetInteractable(loaded);

  const int extra = GameLogic::AddVipBonus();
  if (extra <= 0) {
    // Hides the parent, so the strip behind the text goes with it.
    for (auto& text : addVipBonusTextArray)
      if (text && text->transform().parent()) text->transform().parent()->gameObject().SetActive(false);
  } else {
    const std::string extraText = Formatted(AddVipBonusTextFormatId, std::to_string(extra));
    for (auto& text : addVipBonusTextArray)
      if (text) text->SetText(extraText);
  }
  RegisterBackAction();
}

}  // namespace qv
