/*
 * Puts bonus lines and short messages on the same bands and decides which of them may take a band
 * away. ShowRegularlyBonusInfo and ShowTelop both write through SetBandsText and start a timer.
 * isEnableBonus and telopCount record who still needs the band: the timer that ends last, a bonus
 * through EndBonus or a message through its own callback, calls HideInfo.
 */
#include "presentation/menu/TelopManager.h"

#include <algorithm>
#include <utility>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/BonusFormulas.h"
#include "rules/BonusPresentCategoryExtension.h"

namespace qv {

using platform::Animator;
using platform::DeviceOrientation;

namespace {

std::string ReplacePlace(std::string text, const std::string& value) {
  static constexpr std::string_view place = "{0}";
  // The search resumes behind the inserted value, so a value that itself contains the placeholder
  // is not expanded again and the loop ends. "{0}/{0}" with "5" becomes "5/5".
  for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size()))
    text.replace(at, place.size(), value);
  return text;
}

// Never below 1, even when the record holds 0 or is not loaded yet.
int SavedStage() { return GameDataManager::IsLoaded() ? std::max(1, GameDataManager::GameData().stageCount) : 1; }

}  // namespace

void TelopManager::Awake() {
  if (LanguageManager* language = LanguageManager::Instance()) infoTextFormat = language->GetWordUI(InfoTextFormatId);
  // A source set before Awake is kept. The default is stored as a function, so the saved stage is
  // read when a bonus needs it, not now.
  if (!stageCount) stageCount = SavedStage;
}

void TelopManager::SetBandsText(const std::string& text) {
  for (std::size_t i = 0; i < telopAnimatorArray.size(); ++i) {
    if (Animator* band = telopAnimatorArray[i].Get()) {
      // Clears a hide request that has not been acted on yet; otherwise it could take away the
      // band that is about to show new text.
      band->ResetTrigger(HideTrigger);
      // A band on its way out comes back at once; an inactive one shows from the start when activated.
      if (band->gameObject().activeInHierarchy() && band->GetCurrentAnimatorStateInfo(0).IsName(HidingState))
        band->SetTrigger(ImmediateShowTrigger);
      band->gameObject().SetActive(true);
    }
    if (i < infoTextArray.size())
      if (platform::Text* t = infoTextArray[i].Get()) t->SetText(text);
  }
}

void TelopManager::SetGaugesActive(bool active) {
  for (const auto& gauge : gaugeObjectArray)
    if (platform::GameObject* object = gauge.Get()) object->SetActive(active);
}

void TelopManager::ShowRegularlyBonusInfo(const RegularlyBonusData& regularlyBonusData, const BonusData& bonusData) {
  isEnableBonus = true;
  // The earlier bonus's timer has to stop here, or its EndBonus would end the new bonus too early.
  SceneTimerExtensions::SafeStopRoutine(bonusRoutine);
  bonusRoutine = {};

  LanguageManager* language = LanguageManager::Instance();
  std::string name = language ? language->getWord(regularlyBonusData.nameId) : std::string();
  std::string explanation = language ? language->getWord(regularlyBonusData.explanationId) : std::string();
  BonusPresentCategory category = bonusData.GetBonusPresentCategory();
  if (category == BonusPresentCategory::ImmediatelyEarnPoints && language) {
    int stage = stageCount ? stageCount() : SavedStage();
    // The points depend on the stage, so they are put into the explanation before the whole line
    // is built.
    explanation = ReplacePlace(std::move(explanation),
                               language->ToLocalizeInt(GameLogic::BonusImmediatelyEarnPoints(stage, bonusData.value)));
  }
  bonusText = platform::Format(infoTextFormat, name, explanation);
  SetBandsText(bonusText);

  if (BonusPresentRules::IsTimed(category)) {
    SetGaugesActive(true);
    float seconds = GameLogic::BonusEffectiveTime(bonusData.value);
    bonusRoutine = SceneTimerExtensions::CallLerpSmooth(
        this, seconds,
        [this](float t) {
          for (const auto& gauge : gaugeArray)
            if (platform::Image* image = gauge.Get()) image->SetFillAmount(1 - t);
        },
        [this] {
          SetGaugesActive(false);
          EndBonus();
        });
  } else {
    SetGaugesActive(false);
    bonusRoutine = SceneTimerExtensions::CallWaitForSeconds(this, TelopSeconds, [this] { EndBonus(); });
  }
}

void TelopManager::EndBonus() {
  isEnableBonus = false;
  bonusRoutine = {};
  // While a message shows, the band stays; the message's own end then finds no bonus and hides it.
  if (telopCount == 0) HideInfo();
}

// Messages are not queued: a new one replaces the text at once. With messages at 0 and 1 seconds,
// the first timer ends at 3 with the count at 1 and leaves the band; the second ends at 4 and
// releases it.
void TelopManager::ShowTelop(const std::string& str, Action callback) {
  ++telopCount;
  SetBandsText(str);
  // A running timed bonus keeps its gauge visible under the message.
  if (!isEnableBonus) SetGaugesActive(false);
  SceneTimerExtensions::CallWaitForSeconds(this, TelopSeconds, [this, callback = std::move(callback)] {
    --telopCount;
    // Runs before the count is tested, so a callback that shows another message raises the count
    // again and the band stays.
    if (callback) callback();
    // A later message still showing keeps the band.
    if (telopCount > 0) return;
    if (!isEnableBonus)
      HideInfo();
    else
      for (const auto& text : infoTextArray)
        if (platform::Text* t = text.Get()) t->SetText(bonusText);
  });
}

void TelopManager::HideInfo() {
  for (const auto& band : telopAnimatorArray)
    if (Animator* animator = band.Get(); animator && animator->gameObject().activeInHierarchy())
      animator->SetTrigger(HideTrigger);
}

void TelopManager::OnChangeDeviceOrientation(DeviceOrientation) {
  bool showing = isEnableBonus || telopCount > 0;
  for (const auto& band : telopAnimatorArray) {
    Animator* animator = band.Get();
    if (!animator) continue;
    // With nothing to show, the band is switched off directly, so a hide animation cannot be left
    // half-way by the rotation.
    if (!showing)
      animator->gameObject().SetActive(false);
    else if (animator->gameObject().activeInHierarchy())
      animator->SetTrigger(ImmediateShowTrigger);
  }
}

}  // namespace qv
