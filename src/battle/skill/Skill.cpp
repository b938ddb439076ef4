/*
 * Runs a skill button through use, effect phase, cooldown and readiness. The stamps in the save
 * record decide whether a cooldown remains; the gauges only picture it and are rebuilt from the
 * stamps by ReturnCooldown. A use stamps the record, then plays the effect phase or goes straight
 * to the cooldown, and the end of either leads back to SetInteractable. The cooldown gauge and the
 * short lock share one routine handle, so starting one replaces the other. Initialize must run
 * before the first use, with id already set.
 */
#include "battle/skill/Skill.h"

#include <utility>

#include "battle/hero/Player.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/math/Math.h"
#include "platform/scene/GameObject.h"
#include "presentation/sound/SoundManager.h"
#include "rules/GameLogic.h"

namespace qv {

namespace {

void PlayRecoverSE(int maxCount) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(Skill::RecoverSEName, maxCount, 1, 1);
}

}  // namespace

void Skill::Awake() { SetIcons(false); }

// Missing actions become empty ones, because calling an empty std::function throws and onClick and
// onEnd are called without a test.
void Skill::Initialize(float time, Action click, Action end) {
  onEnd = end ? std::move(end) : Action([] {});
  onClick = click ? std::move(click) : Action([] {});
  effectiveTime = time;
  isInitialized = true;
  cooldownTime = GameLogic::SkillCooldownTime(id);
  cooldownTimeSubscription = GameLogic::OnUpdateSkillCooldownTime().Subscribe([this] { UpdateCooldownTime(); });
}

void Skill::Initialize(Action click) { Initialize(-1, std::move(click), {}); }

// With a cooldown of 60 seconds, 45 elapsed leave 15, and 70 elapsed give -10, which counts as
// ready.
float Skill::CooldowningTime() const { return cooldownTime - GameDataManager::GameData().GetSkillElapsedTime(id); }

bool Skill::OnUseSkill() {
  if (battle && battle->hero && !battle->hero->IsActionable()) return false;
  const float chance = GameLogic::SkillRecoveryBonusPercentage();
  // A chance of 0 draws no random number. With a chance of 0.1, a draw of 0.07 makes the use free:
  // no stamp is written, so no cooldown follows, though an effect phase still plays.
  const bool isFree = chance > 0 && Random().NextDouble() < static_cast<double>(chance);
  if (!isFree) GameDataManager::GameData().SetSkillNow(id, effectiveTime);
  onUseOrRecovery.Invoke();
  SetEffects(false);
  if (effectiveTime > 0) {
    BeginBuff();
  } else if (!isFree) {
    AnimateCooldown(0, cooldownTime);
  }
  // The hero's start runs only for a use that went through, so a tap it could not act on starts nothing.
  onClick();
  return true;
}

void Skill::BeginBuff() {
  isUsingBuff = true;
  SetButtons(false);
  SceneTimerExtensions::SafeStopRoutine(buffAnimation);
  // Kept in a field so that the animation's end and ImmidiateEnd run the same closing steps. The
  // flag is cleared before onEnd, so code reached from there sees the phase as over.
  buffCallback = [this] {
    isUsingBuff = false;
    onEnd();
    // No cooldown remains here after a free use or a Recovery during the phase; the skill is then
    // ready at once.
    if (!ReturnCooldown()) SetInteractable(true, false);
    SetFill(buffGaugeArray, 0);
  };
  buffAnimation = SceneTimerExtensions::CallLerpSmooth(
      this, effectiveTime, [this](float t) { SetFill(buffGaugeArray, 1 - t); }, [this] { RunBuffCallback(); });
}

void Skill::RunBuffCallback() {
  // Taken out first: the phase ends once, even if its end reaches back here.
  Action end = std::exchange(buffCallback, Action([] {}));
  end();
}

bool Skill::ReturnCooldown() {
  const float remaining = CooldowningTime();
  if (remaining <= 0) return false;
  // With 15 of 60 seconds remaining the elapsed share is 0.75, so the gauge starts at 1 - 0.75 =
  // 0.25 and empties over those 15 seconds.
  AnimateCooldown((cooldownTime - remaining) / cooldownTime, remaining);
  return true;
}

void Skill::AnimateCooldown(float elapsedShare, float seconds) {
  SetButtons(false);
  SceneTimerExtensions::SafeStopRoutine(cooldownAnimation);
  isCoolingDisplayed = true;
  cooldownAnimation = SceneTimerExtensions::CallLerpSmooth(
      this, seconds,
      [this, elapsedShare](float t) {
        SetFill(cooldownGaugeArray, 1 - platform::Mathf::LerpUnclamped(elapsedShare, 1, platform::Mathf::Clamp01(t)));
      },
      [this] { EndCooldown(); });
}

void Skill::EndCooldown() {
  isCoolingDisplayed = false;
  PlayRecoverSE(0);
  SetInteractable(true, false);
  onUseOrRecovery.Invoke();
}

void Skill::SetInteractable(bool interactable, bool /*isInitialize*/) {
  // Unlocking alone does not enable the buttons: while the stamps still show a cooldown they stay
  // off, and ReturnCooldown below resumes the gauge.
  const bool usable = interactable && CooldowningTime() <= 0;
  SetButtons(usable);
  SetEffects(usable);
  if (interactable) {
    isInteractable = true;
    SetFill(cooldownGaugeArray, 0);
    SetFill(buffGaugeArray, 0);
    SetIcons(true);
    ReturnCooldown();
  } else {
    SetFill(cooldownGaugeArray, 1);
    SetFill(buffGaugeArray, 0);
  }
}

void Skill::Restart(bool interactable) {
  SetInteractable(interactable, false);
  if (interactable) ReturnCooldown();
}

void Skill::UpdateCooldownTime() {
  cooldownTime = GameLogic::SkillCooldownTime(id);
  // During an effect phase only the new length is stored; the phase's end reads it through
  // ReturnCooldown.
  if (!isInteractable || isUsingBuff) return;
  // A shorter cooldown may already be over: a gauge still running on the old one is stopped and the skill is
  // ready, rather than waiting out the old time.
  if (!ReturnCooldown() && isCoolingDisplayed && cooldownAnimation.IsRunning()) {
    StopCooldownAnimation();
    SetInteractable(true, false);
    onUseOrRecovery.Invoke();
  }
}

void Skill::OnUsedOtherSkill() {
  // The first button stands for both layouts, since SetButtons sets them alike. A skill that is
  // cooling or in its effect phase has its buttons off and is left alone.
  if (buttonArray.empty() || !buttonArray[0] || !buttonArray[0]->interactable()) return;
  SetButtons(false);
  SetFill(cooldownGaugeArray, 1);
  StopCooldownAnimation();
  cooldownAnimation = SceneTimerExtensions::CallWaitForSeconds(this, fastCooldownTime, [this] {
    SetFill(cooldownGaugeArray, 0);
    SetInteractable(true, false);
    onUseOrRecovery.Invoke();
  });
}

void Skill::Recovery() {
  PlayRecoverSE(1);
  GameDataManager::GameData().ResetSkill(id);
  StopCooldownAnimation();
  // A locked skill stays locked, and a running phase restores the buttons itself when it ends.
  if (isInteractable && !isUsingBuff) SetInteractable(true, false);
}

void Skill::ImmidiateEnd() {
  StopCooldownAnimation();
  SceneTimerExtensions::SafeStopRoutine(buffAnimation);
  // Comes after both stops, because the closing steps may start a new cooldown animation that must
  // survive. With no phase running the stored action is empty.
  RunBuffCallback();
}

void Skill::OnApplicationPause(bool paused) {
  if (!isInteractable) return;
  if (paused) {
    isPause = true;
    return;
  }
  // A resume counts only after a pause that was recorded while the skill was unlocked.
  if (!isPause) return;
  isPause = false;
  if (isUsingBuff) return;
  // The gauges run on game frames, which stood still while paused: the stamps say where the cooldown is.
  if (!ReturnCooldown()) {
    StopCooldownAnimation();
    SceneTimerExtensions::CallWaitForOneFrame(this, [this] { SetInteractable(true, false); });
  }
}

void Skill::StopCooldownAnimation() {
  SceneTimerExtensions::SafeStopRoutine(cooldownAnimation);
  isCoolingDisplayed = false;
}

void Skill::SetButtons(bool interactable) {
  for (auto& button : buttonArray)
    if (button) button->SetInteractable(interactable);
}

void Skill::SetEffects(bool active) {
  for (auto& effect : effectArray)
    if (effect) effect->SetActive(active);
}

void Skill::SetIcons(bool active) {
  for (auto& icon : iconArray)
    if (icon) icon->gameObject().SetActive(active);
}

void Skill::SetFill(std::vector<platform::Ref<platform::Image>>& gauges, float fill) {
  for (auto& gauge : gauges)
    if (gauge) gauge->SetFillAmount(fill);
}

platform::RandomSource& Skill::Random() { return random ? *random : platform::Random::Shared(); }

}  // namespace qv
