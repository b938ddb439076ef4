#pragma once
// The regular bonus: a visitor ("miboBou") that walks on screen at intervals and, when tapped, brings a reward
// drawn from the regular-bonus sheet. The time of the last bonus is kept in the save record, so the interval
// runs on across sessions; an ad-only reward is offered for a rewarded video.
//
// The main scene's driver starts the timer on the frame after its opening and runs the tap check at the end of
// its frames; this manager never starts on its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/MainBattle.h"
#include "core/extensions/SceneSingleton.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "presentation/menu/TelopManager.h"

namespace qv {

class RegularlyBonusManager : public SceneSingleton<RegularlyBonusManager> {
 public:
  using Action = std::function<void()>;

  // The object name a tap must hit.
  static constexpr const char* CharacterName = "miboBou";
  static constexpr const char* HideTrigger = "Hide";

  // Set by the scene.
  platform::Ref<platform::Animator> bonusCharacterAnimator;
  platform::Ref<platform::Camera> mainCamera;
  std::vector<std::string> voiceListRegularlyBonus;
  platform::Ref<TelopManager> telopManager;
  // The main scene's context (bound when the scene is built).
  std::shared_ptr<MainBattle> battle;
  // Hands the per-frame action to the main scene's driver (GameManager's update action); empty: this manager
  // runs it in its own frames.
  std::function<void(Action)> setUpdateAction;
  // The current UTC time in the save record's packed form; empty: the device clock.
  std::function<std::int64_t()> utcNow;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Waits the rest of the interval since the last bonus (never less than the shortest wait), then shows the
  // visitor and checks for its tap every frame.
  void BeginRegularlyBonusTimer();
  // Whether the primary pointer went down this frame on the visitor.
  bool CheckTapComebackBonusCharacter() const;
  // The visitor was tapped: the reward, the time of this bonus, the visitor leaves and the timer starts again.
  void OnTapCharacter();
  void HideRegularlyBonusCharacter();

  bool IsWaiting() const { return timer.IsRunning(); }
  bool IsCharacterShown() const;
  // Seconds of the running wait, as it was computed when the timer started.
  float CurrentDelay() const { return currentDelay; }

 private:
  std::int64_t Now() const;
  void ShowCharacter();
  void SetUpdateAction(Action action);
  void Grant(const RegularlyBonusData& row, const BonusData& bonus);
  void PlayVoice();

  platform::RoutineHandle timer;
  float currentDelay = 0;
  Action ownUpdateAction;
};

}  // namespace qv
