/*
 * Fills one calendar cell from a reward row and drives its received stamp. Initialize picks an
 * icon through IconOf, formats the amount to suit it, and ends in UpdateUI, which puts an already
 * received stamp straight into its settled state. Receive only switches the stamp on, so the
 * appearing animation plays. Both paths share isReceived and depend on the states and the trigger
 * that StampController defines.
 */
#include "goals/dailybonus/DailyBonusNode.h"

#include <cmath>
#include <string>

#include "core/numbers/IntExtensions.h"
#include "core/save/GameDataManager.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "presentation/widgets/UiKit.h"
#include "rules/BonusPresentCategoryExtension.h"
#include "rules/GameLogic.h"

namespace qv {

namespace {

constexpr float kStampSeconds = 0.45f;
constexpr float kStampStartScale = 2.2f;

std::string DayText(int day) {
  const auto* language = LanguageManager::Instance();
  const std::string number =
      language && language->IsChineseCharacters() ? IntExtensions::ToChineseNumerals(day) : std::to_string(day);
  return platform::Format(UiKit::UiWord(DailyBonusNode::DayTextFormatId), number);
}

std::string PointsText(float value) {
  // While no save data is loaded the points are worked out for stage 1, so a text can still be
  // made.
  const int stage = GameDataManager::IsLoaded() ? GameDataManager::GameData().stageCount : 1;
  const InfiniteFloat points = GameLogic::BonusImmediatelyEarnPointsExcludingMagnification(stage, value);
  if (const auto* language = LanguageManager::Instance()) return language->ToLocalizeInt(points);
  return points.ToStringInt(1, 3);
}

}  // namespace

int DailyBonusNode::IconOf(BonusPresentCategory category) {
  switch (category) {
    case BonusPresentCategory::GameMoney:
      return GameMoneyIcon;
    case BonusPresentCategory::Bomb:
      return BombIcon;
    case BonusPresentCategory::CostumeTicket:
      return CostumeTicketIcon;
    case BonusPresentCategory::RouletteChance:
      return RouletteIcon;
    default:
      // A category without a case of its own gets the point icon, and Initialize then formats its
      // value as points as well.
      return PointIcon;
  }
}

void DailyBonusNode::Initialize(const BonusData& data, int day, bool received) {
  isReceived = received;
  const int icon = IconOf(data.GetBonusPresentCategory());
  std::string amount;
  // The icon index also selects the text: points are scaled by the stage, a roulette chance leaves
  // the amount empty, and the rest show a whole count.
  if (icon == PointIcon)
    amount = PointsText(data.value);
  else if (icon != RouletteIcon)
    amount = std::to_string(BonusPresentRules::BonusCount(data.value));
  if (bonusText) bonusText->SetText(amount);
  // Goes through all slots rather than just the chosen one, so initializing a node again also
  // turns its previous icon off.
  for (int i = 0; i < static_cast<int>(iconArray.size()); ++i)
    if (iconArray[i]) iconArray[i]->gameObject().SetActive(i == icon);
  if (dayText) dayText->SetText(DayText(day));
  UpdateUI();
}

void DailyBonusNode::UpdateUI() {
  if (!receivedAnimator) return;
  receivedAnimator->gameObject().SetActive(isReceived);
  // The stamp's own object has to be switched on first, or activeInHierarchy would be false. Under
  // an inactive parent it stays false and no trigger is sent.
  if (isReceived && receivedAnimator->gameObject().activeInHierarchy()) receivedAnimator->SetTrigger("ImmediateShow");
}

void DailyBonusNode::Receive() {
  isReceived = true;
  if (receivedAnimator) receivedAnimator->gameObject().SetActive(true);
  if (auto* sound = SoundManager::Instance()) sound->PlaySE(std::string(SoundPaths::DailyBonusStamp));
}

std::shared_ptr<const platform::AnimatorController> DailyBonusNode::StampController() {
  using platform::AnimatedProperty;
  using platform::AnimationClip;
  using platform::AnimationCurve;
  // Built once, on the first call, and then shared by all callers through a pointer to const.
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("DailyBonusStamp");
    c->AddTrigger("ImmediateShow");
    auto& layer = c->AddLayer("Base Layer");
    AnimationClip show("Show", kStampSeconds);
    show.Track(AnimatedProperty::Scale, AnimationCurve::EaseInOut(0, kStampStartScale, kStampSeconds, 1));
    // Alpha reaches 1 at 0.225 s, halfway through the shrink from 2.2 to 1, so the stamp is fully
    // opaque for the second half.
    show.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 0, kStampSeconds / 2, 1));
    // The 1 is the end of the clip as a fraction, not a second: the clip lasts only 0.45 s.
    show.Event(1, EndReceiveEvent);
    layer.AddState("Show", std::move(show));
    AnimationClip shown("Shown", kStampSeconds);
    // Both curves run from 1 to 1, which holds the stamp at full size and opacity.
    shown.Track(AnimatedProperty::Scale, AnimationCurve::Linear(0, 1, kStampSeconds, 1));
    shown.Track(AnimatedProperty::Alpha, AnimationCurve::Linear(0, 1, kStampSeconds, 1));
    layer.AddState("Shown", std::move(shown));
    layer.AddTransition("Show", "Shown").ExitTime(1);
    layer.AddAnyStateTransition("Shown").If("ImmediateShow");
    return c;
  }();
  return controller;
}

}  // namespace qv
