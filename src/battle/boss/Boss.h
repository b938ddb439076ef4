#pragma once
// A stage enemy with a time limit. While its timer runs it can be hurt; when the timer runs out it attacks
// the hero (its animation's attack zone reaches him), unless the player takes the bomb that is offered when a
// bomb would defeat it. Invincible from SetBossTimer until BeginTimer, and again from the attack on.

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "battle/enemy/Enemy.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiText.h"

namespace qv {

class Boss : public Enemy {
 public:
  using TimerGaugeArray = std::array<platform::Ref<GaugeX>, 2>;
  using TimerTextArray = std::array<platform::Ref<platform::Text>, 2>;

  // Set on the template: the death effect of a boss of a stage cleared before.
  platform::Ref<platform::GameObject> deadFastEffectTemplate;

  void SetIsCleared(bool cleared) { isCleared = cleared; }
  void SetIsQuest(bool quest) { isQuest = quest; }
  // Runs when the attack begins (the stage marks the boss as attacking).
  void SetBeginAttackAction(std::function<void()> action) { beginAttackAction_ = std::move(action); }
  virtual bool IsCompanionEnemy() const { return false; }

  void SetBossTimer(float battleTime, TimerGaugeArray bossTimerGaugeArray, TimerTextArray bossTimerTextArray);
  void BeginTimer(float bossSpeed);
  void Attack();
  void BeginAttack();
  void Retreat();

  void Dead() override;
  void InstantiateDeadEffect() override;
  void OnEndAppear() override;
  void Reincarnation() override;
  void Update() override;

  bool IsTimerRunning() const { return timerRunning_; }
  float RemainingTime() const { return battleTime - elapsed_; }
  float BattleTime() const { return battleTime; }
  // Whether the end of the timer offers the bomb (not a quest boss, not a restricted boss, a bomb owned and
  // one that would defeat the boss).
  bool OffersBomb() const;

 protected:
  void StopTimer();
  void ShowTimer(float t);

  TimerGaugeArray bossTimerGaugeArray;
  TimerTextArray bossTimerTextArray;
  bool isCleared = false;
  bool isQuest = false;
  float battleTime = 0;

 private:
  void HookAttackZone();
  platform::GameObject* AttackZone();
  // The attack's hit: the attack zone switched on where the lunge is drawn (`drawnOffsetX` from the body).
  void StrikeAt(float drawnOffsetX);
  // The end of one lunge: another follows while the hero stands.
  void OnEndAttack();

  static constexpr long kNothingShown = -1000000;
  bool timerRunning_ = false;
  float elapsed_ = 0;
  long shownTenths_ = kNothingShown;  // the time left that the texts show, in tenths of a second
  platform::RoutineHandle bombRoutine_;
  bool attackHooked_ = false;
  std::optional<platform::Vector3> attackZoneHome_;  // the attack zone's place on the template
  std::function<void()> beginAttackAction_;
};

}  // namespace qv
