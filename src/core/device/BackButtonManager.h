#pragma once
// The device back key (Esc in the window): a stack of handlers, newest on top. Dialogs push their Hide when they
// open and their close buttons pop it, so the back key and the close button take the same path. With an empty
// stack the back key runs the generic action (the exit confirmation). Lives on the persistent object.

#include <functional>
#include <vector>

#include "core/extensions/SceneSingleton.h"

namespace qv {

class BackButtonManager : public SceneSingleton<BackButtonManager> {
 public:
  // The bool tells whether the back key caused the call.
  using BackAction = std::function<void(bool isPressedBackButton)>;

  void Awake() override;
  void Update() override;

  void SetAction(std::function<void()> action);
  void SetAction(BackAction action);
  void PopAction() { PopAction(false); }
  // Removes the top handler and runs it. A handler that fails is logged and gone; an empty stack does nothing.
  void PopAction(bool isPressedBackButton);
  // Removes the top handler without running it.
  void DestroyOneAction();
  void SetGenericAction(std::function<void()> action);
  void SetEnable() { isEnable = true; }
  void SetDisable() { isEnable = false; }

  bool isEnable = true;
  std::size_t stackCount() const { return backActionStack.size(); }

 private:
  std::vector<BackAction> backActionStack;
  std::function<void()> genericBackAction;
};

}  // namespace qv
