/*
 * Asks a yes or no question and runs the matching callback from LocalCacheManager, at most one per
 * dialog. Yes closes the dialog by itself, while No goes through the back button's action;
 * answered_ ties the two paths together.
 */
#include "goals/bonus/BonusConfirmDialog.h"

#include <functional>
#include <utility>

#include "core/device/BackButtonManager.h"
#include "core/save/LocalCacheManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"

namespace qv {

namespace {

using Action = std::function<void()>;

void RunCached(const std::string& tag) {
  // A tag with nothing saved yields an empty function, and nothing runs.
  if (auto action = LocalCacheManager::Load<Action>(tag, Action{})) action();
}

void PlaySE(std::string_view path) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(std::string(path));
}

}  // namespace

BonusConfirmDialog::BonusConfirmDialog(GameScenes scene, std::string yesCallbackTag, std::string noCallbackTag)
    : scene_(scene), yesCallbackTag_(std::move(yesCallbackTag)), noCallbackTag_(std::move(noCallbackTag)) {}

void BonusConfirmDialog::OnYes() {
  if (isClosing || answered_) return;
  // Set before the callback, so OnClosed cannot run the No callback after a Yes.
  answered_ = true;
  isClosing = true;
  PlaySE(SoundPaths::ButtonTouch);
  if (auto* back = BackButtonManager::Instance()) back->DestroyOneAction();
  // Copied first, so the steps after the callback no longer read the dialog's members.
  const GameScenes scene = scene_;
  RunCached(yesCallbackTag_);
  DialogManager::HideDialog();
  if (auto* transition = TransitionManager::Instance()) transition->UnloadScene(scene);
}

void BonusConfirmDialog::OnNo() {
  if (isClosing || answered_) return;
  if (auto* back = BackButtonManager::Instance()) back->PopAction();
}

void BonusConfirmDialog::Hide() {
  if (isClosing) return;
  PlaySE(SoundPaths::ButtonTouchCancel);
  DialogManagerParent::Hide();
}

void BonusConfirmDialog::OnClosed() {
  if (answered_) return;
  answered_ = true;
  // The tag is captured by value, so the callback does not need the dialog to be alive.
  FinishClosing(scene_, [tag = noCallbackTag_] { RunCached(tag); });
}

}  // namespace qv
