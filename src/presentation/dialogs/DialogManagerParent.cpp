/*
 * Moves a dialog from open to closed through animator triggers and leaves the waiting to the
 * clips. A close control pops the back-key stack, whose action is Hide; the hide clip's end event
 * then reaches OnClosed, and a dialog that overrides it can finish through FinishClosing.
 * isClosing, set in Hide, shuts out further answers and picks the trigger a rotation fires.
 */
#include "presentation/dialogs/DialogManagerParent.h"

#include "core/device/BackButtonManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/TransitionManager.h"

namespace qv {

using namespace qv::platform;

namespace {

template <class F>
void ForVisibleWindows(const std::vector<Ref<Animator>>& animators, F&& each) {
  for (const auto& animator : animators)
    if (animator && animator->gameObject().activeInHierarchy()) each(*animator);
}

}  // namespace

void DialogManagerParent::OnChangeDeviceOrientation(DeviceOrientation) {
  if (isFirstChangeDeviceOrientation) {
    isFirstChangeDeviceOrientation = false;
    return;
  }
  // A window that a rotation brings up while closing needs its own "Hide"; "Wait" would only
  // settle it open again.
  ForVisibleWindows(dialogAnimatorArray, [&](Animator& a) { a.SetTrigger(isClosing ? "Hide" : "Wait"); });
}

void DialogManagerParent::Hide() {
  isClosing = true;
  ForVisibleWindows(dialogAnimatorArray, [](Animator& a) { a.SetTrigger("Hide"); });
}

void DialogManagerParent::SetDialogAnimators(const std::vector<Animator*>& animators) {
  for (const auto& animator : dialogAnimatorArray)
    for (int id : handlerIds_)
      if (animator) animator->RemoveEventHandler(id);
  handlerIds_.clear();
  dialogAnimatorArray.assign(animators.begin(), animators.end());
  for (Animator* animator : animators) {
    if (!animator) continue;
    // The lambda holds a bare this, so OnDestroy has to take the handlers off.
    handlerIds_.push_back(animator->AddEventHandler(this, "OnClosed", [this](const AnimationEvent&) { OnClosed(); }));
  }
}

void DialogManagerParent::OnDestroy() {
  for (const auto& animator : dialogAnimatorArray)
    for (int id : handlerIds_)
      if (animator) animator->RemoveEventHandler(id);
  handlerIds_.clear();
}

void DialogManagerParent::RegisterBackAction() {
  if (auto* back = BackButtonManager::Instance()) {
    // Through the Ref, a back press after the dialog's destruction does nothing.
    Ref<DialogManagerParent> self(this);
    back->SetAction([self] {
      if (self) self->Hide();
    });
  }
}

void DialogManagerParent::OnClose() {
  if (isClosing) return;
  if (auto* back = BackButtonManager::Instance()) back->PopAction();
}

void DialogManagerParent::OnNo() { OnClose(); }

void DialogManagerParent::OnYes() {
  if (isClosing) return;
  // Set before the pop, because the pop runs Hide and an override may already read the answer.
  isYes = true;
  if (auto* back = BackButtonManager::Instance()) back->PopAction();
}

// Runs once: a rotation during the hide clip fires "Hide" on the other window too, and its end must not move the
// queue on a second time.
void DialogManagerParent::FinishClosing(GameScenes scene, std::function<void()> results) {
  if (finishing_) return;
  finishing_ = true;
  SceneTimerExtensions::CallWaitForOneFrame(this, [scene, results = std::move(results)] {
    // The results run while this dialog still holds the queue: a step they add with
    // ShowDialogFastest waits at the front, and HideDialog runs it next.
    if (results) results();
    DialogManager::HideDialog();
    if (auto* transition = TransitionManager::Instance()) transition->UnloadScene(scene);
  });
}

void DialogYesNo::Awake() {
  // For example, (120, -180, 0) becomes (-120, -180, 0).
  Vector3 p = transform().localPosition();
  transform().SetLocalPosition({-p.x, p.y, p.z});
}

}  // namespace qv
