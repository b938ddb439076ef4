/*
 * Sells the special items and carries out their effects. Awake makes the list nodes, hooks each
 * item's button to its Use method, resumes what the save record says is still running and
 * subscribes to the gem count. Each Use method hands Purchase an effect and its reversal, and
 * Purchase decides whether and in which order they run. The auto-tap state lives in three places
 * kept in step here: the hero's tapping, the item's countdown and the save record. An item's
 * button is enabled only when its own flag allows it and the gems cover its cost.
 */
#include "battle/specialitem/SpecialItemManager.h"

#include "battle/GameManager.h"
#include "battle/bomb/BombManager.h"
#include "battle/hero/Player.h"
#include "battle/skill/Skill.h"
#include "battle/stage/StageManager.h"
#include "core/types/Const.h"
#include "currency/GameMoneyManager.h"
#include "currency/PointManager.h"
#include "platform/io/Log.h"
#include "platform/scene/Time.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpRegistry.h"
#include "services/analytics/AnalyticsManager.h"

namespace qv {

void SpecialItemManager::Awake() {
  if (CheckInstance()) return;
  // The nodes must exist before the Initialize calls below, because Initialize writes texts and
  // click listeners only into nodes already made.
  if (itemsParent)
    for (auto* component : itemsParent->GetComponentsInChildren<platform::Component>(true))
      if (auto* maker = dynamic_cast<IUseInstantiateNode*>(component))
        maker->InstantiateNode(contentLandscape.Get(), contentPortrait.Get());

  GameData& gameData = GameDataManager::GameData();
  if (auto* item = specialItemEarnPointNow.Get())
    item->Initialize([] { return Const::SpecialItemCostEarnPointNow; }, [this](int cost) { UseEarnPointNow(cost); });
  if (auto* item = specialItemSkillRecovery.Get())
    item->Initialize([] { return Const::SpecialItemCostSkillRecovery; }, [this](int cost) { UseSkillRecovery(cost); });
  if (auto* item = specialItemAutoTap.Get()) {
    item->Initialize([] { return Const::SpecialItemCostAutoTap; }, [this](int cost) { UseAutoTap(cost); });
    // Only a positive time is resumed; AutoTapEnd leaves -1 in the record, so a finished run does
    // not start again.
    if (gameData.remainingTimeSpecialItemAutoTap > 0) {
      item->SetInteractabe(false);
      BeginAutoTap();
      item->SetTimer(gameData.remainingTimeSpecialItemAutoTap, [this] { AutoTapEnd(); });
    }
  }
  if (auto* item = specialItemDoublePoint.Get()) {
    item->Initialize([] { return Const::SpecialItemCostDoublePoint; }, [this](int cost) { UseDoublePoint(cost); });
    // The record holds only the flag, not the factor, so the doubling is applied again at each
    // start.
    if (gameData.isEnableSpecialItemDoublePoint) {
      ApplyDoublePoint();
      item->SetInteractabe(false);
      item->SetUsing(true);
    }
  }
  if (auto* item = specialItemBomb.Get())
    item->Initialize([] { return Const::SpecialItemCostBomb; }, [this](int cost) { UseBomb(cost); });

  // The buttons follow the gem count and the skills from the start.
  if (GameMoneyManager* gems = Neighbour(battle, &MainBattle::gems)) {
    gemCounter = gems;
    gemListenerId = gems->OnUpdateOwnCount().AddListener([this](int own) { CheckInteractable(own); });
  }
  OnCheckSkill();
  // This cannot enable the auto tap or double point disabled above: the gem check also requires
  // the item's own flag, which is still false.
  CheckInteractable(GameMoneyWalletManager::OwnGameMoney());
  UpdateEarnPointNowExplanation();
}

void SpecialItemManager::OnDestroy() {
  // An id of 0 means that no listener was registered, as when Awake returned early.
  if (GameMoneyManager* gems = gemCounter.Get(); gems && gemListenerId != 0)
    gems->OnUpdateOwnCount().RemoveListener(gemListenerId);
  SceneSingleton::OnDestroy();
}

void SpecialItemManager::Update() {
  timer += platform::Time::deltaTime();
  if (timer < 1.0f) return;
  // Subtracting rather than zeroing keeps the fraction: 1.03 leaves 0.03 for the next second.
  // After a long frame of 3.5 the remaining 2.5 makes the next two frames refresh as well.
  timer -= 1.0f;
  UpdateEarnPointNowExplanation();
}

void SpecialItemManager::UpdateEarnPointNowExplanation() {
  if (specialItemEarnPointNow && LanguageManager::ExistsInstance())
    specialItemEarnPointNow->UpdateExplanation(LanguageManager::Instance()->ToLocalizeInt(EarnPointsNow()));
}

void SpecialItemManager::ForEachItem(const std::function<void(SpecialItemBase&)>& action) const {
  // The items have different node types, so they are cast to their common base to fit in one list.
  for (SpecialItemBase* item : {static_cast<SpecialItemBase*>(specialItemEarnPointNow.Get()),
                                static_cast<SpecialItemBase*>(specialItemSkillRecovery.Get()),
                                static_cast<SpecialItemBase*>(specialItemAutoTap.Get()),
                                static_cast<SpecialItemBase*>(specialItemDoublePoint.Get()),
                                static_cast<SpecialItemBase*>(specialItemBomb.Get())})
    if (item) action(*item);
}

void SpecialItemManager::CheckInteractable(int ownGameMoney) {
  ForEachItem([ownGameMoney](SpecialItemBase& item) { item.CheckInteractable(ownGameMoney); });
}

// ---- the stage, the gems, the save ----

int SpecialItemManager::StageCount() const {
  // The live stage takes precedence; the save record answers only while no stage is bound.
  if (battle && battle->stage) return battle->stage->StageCount();
  return GameDataManager::GameData().stageCount;
}

void SpecialItemManager::RecoverySkills() const {
  if (!battle) return;
  for (const auto& skill : battle->skills)
    if (skill) skill->Recovery();
}

bool SpecialItemManager::IsAnySkillCooldowning() const {
  if (!battle) return false;
  for (const auto& skill : battle->skills)
    if (skill && skill->IsCooldowning()) return true;
  return false;
}

// This overload only starts the hero's tapping. The one taking a time also sets the record, the
// button and the countdown.
void SpecialItemManager::BeginAutoTap() const {
  if (battle && battle->hero) battle->hero->BeginAutoTap();
}

void SpecialItemManager::EndAutoTap() const {
  if (battle && battle->hero) battle->hero->EndAutoTap();
}

void SpecialItemManager::AddBomb(int count) const {
  if (battle && battle->bomb)
    battle->bomb->AddBomb(count);
  else
    GameDataManager::GameData().bombItemCount += count;
}

InfiniteFloat SpecialItemManager::EarnPointsNow() const {
  return GameLogic::SpecialItemImmediatelyEarnPoints(StageCount());
}

// Callers here pass the same positive amount both ways; the flag alone chooses between adding and
// subtracting.
void SpecialItemManager::AddPoints(const InfiniteFloat& points, bool takeBack) const {
  PointManager* counter = Neighbour(battle, &MainBattle::points);
  if (!counter) return;
  if (takeBack)
    counter->SubPoint(points);
  else
    counter->AddPoint(points);
}

bool SpecialItemManager::SpendGems(int cost) {
  // Only the first route available is used. A refusal from it is final and does not fall through
  // to the next one.
  if (spendGems) return spendGems(cost);
  if (GameMoneyManager* gems = Neighbour(battle, &MainBattle::gems))
    return gems->SubCount(cost, ConsumeType::SpecialItem);
  return GameMoneyWalletManager::Consume(cost, ConsumeType::SpecialItem);
}

void SpecialItemManager::SaveGame() {
  if (battle && battle->driver) battle->driver->SaveData(false);
}

void SpecialItemManager::Purchase(int cost, std::string_view analyticsName, const std::function<void()>& apply,
                                  const std::function<void()>& takeBack) {
  // The count is read afresh instead of relying on the button state. With 30 gems and a cost of
  // 50, nothing is applied, saved or spent.
  const int own = GameMoneyWalletManager::OwnGameMoney();
  if (own < cost) {
    // The button was left enabled by a display that had not caught up with the gems.
    platform::Log::Warning("SpecialItem {}: {} gems owned, {} needed", analyticsName, own, cost);
    CheckInteractable(own);
    return;
  }
  // The effect is applied and saved before payment, so takeBack must undo all that apply did that
  // can be undone.
  apply();
  SaveGame();
  if (!SpendGems(cost)) {
    platform::Log::Warning("SpecialItem {}: the wallet refused {} gems", analyticsName, cost);
    takeBack();
    // The first save already contains the effect, so the record is written again after the
    // reversal.
    SaveGame();
    CheckInteractable(GameMoneyWalletManager::OwnGameMoney());
    return;
  }
  // Reached only when the payment went through, so refused purchases are not reported.
  AnalyticsManager::PurchaseSpecialItem(GameDataManager::GameData(), StageCount(), analyticsName);
}

// ---- the uses ----

void SpecialItemManager::UseEarnPointNow(int cost) {
  // The amount is worked out once and captured by both actions, so a reversal removes exactly what
  // was added.
  const InfiniteFloat points = EarnPointsNow();
  Purchase(
      cost, "EarnPointNow", [this, points] { AddPoints(points, false); }, [this, points] { AddPoints(points, true); });
}

void SpecialItemManager::UseSkillRecovery(int cost) {
  Purchase(
      cost, "SkillRecovery",
      [this] {
        RecoverySkills();
        // With the cooldowns ended there is nothing left to sell, so the button stays off until
        // OnCheckSkill finds a cooling skill.
        if (specialItemSkillRecovery) specialItemSkillRecovery->SetInteractabe(false);
      },
      // Ended cooldowns cannot be put back; the item only becomes buyable again.
      [this] { OnCheckSkill(); });
}

void SpecialItemManager::UseAutoTap(int cost) {
  Purchase(
      cost, "AutoTap", [this] { BeginAutoTap(Const::SpecialItemAutoTapTime); },
      [this] {
        // AutoTapEnd does not touch the countdown, so it has to be stopped separately.
        if (specialItemAutoTap) specialItemAutoTap->StopTimer();
        AutoTapEnd();
      });
}

void SpecialItemManager::UseDoublePoint(int cost) {
  Purchase(
      cost, "DoublePoint",
      [this] {
        ApplyDoublePoint();
        // Set within the effect so that the save following it in Purchase includes the flag that
        // Awake reads.
        GameDataManager::GameData().isEnableSpecialItemDoublePoint = true;
        if (specialItemDoublePoint) {
          specialItemDoublePoint->SetInteractabe(false);
          specialItemDoublePoint->SetUsing(true);
        }
      },
      [this] {
        // The doubling is a running product: halving it gives exactly what it was.
        GameLogic::PowerUp(PowerUpExecutor::SpecialItem, DoublePointExecutorId, PowerUpState::Add,
                           PowerUpCategory::AllPoint, 0.5f);
        GameDataManager::GameData().isEnableSpecialItemDoublePoint = false;
        if (specialItemDoublePoint) {
          specialItemDoublePoint->SetUsing(false);
          specialItemDoublePoint->SetInteractabe(true);
        }
      });
}

void SpecialItemManager::UseBomb(int cost) {
  Purchase(
      cost, "Bomb", [this] { AddBomb(Const::SpecialItemAddBombCount); },
      [this] { AddBomb(-Const::SpecialItemAddBombCount); });
}

// Shared by the purchase and the restore in Awake. Both also disable the button, so the doubling
// is not offered again while it is in force.
void SpecialItemManager::ApplyDoublePoint() {
  GameLogic::PowerUp(PowerUpExecutor::SpecialItem, DoublePointExecutorId, PowerUpState::Add, PowerUpCategory::AllPoint,
                     2.0f);
}

// ---- auto tap ----

void SpecialItemManager::BeginAutoTap(float time) {
  // Written before the check below, so the time is recorded even when there is no item to count it
  // down; the tapping itself then does not start.
  GameDataManager::GameData().remainingTimeSpecialItemAutoTap = time;
  if (!specialItemAutoTap) return;
  specialItemAutoTap->SetInteractabe(false);
  BeginAutoTap();
  specialItemAutoTap->SetTimer(time, [this] { AutoTapEnd(); });
}

void SpecialItemManager::BeginOrAddAutoTap(float time) {
  if (!specialItemAutoTap || specialItemAutoTap->RemainingTime() <= 0) return BeginAutoTap(time);
  // A running countdown is lengthened, not replaced: 600 left plus 3600 gives 4200. The hero is
  // already tapping, so only the record and the timer change.
  const float total = specialItemAutoTap->RemainingTime() + time;
  GameDataManager::GameData().remainingTimeSpecialItemAutoTap = total;
  specialItemAutoTap->ResetTimer(total);
}

void SpecialItemManager::DailyBonusAutoTap() {
  BeginOrAddAutoTap(static_cast<float>(GameLogic::AddDailyBonusAutoTap()));
}

// Both effects bypass Purchase, so there is no gem check or purchase report here.
void SpecialItemManager::PurchasedSpecialPack() {
  BeginOrAddAutoTap(Const::SpecialItemAutoTapTime);
  AddPoints(EarnPointsNow(), false);
}

void SpecialItemManager::AutoTapEnd() {
  EndAutoTap();
  if (specialItemAutoTap) specialItemAutoTap->SetInteractabe(true);
  // Any value not above 0 would keep Awake from resuming; -1 marks the run as over.
  GameDataManager::GameData().remainingTimeSpecialItemAutoTap = -1;
}

// The record is otherwise written only when a run starts, is extended or ends, so the time counted
// down since then has to be copied over.
void SpecialItemManager::Interruption() {
  if (specialItemAutoTap)
    GameDataManager::GameData().remainingTimeSpecialItemAutoTap = specialItemAutoTap->RemainingTime();
}

// ---- skill recovery ----

void SpecialItemManager::OnCheckSkill() {
  // While recovery is disabled, a skill starting to cool must not enable the button again.
  if (isDisableSkillRecovery || !specialItemSkillRecovery) return;
  specialItemSkillRecovery->SetInteractabe(IsAnySkillCooldowning());
}

void SpecialItemManager::DisableSkillRecovery() {
  // Set before the null check, so IsDisableSkillRecovery answers correctly even without an item.
  isDisableSkillRecovery = true;
  if (!specialItemSkillRecovery) return;
  specialItemSkillRecovery->SetInteractabe(false);
  specialItemSkillRecovery->LastBossLock();
}

void SpecialItemManager::EnableSkillRecovery() {
  // Cleared first, because OnCheckSkill returns at once while the flag is set.
  isDisableSkillRecovery = false;
  OnCheckSkill();
  if (specialItemSkillRecovery) specialItemSkillRecovery->LastBossUnLock();
}

}  // namespace qv
