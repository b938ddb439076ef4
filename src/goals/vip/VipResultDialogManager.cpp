/*
 * Plays the result of one watched ad as a chain of steps, each started by the end of the one
 * before. Start shows the state before the ad, and a real-time wait then leads to OnGaugeUp.
 * PlayEffects carries the chain on through a member function pointer, at once when there is no
 * effect to wait for. The step guards step_ and effectRound_ keep a late or repeated callback from
 * running a step twice. The counts of a doubled reward travel from ShowDialog to Bonus through the
 * local cache.
 */
#include "goals/vip/VipResultDialogManager.h"

#include <algorithm>
#include <string>

#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "currency/GameMoneyManager.h"
#include "goals/vip/VipRules.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/sound/SoundManager.h"
#include "rules/BonusFormulas.h"

namespace qv {

using namespace qv::platform;

namespace {

void PlaySE(const char* path) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(path);
}

void ClearDoubling() {
  LocalCacheManager::Remove(VipResultDialogManager::DoubleVipBonusFromTag);
  LocalCacheManager::Remove(VipResultDialogManager::DoubleVipBonusToTag);
}

}  // namespace

void VipResultDialogManager::ShowDialog() { DialogScene::Show(GameScenes::VipResultDialog, ClearDoubling); }

void VipResultDialogManager::ShowDialog(int doubleVipBonusFrom, int doubleVipBonusTo) {
  // The counts are captured by value, because the callback may run after this call has returned.
  DialogScene::Show(GameScenes::VipResultDialog, [doubleVipBonusFrom, doubleVipBonusTo] {
    LocalCacheManager::Save(DoubleVipBonusFromTag, doubleVipBonusFrom);
    LocalCacheManager::Save(DoubleVipBonusToTag, doubleVipBonusTo);
  });
}

std::string VipResultDialogManager::LevelText(int level) {
  return level >= GameLogic::MaxVipLevel() ? std::string("LvMAX") : "Lv" + std::to_string(level);
}

void VipResultDialogManager::ShowLevel(int level) {
  const std::string text = LevelText(level);
  for (auto& label : levelTextArray)
    if (label) label->SetText(text);
  // Level 1 uses sprite 0. A level outside the sprite array changes only the labels and leaves the
  // icons alone.
  if (level >= 1 && level <= static_cast<int>(iconSpriteArray.size()))
    for (auto& icon : iconImageArray)
      if (icon) icon->SetSprite(iconSpriteArray[static_cast<std::size_t>(level - 1)]);
}

void VipResultDialogManager::Start() {
  // The count already includes the ad just watched, so one is taken off to show the state before
  // it; max keeps a count of 0 from turning into -1.
  vip = VipRules::LevelOf(std::max(0, VipRules::AdCount() - 1));
  const int level = vip.Item1(), quota = vip.Item2(), progress = vip.Item3();
  if (level >= GameLogic::MaxVipLevel()) {
    for (auto& gauge : gaugeArray)
      if (gauge) gauge->gameObject().SetActive(false);
  } else {
    // With progress 4 and quota 5 the gauge starts at 0.8 and the text reads 4/5.
    for (auto& gauge : gaugeArray)
      if (gauge) gauge->Initialize(static_cast<float>(progress) / static_cast<float>(quota));
    const std::string count = std::to_string(progress) + "/" + std::to_string(quota);
    for (auto& text : countTextArray)
      if (text) text->SetText(count);
  }
  ShowLevel(level);
  // The gauge moves once the window has opened (its opening plays on real time).
  Ref<VipResultDialogManager> self(this);
  // The handle is kept so that OnDestroy can stop the wait; the callback also checks self before
  // it uses the dialog.
  openingWait_ = SceneTimerExtensions::CallWaitForRealTimeSeconds(this, DialogKit::kShowSeconds, [self] {
    if (self) self->OnGaugeUp();
  });
}

void VipResultDialogManager::OnDestroy() {
  SceneTimerExtensions::SafeStopRoutine(openingWait_);
  DialogManagerParent::OnDestroy();
}

void VipResultDialogManager::PlayEffects(std::vector<Ref<ParticleEventReceiver>>& effects,
                                         void (VipResultDialogManager::*next)()) {
  // Each call opens a new round, so listeners left on the effects by earlier rounds no longer
  // match and do nothing.
  const int round = ++effectRound_;
  Ref<VipResultDialogManager> self(this);
  bool started = false;
  for (auto& effect : effects) {
    if (!effect) continue;
    // The listener is added before the effect is switched on, so even an immediate end is heard.
    // The vector is captured by reference: it is a member of the dialog, so self must be checked
    // before it is touched.
    effect->OnEnd().AddListener([self, round, next, &effects] {
      if (!self || self->effectRound_ != round) return;
      ++self->effectRound_;  // the first effect to end moves the dialog on; the others are hidden with it
      for (auto& each : effects)
        if (each) each->gameObject().SetActive(false);
      (self.Get()->*next)();
    });
    effect->gameObject().SetActive(true);
    started = true;
  }
  // With an empty array or only null entries no end would ever be reported, so the chain goes on
  // directly.
  if (!started) (this->*next)();
}

void VipResultDialogManager::OnGaugeUp() {
  if (step_ != Step::Opening) return;
  step_ = Step::GaugeUp;
  const int level = vip.Item1(), quota = vip.Item2(), progress = vip.Item3();
  if (level >= GameLogic::MaxVipLevel()) {
    Bonus();
    return;
  }
  // The vip triple stays at its state before the ad, hence the + 1 here and in AfterGaugeUp.
  // Progress 4 of 5 fills the gauge to 1.0 and shows 5/5.
  for (auto& gauge : gaugeArray)
    if (gauge) gauge->GaugeAnimation(static_cast<float>(progress + 1) / static_cast<float>(quota), GaugeUpSeconds);
  const std::string count = std::to_string(progress + 1) + "/" + std::to_string(quota);
  for (auto& text : countTextArray)
    if (text) text->SetText(count);
  PlaySE(GaugeUpSound);
  PlayEffects(gaugeUpEffectArray, &VipResultDialogManager::AfterGaugeUp);
}

void VipResultDialogManager::AfterGaugeUp() {
  // Progress 3 of 5 gives 4 < 5 and skips the level-up; progress 4 gives 5 < 5, which is false, so
  // the next level is shown.
  if (vip.Item3() + 1 < vip.Item2())
    Bonus();
  else
    Evolution(vip.Item1() + 1);
}

void VipResultDialogManager::Evolution(int level) {
  if (step_ == Step::Bonus || step_ == Step::Hiding) return;
  step_ = Step::Evolution;
  ShowLevel(level);
  PlaySE(EvolutionSound);
  PlayEffects(evolutionEffectArray, &VipResultDialogManager::AfterEvolution);
}

void VipResultDialogManager::AfterEvolution() { Bonus(); }

void VipResultDialogManager::Bonus() {
  if (step_ == Step::Bonus || step_ == Step::Hiding) return;
  step_ = Step::Bonus;
  if (!LocalCacheManager::Exists(DoubleVipBonusFromTag)) {
    Hide();
    return;
  }
  const int from = LocalCacheManager::Load<int>(DoubleVipBonusFromTag, 0);
  // A missing second count falls back to the first, so the display has no difference to count.
  const int to = LocalCacheManager::Load<int>(DoubleVipBonusToTag, from);
  // Both tags are removed once read, so the next result cannot play this doubling again.
  ClearDoubling();
  if (GameMoneyManager::ExistsInstance()) GameMoneyManager::Instance()->InformationOnlyCharge(from, to);
  PlayEffects(doubleVipBonusEffectArray, &VipResultDialogManager::Hide);
}

void VipResultDialogManager::Hide() {
  if (isClosing) return;
  step_ = Step::Hiding;
  DialogManagerParent::Hide();
}

void VipResultDialogManager::OnClosed() { FinishClosing(GameScenes::VipResultDialog); }

}  // namespace qv
