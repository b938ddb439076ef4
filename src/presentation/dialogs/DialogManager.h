#pragma once
// The dialog queue: one step (normally a dialog) on screen at a time, the others waiting in order until the
// current one calls HideDialog. Its state lives for the whole run and survives every scene change.

#include <deque>
#include <functional>

#include "presentation/dialogs/DialogCategory.h"

namespace qv {

struct DialogManager {
  struct ShowActionData {
    std::function<void()> showAction;
    DialogCategory category = DialogCategory::Other;
    void DoShowAction() const;
  };

  static bool isShowing() { return State().isShowing; }
  static const std::deque<ShowActionData>& callbackList() { return State().callbackList; }

  // Shows at once when the queue is idle (inside the call), else waits at the end of the line.
  static void ShowDialog(std::function<void()> showAction, DialogCategory category = DialogCategory::Other);
  // As ShowDialog, but a waiting step goes to the front of the line.
  static void ShowDialogFastest(std::function<void()> showAction, DialogCategory category = DialogCategory::Other);
  // The current step is over: the first waiting step leaves the line and runs, or the queue goes idle.
  static void HideDialog();
  static void ResetAll();
  static void RemoveAllCallback();

 private:
  struct QueueState {
    bool isShowing = false;
    std::deque<ShowActionData> callbackList;
  };
  static QueueState& State();
  static void Run(const ShowActionData& entry);
  static void Enqueue(std::function<void()> showAction, DialogCategory category, bool front);
};

}  // namespace qv
