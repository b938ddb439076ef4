#pragma once
// The quest party's companions: each stands at its quest level, with no row, no evolution and no growth in play.

#include <vector>

#include "battle/companion/CompanionManagerParent.h"

namespace qv {

class QuestPlayer;

class QuestCompanionManager final : public CompanionManagerParent<QuestCompanionManager> {
 public:
  QuestCompanionManager() = default;
  QuestCompanionManager(const QuestCompanionManager&) = delete;  // the subscriptions are the scene's own

  void Awake() override { CheckInstance(); }
  // The quest's hero (set by the quest scene): the companions act while he may, throws left or not.
  platform::Ref<QuestPlayer> hero;
  bool IsHeroActionable() const;
  void OnDestroy() override;

  // Puts the companion on the field at the level: its form, its power (kept up to date with the registry), its
  // attack-speed factor of now and its skills up to the level. Returns the companion, or null.
  Companion* ReleaseCompanionQuest(const CompanionData& companionData, int level);
  // The quest companions on the field, in release order.
  const std::vector<platform::Ref<Companion>>& QuestCompanions() const { return questCompanions; }

 private:
  std::vector<platform::Ref<Companion>> questCompanions;
  std::vector<Subscription> subscriptions;
};

}  // namespace qv
