/*
 * Runs the VIP button as a two-state machine: free, or waiting while isCooldowning is set. The
 * saved time of the last reward is the source of truth, and the flag only mirrors it for the
 * buttons and for Update. A press leads through the offer and the video to OnRewarded, which
 * stamps the time, starts the wait, saves, credits the gems and opens the result.
 */
#include "goals/vip/VipManager.h"

#include <string>

#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "currency/GameMoneyManager.h"
#include "goals/vip/VipDialogManager.h"
#include "goals/vip/VipNode.h"
#include "goals/vip/VipResultDialogManager.h"
#include "goals/vip/VipRules.h"
#include "platform/io/Log.h"
#include "platform/scene/SceneManager.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpMagnifications.h"
#include "services/ads/AdManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using namespace qv::platform;

namespace {

std::string Word(int id) {
  return LanguageManager::ExistsInstance() ? LanguageManager::Instance()->GetWordUI(id) : std::string();
}

}  // namespace

std::int64_t VipManager::Now() const { return utcNow ? utcNow() : PackedDateTime::Now(); }

double VipManager::RemainingSeconds() const {
  // With no record loaded the button reads as free; OnRewarded tests for the record itself before
  // it pays.
  if (!GameDataManager::IsLoaded()) return 0;
  return VipRules::CooldownRemaining(GameDataManager::GameData().lastShowedVipReward, Now());
}

void VipManager::Start() {
  const double remaining = RemainingSeconds();
  if (remaining > 0) {
    Log::Info("The VIP reward waits {} s more", static_cast<long long>(remaining));
    BeginCooldown();
  } else {
    ShowFree();
  }
}

void VipManager::Update() {
  if (!isCooldowning) return;
  const double remaining = RemainingSeconds();
  if (remaining > 0) {
    const std::string text = LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizedTimerString(
                                                                     static_cast<float>(remaining), true)
                                                               : std::to_string(static_cast<long long>(remaining));
    // A label is written only when its string changes, not on each frame of the countdown.
    for (auto& label : vipButtonTextArray)
      if (label && label->text() != text) label->SetText(text);
    return;
  }
  isCooldowning = false;
  ShowFree();
}

void VipManager::BeginCooldown() {
  // Only the flag and the buttons change here. The saved time must already be stamped, or the next
  // Update finds no time left and frees the button again.
  isCooldowning = true;
  for (auto& button : vipButtonArray)
    if (button) button->SetInteractable(false);
}

void VipManager::ShowFree() {
  for (auto& button : vipButtonArray)
    if (button) button->SetInteractable(true);
  const std::string text = Word(ButtonTextId);
  for (auto& label : vipButtonTextArray)
    if (label) label->SetText(text);
}

void VipManager::OnOpenVip() {
  if (isCooldowning) return;
  // The dialog and the video can outlast this component, so each callback tests the reference
  // before using it.
  Ref<VipManager> self(this);
  VipDialogManager::ShowDialog([self] {
    if (!self) return;
    AdManager::ShowRewardVideoNow([self](bool rewarded) {
      if (self && rewarded) self->OnRewarded();
    });
  });
}

void VipManager::OnRewarded() {
  if (!GameDataManager::IsLoaded()) return;
  // The flag was tested when the offer opened; this tests the saved time again when the video
  // pays, and must run before that time is overwritten below.
  if (RemainingSeconds() > 0) {
    Log::Warning("A second VIP reward within the hour is refused");
    return;
  }
  // The level and the reward are those of the ads watched before this one.
  const auto vip = VipRules::LevelOf(VipRules::AdCount());
  const float chance = GameLogic::DoubleVipBonusChance();
  // With a chance of 0 no random number is drawn and the roll is 1.0.
  const double roll = chance > 0 ? (random ? *random : Random::Shared()).NextDouble() : 1.0;
  const VipRules::Grant grant = VipRules::GrantOf(vip.Item1(), GameLogic::AddVipBonus(), chance, roll);

  GameDataManager::GameData().lastShowedVipReward = Now();
  BeginCooldown();
  if (links.addStatistics) links.addStatistics(StatisticsCategory::Ad);
  if (links.saveData) links.saveData();
  // The level shown on the screen follows the ad just counted.
  for (VipNode* node : FindObjectsOfType<VipNode>()) node->Refresh();

  GameMoneyManager* money = GameMoneyManager::ExistsInstance() ? GameMoneyManager::Instance() : nullptr;
  const int gems = grant.doubled ? 2 * grant.gems : grant.gems;
  // Read before any charge, since the amounts shown below are counted from it.
  const int from = GameMoneyWalletManager::OwnGameMoney();
  // A doubled grant is credited at once but presented in two halves. With 100 gems owned and a
  // grant of 30, 60 are charged, the information runs from 100 to 130, and the result dialog
  // receives 130 and 160 for the second half.
  if (grant.doubled) {
    if (money) {
      money->SilentCharge(gems);
      money->InformationOnlyCharge(from, from + grant.gems);
    } else {
      // Without a money manager the gems go straight to the wallet, so the credit does not depend
      // on it.
      GameMoneyWalletManager::Charge(gems);
    }
    VipResultDialogManager::ShowDialog(from + grant.gems, from + gems);
  } else {
    if (money)
      money->Charge(gems);
    else
      GameMoneyWalletManager::Charge(gems);
    VipResultDialogManager::ShowDialog();
  }
  Log::Info("The VIP reward of {} gems at level {} was saved and credited ({} -> {} gems owned)", gems, vip.Item1(),
            from, GameMoneyWalletManager::OwnGameMoney());
  if (links.closeMenu) links.closeMenu();
}

}  // namespace qv
