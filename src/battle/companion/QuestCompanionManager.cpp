/*
 * Puts quest companions on the field at a fixed level and keeps their power current. A release
 * picks the form, creates the companion in its slot, subscribes its power to two update signals
 * and then registers its skills. The subscriptions last until OnDestroy clears them.
 */
#include "battle/companion/QuestCompanionManager.h"

#include <memory>

#include "battle/hero/QuestPlayer.h"
#include "platform/io/Log.h"
#include "rules/CompanionFormulas.h"
#include "rules/PowerUpMagnifications.h"

namespace qv {

bool QuestCompanionManager::IsHeroActionable() const { return !hero || hero->IsActionableCompanion(); }

void QuestCompanionManager::OnDestroy() {
  subscriptions.clear();
  CompanionManagerParent::OnDestroy();
}

Companion* QuestCompanionManager::ReleaseCompanionQuest(const CompanionData& companionData, int level) {
  const int id = companionData.id;
  auto form = GetEvolutionData(id, level, true);
  if (!form) {
    platform::Log::Error("Companion {} has no form at level {}", id, level);
    return nullptr;
  }
  auto evolutions = std::make_shared<const GameLogic::CompanionEvolutionList>(GetEvolutionDataList(id));
  auto data = std::make_shared<const CompanionData>(companionData);
  // The lambda shares ownership of copies of the data, since refreshes can run after the caller's
  // companionData is gone.
  auto powerAt = [data, level, evolutions] { return GameLogic::SupporterAttack(*data, level, *evolutions); };
  Companion* companion = InstantiateCompanion(companionData, *form, powerAt(), SlotOf(id));
  if (!companion) return nullptr;
  questCompanions.push_back(companion);

  platform::Ref<Companion> target = companion;
  // The subscriptions can outlive the companion, so each refresh checks that it still exists.
  auto refresh = [target, powerAt] {
    if (Companion* alive = target.Get()) alive->UpdatePower(powerAt());
  };
  subscriptions.push_back(GameLogic::OnUpdateCompanionsAttack().Subscribe(refresh));
  subscriptions.push_back(GameLogic::SetUpdateCompanionPowerMagnificationAction(id, refresh));
  if (id >= 1 && id <= 5) companion->ChangeShotIntervalMagnification(GameLogic::CompanionAttackSpeedMagnification(id));
  UpdateCompanionSkill(id, 0, level);
  return companion;
}

}  // namespace qv
