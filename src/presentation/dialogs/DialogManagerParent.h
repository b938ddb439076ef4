#pragma once
// The base of every dialog's component: the animators of its windows (landscape at index 0, portrait at index 1),
// its closing state and its answer to a rotation.
//
// How a dialog closes: its Hide (from the back key or from a close control through the back-key stack) sets
// isClosing and fires "Hide" on the visible windows; the hide clip's end event calls OnClosed, which waits one
// frame, runs the dialog's result callbacks, moves the dialog queue on and unloads the dialog's scene
// (FinishClosing does those three steps).

#include <functional>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presentation/scenes/GameScenes.h"

namespace qv {

using platform::DeviceOrientation;

class DialogManagerParent : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Animator>> dialogAnimatorArray;
  bool isClosing = false;  // set when the dialog starts to close; never cleared
  bool isFirstChangeDeviceOrientation = true;

  // The first call after creation (the start-up report) only clears isFirstChangeDeviceOrientation; later calls
  // fire "Hide" on the visible windows when closing, else "Wait".
  virtual void OnChangeDeviceOrientation(DeviceOrientation deviceOrientation);
  // Sets isClosing and fires "Hide" on the visible windows.
  virtual void Hide();

  // The animators of the windows; their "OnClosed" events reach OnClosed.
  void SetDialogAnimators(const std::vector<platform::Animator*>& animators);

  // The close controls: do nothing while closing, else pop the back-key stack, which runs Hide. OnYes marks the
  // answer first.
  void OnClose();
  void OnNo();
  void OnYes();
  void OnDestroy() override;

 protected:
  // The hide clip has ended. Dialogs override it; the usual body is FinishClosing(scene, results).
  virtual void OnClosed() {}

  // Registers Hide with the back-key stack (called when the dialog's scene object is created).
  void RegisterBackAction();
  bool isYes = false;

  // One frame later: runs `results`, tells the queue this dialog is done and unloads the dialog's scene.
  void FinishClosing(GameScenes scene, std::function<void()> results = {});

 private:
  std::vector<int> handlerIds_;
  bool finishing_ = false;
};

// Mirrors the yes or no control it sits on (x becomes -x) when created: the layouts place yes and no the other
// way round from their templates.
class DialogYesNo : public platform::Component {
 public:
  void Awake() override;
};

}  // namespace qv
