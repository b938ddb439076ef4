/*
 * Spends bombs from the saved stock and carries a throw through to its end. UseBomb takes one and
 * activates the bomb object; the animation's events then deal the damage, run the waiting callback
 * and switch the object off, which BombObject reports back so the buttons open again or the panel
 * goes. ConfirmUseBomb reaches the same throw by a longer way: it slows the time scale, asks in a
 * dialog and restores full speed before throwing or giving up. The time scale is shared by the
 * whole game, so slowed_ records that it must be put back.
 */
#include "battle/bomb/BombManager.h"

#include "battle/BattleStatistics.h"
#include "battle/SceneInput.h"
#include "battle/bomb/DetonatingTagConfirmDialogManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace qv {

namespace {

using Timers = SceneTimerExtensions;

// Tells its manager when the thrown bomb's object is switched off (the blast is over).
class BombObject final : public platform::Component {
 public:
  platform::Ref<BombManager> manager;

  void OnEnable() override { thrown_ = true; }
  void OnDisable() override {
    if (!thrown_) return;
    thrown_ = false;
    if (BombManager* owner = manager.Get()) owner->OnDisabledBombCallback();
  }

 private:
  // A disable counts only after an enable, and the flag is cleared before the manager is told, so
  // one throw gives one callback.
  bool thrown_ = false;
};

}  // namespace

int BombManager::Stock() const { return GameDataManager::GameData().bombItemCount; }

void BombManager::Awake() {
  if (CheckInstance()) return;
  for (auto& panel : bombPanelAnimatorArray)
    if (panel) panel->gameObject().SetActive(false);
  for (auto& button : useButtonArray)
    if (button) button->onClick().AddListener([this] { UseBomb(); });
  for (auto& lock : lastBossLockObjectArray)
    if (lock) lock->SetActive(false);
  if (platform::GameObject* object = bomb.Get()) {
    object->AddComponent<BombObject>()->manager = this;
    if (auto* animator = object->GetComponent<platform::Animator>()) {
      animator->AddEventHandler(this, "OnBombDamage", [this](const platform::AnimationEvent&) { OnBombDamage(); });
      animator->AddEventHandler(this, "OnUsedBomb", [this](const platform::AnimationEvent&) { OnUsedBomb(); });
      // Only switches the object off; the manager hears of the end through BombObject's OnDisable,
      // which calls OnDisabledBombCallback.
      animator->AddEventHandler(this, "OnEndBlast", [this](const platform::AnimationEvent&) {
        if (platform::GameObject* thrown = bomb.Get()) thrown->SetActive(false);
      });
    }
  }
  UpdateUI();
}

void BombManager::Start() {
  if (valueInformation) valueInformation->Initialize(Stock());
}

void BombManager::OnDestroy() {
  // A ramp cut short by the scene's end must not leave the game slowed down.
  if (slowed_) platform::Time::SetTimeScale(1);
  SceneSingleton::OnDestroy();
}

void BombManager::UpdateUI() {
  const std::string text = platform::Format(bombCountTextFormat, Stock());
  for (auto& each : bombCountTextArray)
    if (each) each->SetText(text);
}

void BombManager::SetButtons(bool interactable, const std::string& text) {
  for (auto& button : useButtonArray) {
    if (!button) continue;
    button->SetInteractable(interactable);
    button->SetText(text);
  }
}

void BombManager::SetUsable(bool usable, bool isRestrictedBossLock) {
  // An empty stock overrides the request, so asking for the panel without a bomb takes the
  // withdrawing path below.
  isUsable = usable && Stock() > 0;
  if (isUsable) {
    UpdateUI();
    for (auto& panel : bombPanelAnimatorArray)
      if (panel) panel->gameObject().SetActive(true);
    SetButtons(!isRestrictedBossLock, unUsingText);
    for (auto& lock : lastBossLockObjectArray)
      if (lock) lock->SetActive(isRestrictedBossLock);
    return;
  }
  // Panels that are not showing get no "Hide" trigger. The buttons are disabled at once, so they
  // take no tap while the panel plays its way out.
  for (auto& panel : bombPanelAnimatorArray)
    if (panel && panel->gameObject().activeInHierarchy()) panel->SetTrigger("Hide");
  for (auto& button : useButtonArray)
    if (button) button->SetInteractable(false);
  for (auto& lock : lastBossLockObjectArray)
    if (lock) lock->SetActive(false);
}

// Stops the ramp before it, so that two ramps do not write the time scale against each other. It
// runs in real time, since it changes the very scale that game time follows. From 1 to 0.025, t =
// 0.5 sets 0.5125.
void BombManager::RampTimeScale(float from, float to, Action then) {
  Timers::SafeStopRoutine(rampRoutine);
  rampRoutine = Timers::CallLerpRealtime(
      this, TimeScaleRampSeconds,
      [from, to](float t) { platform::Time::SetTimeScale(platform::Mathf::LerpUnclamped(from, to, t)); },
      std::move(then));
}

void BombManager::ConfirmUseBomb(Action useCallback, Action usedCallback, Action unUseCallback) {
  // Set before the ramp starts, so a scene destroyed at any point from here on still restores the
  // speed in OnDestroy.
  slowed_ = true;
  RampTimeScale(1, SlowTimeScale, [this, useCallback, usedCallback, unUseCallback] {
    SceneInput::SetEnabled(true);
    // The answers come after the dialog's scene has gone, when this scene may have gone too.
    platform::Ref<BombManager> self(this);
    DetonatingTagConfirmDialogManager::ShowDialog(
        [self, useCallback, usedCallback] {
          // Runs as soon as the answer comes, with the game still slow, and before the check on
          // the manager, so the caller is told even if this manager has gone.
          if (useCallback) useCallback();
          if (!self) return;
          self->RampTimeScale(SlowTimeScale, 1, [self, usedCallback] {
            self->slowed_ = false;
            // Must be stored before UseBomb, because the throw's OnUsedBomb event is what takes it
            // and runs it.
            self->usedBombCallback = usedCallback ? usedCallback : Action([] {});
            self->UseBomb();
          });
        },
        [self, unUseCallback] {
          // Without a manager there is no ramp to wait for, so the refusal is passed on directly
          // and the caller still gets its answer.
          if (!self) {
            if (unUseCallback) unUseCallback();
            return;
          }
          self->RampTimeScale(SlowTimeScale, 1, [self, unUseCallback] {
            self->slowed_ = false;
            if (unUseCallback) unUseCallback();
          });
        });
    // The boss's attack held the queue until now; this ends its turn and opens the confirmation.
    DialogManager::HideDialog();
  });
}

void BombManager::AddBomb(int count) {
  GameData& data = GameDataManager::GameData();
  data.bombItemCount += count;
  if (valueInformation) valueInformation->ChangeValue(data.bombItemCount);
  UpdateUI();
}

// Lowers the stock before the counter, the analytics and the texts read it, so they all get what
// is left: throwing one of three reports 2.
void BombManager::UseBomb() {
  GameData& data = GameDataManager::GameData();
  // A stale tap or a confirmation after the last bomb was spent throws nothing.
  if (data.bombItemCount <= 0) {
    platform::Log::Warning("BombManager: no bomb left to throw");
    return;
  }
  CountStatistic(battle.get(), StatisticsCategory::Bomb, InfiniteFloat::One());
  --data.bombItemCount;
  if (valueInformation) valueInformation->ChangeValue(data.bombItemCount);
  AnalyticsManager::UseBomb(data, data.bombItemCount);
  UpdateUI();
  // The buttons stay locked while the blast plays; OnDisabledBombCallback opens them again if a
  // bomb is left.
  SetButtons(false, usingText);
  if (battle && battle->hero) battle->hero->ShotAnimation();
  if (platform::GameObject* object = bomb.Get()) object->SetActive(true);
}

void BombManager::OnBombDamage() {
  if (battle && battle->enemies) battle->enemies->AddBombDamage();
}

// Empties the slot before calling, so the callback runs for one throw only and may itself set a
// new one without losing it. An ordinary throw finds the empty function there.
void BombManager::OnUsedBomb() {
  Action callback = std::move(usedBombCallback);
  usedBombCallback = [] {};
  if (callback) callback();
}

void BombManager::OnDisabledBombCallback() {
  // UseBomb has already taken the thrown bomb, so after the last one the stock reads 0 here and
  // the panel is withdrawn.
  if (Stock() <= 0) {
    SetUsable(false, false);
    return;
  }
  SetButtons(true, unUsingText);
}

void BombManager::OnChangeDeviceOrientation(platform::DeviceOrientation) {
  // Sets the panels of every layout straight to the last offer's state, with no "Hide" animation.
  for (auto& panel : bombPanelAnimatorArray)
    if (panel) panel->gameObject().SetActive(isUsable);
}

}  // namespace qv
