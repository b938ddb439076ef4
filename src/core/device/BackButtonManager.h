#pragma once
// The device back key (Esc in the window): a stack of handlers, newest on top. Dialogs push their Hide when they
// open and their close buttons pop it, so the back key and the close button take the same path. With an empty
// stack the back key runs the generic action (the exit confirmation). Lives on the persistent object.
//
// A screen part that is no dialog (the main screen's open menu, the running story) pushes its handler with itself
// as the owner, so that it can take that handler away again wherever it sits when it closes by another road.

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
  // Pushes a handler that `owner` can take away again with RemoveActions.
  void SetAction(BackAction action, const void* owner);
  // Takes every handler of `owner` off the stack without running it; the others keep their order.
  void RemoveActions(const void* owner);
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
  struct Entry {
    BackAction action;
    const void* owner = nullptr;
  };
  std::vector<Entry> backActionStack;
  std::function<void()> genericBackAction;
};

}  // namespace qv
