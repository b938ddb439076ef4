#pragma once
// One of the hero's six skill buttons (shown in landscape and portrait): unlocking, the use with the chance of a
// free use, the effect phase with its gauge, the cooldown kept as stamps in the save record (so it runs on while
// the game is closed), the short lock after another skill was used, recovery and the re-derivation of the display
// after a pause. What a skill does on the field is the hero's: it hands its start and end actions to Initialize.
//
// The component sits on an object of its own that stays active, so its timers keep running while one layout is
// hidden; the arrays point at the widgets of both layouts (landscape at index 0, portrait at index 1).

#include <functional>
#include <memory>
#include <vector>

#include "battle/MainBattle.h"
#include "platform/math/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "rules/ChangeEvent.h"

namespace qv {

class Skill : public platform::Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* RecoverSEName = "Sounds/SE/se_17_skill_recover";

  // Set by the scene.
  int id = 0;
  float fastCooldownTime = 0.5f;
  std::vector<platform::Ref<platform::Image>> iconArray;
  std::vector<platform::Ref<platform::Image>> cooldownGaugeArray;  // 1 fully cooling, 0 ready
  std::vector<platform::Ref<platform::Image>> buffGaugeArray;      // the share of the effect phase left
  std::vector<platform::Ref<platform::Button>> buttonArray;
  std::vector<platform::Ref<platform::GameObject>> effectArray;  // the "ready" effects
  // Raised on every use, at the end of a cooldown and at the end of the short lock.
  platform::UiEvent<> onUseOrRecovery;
  // The main scene's context (bound when the scene is built): a tap counts only while its hero can act.
  std::shared_ptr<MainBattle> battle;

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // The hero's set-up: the effect phase's length (0 or less: none), its start action (run on every use) and the
  // action that ends the effect.
  void Initialize(float effectiveTime, Action onClick, Action onEnd);
  // A skill without an effect phase (the laser).
  void Initialize(Action onClick);

  // A tap on the skill's buttons. True when the use went through (the hero could act).
  bool OnUseSkill();
  // Locks or unlocks the skill; isInitialize changes nothing.
  void SetInteractable(bool interactable, bool isInitialize);
  // After a revival: unlocks or locks, and an unlocked skill resumes its cooldown from the stamps.
  void Restart(bool interactable);
  // Resumes the cooldown display from the stamps; false when no cooldown remains.
  bool ReturnCooldown();
  // The registry's cooldown term changed.
  void UpdateCooldownTime();
  // Used from the next use on.
  void UpdateEffectiveTime(float time) { effectiveTime = time; }
  // The short lock after another skill was used.
  void OnUsedOtherSkill();
  // Ends the cooldown at once; a running effect phase goes on and finds no cooldown at its end.
  void Recovery();
  // Stops the cooldown and effect animations and ends a running effect phase at once.
  void ImmidiateEnd();

  int ID() const { return id; }
  bool IsInitialized() const { return isInitialized; }
  float EffectiveTime() const { return effectiveTime; }
  bool IsUsingBuff() const { return isUsingBuff; }
  bool IsInteractable() const { return isInteractable; }
  float CooldownTime() const { return cooldownTime; }
  // Seconds of cooldown left: above the cooldown while an effect phase lasts, 0 or less when ready.
  float CooldowningTime() const;
  bool IsCooldowning() const { return CooldowningTime() > 0; }

  // The draws of the free-use chance (tests seed their own).
  void SetRandom(std::unique_ptr<platform::RandomSource> source) { random = std::move(source); }

 private:
  void BeginBuff();
  void RunBuffCallback();
  void AnimateCooldown(float elapsedShare, float seconds);
  void EndCooldown();
  void StopCooldownAnimation();
  void SetButtons(bool interactable);
  void SetEffects(bool active);
  void SetIcons(bool active);
  static void SetFill(std::vector<platform::Ref<platform::Image>>& gauges, float fill);
  platform::RandomSource& Random();

  bool isInitialized = false;
  float cooldownTime = 0;
  float effectiveTime = -1;
  Action onClick = [] {};
  Action onEnd = [] {};
  platform::RoutineHandle cooldownAnimation;
  platform::RoutineHandle buffAnimation;
  Action buffCallback = [] {};
  bool isInteractable = false;
  bool isUsingBuff = false;
  bool isPause = false;
  bool isCoolingDisplayed = false;  // the running cooldown animation is the gauge, not the short lock
  Subscription cooldownTimeSubscription;
  std::unique_ptr<platform::RandomSource> random;
};

}  // namespace qv
