#pragma once
// The boosts a defeated fairy starts: each runs 30 seconds from its start (a new fairy of the same kind starts
// the 30 seconds again, without a second boost), applies its modifier in the power-up registry at the start and
// withdraws it at the end, and tells every registered gauge manager how much of it is left. Boosts are not
// saved: they live while the main scene runs.

#include <functional>
#include <vector>

#include "core/extensions/OrderedMap.h"
#include "core/extensions/SceneSingleton.h"
#include "growth/enhancement/EnhancementCategory.h"
#include "platform/scene/Ref.h"
#include "rules/SubEnemyType.h"

namespace qv {

class EnhancementGaugeManager;

class EnhancementManager final : public SceneSingleton<EnhancementManager> {
 public:
  static constexpr float EffectiveTime = 30.0f;
  // The factor of the boosts that double, and of the enemies' hit points under the weakening.
  static constexpr float PowerMagnification = 2.0f;
  static constexpr float EnemyHPMagnification = 0.8f;

  // Multiplies the hit points of every living enemy (the enemy manager's; empty: no enemy is weakened).
  std::function<void(float magnification)> changeEnemiesHP;

  void Awake() override;
  void Update() override;

  // A sub-enemy of this kind was defeated: kinds 1 to 9 start the boost of the same number.
  void DeadSubEnemy(SubEnemyType type);
  // Starts a boost, or starts its 30 seconds again when it is running.
  void Enhancement(EnhancementCategory category);
  bool CheckEnhancement(EnhancementCategory category) const;
  // The seconds a running boost has run (negative when it is not running).
  float Elapsed(EnhancementCategory category) const;

  void AddGaugeManager(EnhancementGaugeManager& manager);
  void RemoveGaugeManager(EnhancementGaugeManager& manager);

 private:
  struct Entry {
    float timer = 0;
    EnhancementCategory category = EnhancementCategory::DoubleMibo;
    std::function<void()> callback;  // run at the end
    void ResetTimer() { timer = 0; }
  };

  // Applies the boost's effect and returns the action that ends it.
  std::function<void()> Begin(EnhancementCategory category);

  std::vector<platform::Ref<EnhancementGaugeManager>> gaugeManagerList;
  OrderedMap<int, Entry> dictionary;
  std::vector<int> keys;
};

}  // namespace qv
