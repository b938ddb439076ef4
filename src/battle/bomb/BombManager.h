#pragma once
// The bomb: a stock item (the save record's bombItemCount) that rescues a boss battle. While a boss fights, a
// panel with a use button is offered when a bomb is owned (locked on the bosses it may not be used on); a tap
// throws one. When the boss's time runs out and a bomb would finish it, the game slows almost to a stop and the
// bomb is offered once more in a confirmation.
//
// The thrown bomb is the `bomb` object: activating it plays its blast, whose animation calls OnBombDamage at the
// blast and OnUsedBomb after it, and switches the object off at its end (OnDisabledBombCallback).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/MainBattle.h"
#include "core/extensions/SceneSingleton.h"
#include "growth/upgrade/ValueInformation.h"
#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/ButtonWithText.h"

namespace qv {

class BombManager final : public SceneSingleton<BombManager> {
 public:
  using Action = std::function<void()>;

  static constexpr float SlowTimeScale = 0.025f;
  static constexpr float TimeScaleRampSeconds = 0.5f;

  // Set by the scene.
  std::string usingText = "使用中";
  std::string unUsingText = "使う";
  platform::Ref<platform::GameObject> bomb;
  std::vector<platform::Ref<platform::Animator>> bombPanelAnimatorArray;
  std::vector<platform::Ref<platform::Text>> bombCountTextArray;
  std::string bombCountTextFormat = "{0}";
  std::vector<platform::Ref<ButtonWithText>> useButtonArray;
  std::vector<platform::Ref<platform::GameObject>> lastBossLockObjectArray;
  // The stock's pop-up counter: set on the first frame, changed on every add and use.
  platform::Ref<ValueInformation> valueInformation;
  // The main scene's context (bound when the scene is built): the hero's throw, the scene's input (the boss's
  // attack turned it off before the last-chance offer) and the statistic "Bomb".
  std::shared_ptr<MainBattle> battle;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Offers (when a bomb is owned) or withdraws the panel; a restricted boss locks the use button.
  void SetUsable(bool isUsable, bool isRestrictedBossLock);
  // The last-chance offer at a boss's final attack: slows the game, asks, and either throws a bomb (useCallback
  // first, usedCallback once it has done its work) or lets the attack go on (unUseCallback).
  void ConfirmUseBomb(Action useCallback, Action usedCallback, Action unUseCallback);
  void AddBomb(int count);
  void UseBomb();
  void UpdateUI();

  // The blast's animation.
  void OnBombDamage();
  void OnUsedBomb();
  void OnDisabledBombCallback();

  void OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation);

  bool IsUsable() const { return isUsable; }
  int Stock() const;

 private:
  void SetButtons(bool interactable, const std::string& text);
  void RampTimeScale(float from, float to, Action then);

  bool isUsable = false;
  Action usedBombCallback = [] {};
  platform::RoutineHandle rampRoutine;
  bool slowed_ = false;  // from the last-chance offer until the game is back at full speed
};

}  // namespace qv
