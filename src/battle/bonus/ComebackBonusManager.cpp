/*
 * Turns the time since the saved comebackBonusTime into a stored credit and offers it on the
 * comeback buttons. Comeback adds the time and shows the buttons; a tap leads through the confirm
 * dialog, then perhaps a video and the fortune wheel, to ComebackBonus, which pays and clears the
 * credit. The save record holds only seconds, so the points are worked out afresh from companion
 * power and stage whenever they are needed.
 */
#include "battle/bonus/ComebackBonusManager.h"

#include <utility>

#include "battle/bonus/BonusLinkCalls.h"
#include "battle/bonus/BonusTimes.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "goals/bonus/ComebackBonusConfirmDialogManager.h"
#include "goals/fortune/FortuneDialogManager.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "rules/BonusFormulas.h"
#include "services/ads/AdManager.h"

namespace qv {

using platform::Button;
using platform::GameObject;
using platform::Ref;
using platform::Vector3;

namespace {

// A button without a parent stands in for its own parent, so showing and hiding still work.
GameObject* ParentOf(const Button& button) {
  platform::Transform* parent = button.transform().parent();
  return parent ? &parent->gameObject() : &button.gameObject();
}

}  // namespace

void ComebackBonusManager::Awake() { CheckInstance(); }

std::int64_t ComebackBonusManager::Now() const { return utcNow ? utcNow() : PackedDateTime::Now(); }

void ComebackBonusManager::Comeback() {
  const InfiniteFloat power = BonusLinkCalls::CompanionsPower(battle.get());
  // Without companion power the method leaves before touching the record, so this time away isn't
  // added to the credit.
  if (!(power > InfiniteFloat::Zero())) return;
  qv::GameData& gameData = GameDataManager::GameData();
  // comebackBonusTime is read but not moved forward here; a second call before it changes would
  // add the same span again.
  const double seconds = BonusTimes::SecondsBetween(gameData.comebackBonusTime, Now());
  auto timeDiff =
      BonusTimes::CreditedTimeDiff(gameData.comebackBonusTimeDiff, seconds, GameLogic::MaxComebackBonusTime());
  if (!timeDiff) return;
  // Stored before the payout is tested, so the credited time is kept even when it is worth no
  // points yet.
  gameData.comebackBonusTimeDiff = *timeDiff;
  const InfiniteFloat bonus = GameLogic::ComebackBonus(power, BonusLinkCalls::StageCount(battle.get()), *timeDiff);
  if (!(bonus > InfiniteFloat::Zero())) return;
  ShowComebackButton();
}

InfiniteFloat ComebackBonusManager::CurrentBonus() const {
  const float timeDiff = GameDataManager::GameData().comebackBonusTimeDiff;
  return GameLogic::ComebackBonus(BonusLinkCalls::CompanionsPower(battle.get()),
                                  BonusLinkCalls::StageCount(battle.get()), timeDiff > 0 ? timeDiff : 0.0f);
}

void ComebackBonusManager::ShowComebackButton() {
  for (auto& ref : comebackBonusButtonArray) {
    Button* button = ref.Get();
    if (!button) continue;
    ParentOf(*button)->SetActive(true);
    // Comeback can run again while the buttons are showing; without this, each run would add
    // another listener and one tap would open several offers.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self = Ref<ComebackBonusManager>(this), ref] {
      if (self && ref) self->OnTapComebackButton(*ref);
    });
  }
}

void ComebackBonusManager::HideComebackButton() {
  for (auto& ref : comebackBonusButtonArray) {
    Button* button = ref.Get();
    if (!button) continue;
    ParentOf(*button)->SetActive(false);
    button->onClick().RemoveAllListeners();
  }
}

// Looks at the parent's own active flag, so a button counts as showing even if an object further
// up is inactive.
bool ComebackBonusManager::IsShowingButtons() const {
  for (const auto& ref : comebackBonusButtonArray)
    if (const Button* button = ref.Get(); button && ParentOf(*button)->activeSelf()) return true;
  return false;
}

Vector3 ComebackBonusManager::RewardStartPoint(const Button& button) const {
  platform::Vector2 corners[4];
  const auto* rect = button.gameObject().GetComponent<platform::RectTransform>();
  const platform::Camera* camera = mainCamera.Get();
  if (!rect || !camera || !rect->GetScreenCorners(corners)) return {};
  // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (300, 260) give
  // (200, 230).
  const platform::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  Vector3 world = camera->ScreenToWorldPoint(Vector3(centre.x, centre.y, 0));
  world.z = 0;
  return world;
}

void ComebackBonusManager::OnTapComebackButton(const Button& button) {
  // Worked out at the tap and carried by value through the dialogs, so the later steps don't need
  // the button again.
  const Vector3 position = RewardStartPoint(button);
  auto self = Ref<ComebackBonusManager>(this);
  auto collect = [self, position](float magnification) {
    if (self) self->ComebackBonus(position, magnification);
  };
  auto yes = [self, collect] {
    if (!self) return;
    AdManager::ShowRewardVideoNow([self, collect](bool watched) {
      if (!self) return;
      // A video that wasn't watched still pays the credit, at magnification 1, just as declining
      // the offer does.
      if (!watched) {
        collect(1.0f);
        return;
      }
      // The wheel is given the unmultiplied bonus and collect as its callback, so its
      // magnification is applied once, in ComebackBonus.
      FortuneDialogManager::ShowDialog(self->CurrentBonus(), collect);
      BonusLinkCalls::AddStatistics(self->battle.get(), StatisticsCategory::Ad);
    });
  };
  ComebackBonusConfirmDialogManager::ShowDialog(std::move(yes), [collect] { collect(1.0f); });
}

void ComebackBonusManager::ComebackBonus(Vector3 position, float magnification) {
  // Must be computed before the stored time is cleared below. A bonus of 1000 at magnification 3
  // pays 3000.
  const InfiniteFloat points = CurrentBonus() * magnification;
  // Collected twice (a second offer answered after the first): the second has nothing left to pay.
  if (points > InfiniteFloat::Zero()) {
    platform::Log::Info("The comeback bonus of {} points (x{}) is credited", points.ToString(), magnification);
    BonusLinkCalls::AddPointEffect(battle.get(), position, points, Const::MaxPointEffectCount);
  }
  GameDataManager::GameData().comebackBonusTimeDiff = 0;
  HideComebackButton();
}

}  // namespace qv
