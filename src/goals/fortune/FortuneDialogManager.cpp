/*
 * Passes the bonus and the callback to the dialog's scene through LocalCacheManager, then moves
 * the dialog from the draw to the callback. Start draws the result and lights its label before the
 * reveal; Update counts down to OnResult, which brings up the close buttons; OnClosed reports the
 * magnification one frame later. Texts, labels and buttons of all layouts are written together, so
 * a rotation finds the other layout filled in.
 */
#include "goals/fortune/FortuneDialogManager.h"

#include <cmath>
#include <utility>

#include "core/masterdata/ChooseData.h"
#include "core/save/LocalCacheManager.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

using namespace qv::platform;

namespace {

constexpr const char* kFormat = "{0}";
constexpr std::string_view kRevealSound = "Sounds/SE/se_44_roulette_flash";

}  // namespace

void FortuneDialogManager::ShowDialog(const InfiniteFloat& bonus, Callback callback) {
  // Both values are captured by copy or move, so the lambda does not depend on the caller's
  // reference staying alive.
  DialogScene::ShowFastest(GameScenes::FortuneDialog, [bonus, callback = std::move(callback)] {
    LocalCacheManager::Save(BonusTag, bonus);
    LocalCacheManager::Save(CallbackTag, callback);
  });
}

FortuneMagnificationData FortuneDialogManager::Draw(RandomSource& random) {
  // A draw without a result falls back to the first entry, so the caller gets a table row either
  // way.
  return RandomChooseRatio(Const::FortuneMagnificationDataArray, random)
      .value_or(Const::FortuneMagnificationDataArray[0]);
}

std::string FortuneDialogManager::MagnificationText(float magnification) {
  // 2.0 equals its floor and is printed as an integer, "×2"; 1.5 differs from its floor of 1 and
  // is printed as a float.
  const bool whole = std::floor(magnification) == magnification;
  return whole ? Format("×{0}", static_cast<int>(magnification)) : Format("×{0}", magnification);
}

void FortuneDialogManager::Start() {
  bonus = LocalCacheManager::Load<InfiniteFloat>(BonusTag, InfiniteFloat::Zero());
  for (auto& text : textArray)
    if (text) text->ChangeValue(kFormat, bonus);
  const auto random = MakeClockSeededRandom();
  resultData = Draw(*random);
  // Ids count from 1 and slots from 0, so id 3 lights the slot with j = 2. The same comparison
  // turns the other labels off.
  for (const FortuneNodeList& list : nodeListArray)
    for (std::size_t j = 0; j < list.NodeList().size(); ++j)
      if (GameObject* label = list.NodeList()[j].Lavel()) label->SetActive(resultData.id == static_cast<int>(j) + 1);
  const std::string shown = MagnificationText(resultData.magnification);
  for (auto& text : magnificationTextArray)
    if (text) text->SetText(shown);
  for (auto& button : closeButtonArray)
    if (button) button->gameObject().SetActive(false);
}

// The reveal comes a moment after the opening, on unscaled time (the game may still be paused under the dialog).
void FortuneDialogManager::Update() {
  if (state != 0) return;
  // A long frame may take this below zero, which the test below accepts just like an exact zero.
  revealIn_ -= Time::unscaledDeltaTime();
  if (revealIn_ <= 0) OnResult();
}

void FortuneDialogManager::OnResult() {
  // The method is public, so this guard keeps a second call from playing the sound and the
  // count-up again.
  if (state != 0) return;
  state = 1;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(kRevealSound));
  const InfiniteFloat multiplied = bonus * resultData.magnification;
  for (auto& text : textArray)
    if (text) text->CountUpAnimation(kFormat, multiplied, CountUpSeconds);
  for (auto& button : closeButtonArray)
    if (button) button->gameObject().SetActive(true);
}

void FortuneDialogManager::OnCloseButton() {
  // State 1 rules out presses before the reveal. The state is still 1 while the hide clip runs, so
  // isClosing has to stop a second press.
  if (state != 1 || isClosing) return;
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(SoundPaths::ButtonTouch));
  Hide();
}

void FortuneDialogManager::OnClosed() {
  state = 2;
  // A rotation in state 2 calls this method again; the earlier wait is stopped so that only the
  // new one goes on to the callback.
  if (closingWait) closingWait->Stop();
  Ref<FortuneDialogManager> self(this);
  closingWait = SceneTimerExtensions::CallWaitForOneFrame(this, [self] {
    if (!self || self->called_) return;
    self->called_ = true;
    const float magnification = self->resultData.magnification;
    auto callback = LocalCacheManager::Load<Callback>(CallbackTag, Callback{});
    // Removed before the call, because a callback that stored a new one under the same tag would
    // otherwise have it erased afterwards.
    LocalCacheManager::Remove(CallbackTag);
    if (callback) callback(magnification);
    DialogScene::Closed(GameScenes::FortuneDialog);
  });
}

void FortuneDialogManager::OnChangeDeviceOrientation(DeviceOrientation deviceOrientation) {
  DialogManagerParent::OnChangeDeviceOrientation(deviceOrientation);
  if (state == 2) {
    OnClosed();
  } else if (state == 1) {
    // The new layout shows the multiplied value at once.
    const InfiniteFloat multiplied = bonus * resultData.magnification;
    for (auto& text : textArray)
      if (text) text->ChangeValue(kFormat, multiplied);
  }
}

}  // namespace qv
