#pragma once
// The hero of a quest battle: the quest's fixed power and number of throws, the default costume, no hold, no
// automatic tap, no skills and no sleep. The throws left show on screen once the battle begins; a throw tried
// with none left plays the empty warning. The boss's attack kills him; the companions shoot on after his last
// throw.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/hero/PlayerParent.h"
#include "battle/hero/TapTracker.h"
#include "core/masterdata/GoalRows.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UiText.h"

namespace qv {

class QuestPlayer : public PlayerParent<QuestPlayer> {
 public:
  static constexpr const char* PlayerDownSE = "Sounds/SE/se_12_player_down";

  float cooldownTime = 0.05f;
  std::array<platform::Ref<platform::Text>, 2> bulletCounterTextArray;
  std::array<platform::Ref<platform::Animator>, 2> bulletEmptyAnimatorArray;
  std::shared_ptr<const QuestData> questData;
  InfiniteFloat power;
  // The fingers down and the cooldown between throws (the hold is never used).
  TapTracker taps;
  bool isDead = false, isBattling = false, isRetreating = false;
  int bulletCounter = -1;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;

  bool IsActionable() const;
  // The same without the throw count: the companions keep shooting after the hero's throws are spent.
  bool IsActionableCompanion() const;
  void BeginBattle();
  void BeginRetreat();
  void OnDownShot();
  void OnUpShot();
  void EmptyBullet();
  void SubBulletCounter();
  void Dead();
  void OnEndDefeat();
  void OnClear();
  void AddStatistics(StatisticsCategory category);
  // How many times the empty warning played (for the screen's tests).
  int EmptyWarnings() const { return emptyWarnings_; }

 private:
  void ShowCounter();
  void WearDefaultCostume();
  int emptyWarnings_ = 0;
};

}  // namespace qv
