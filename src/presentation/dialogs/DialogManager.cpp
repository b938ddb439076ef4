#include "presentation/dialogs/DialogManager.h"

#include <exception>

#include "platform/io/Log.h"
#include "platform/scene/Engine.h"

namespace qv {

void DialogManager::ShowActionData::DoShowAction() const {
  if (showAction) showAction();
}

// The queue of the running launch: a new launch (and every test) starts with none showing.
DialogManager::QueueState& DialogManager::State() { return platform::Engine::Current().Get<QueueState>(); }

// A show action that fails must not hold the queue: the error is logged and the next step gets its turn.
void DialogManager::Run(const ShowActionData& entry) {
  try {
    entry.DoShowAction();
  } catch (const std::exception& error) {
    platform::Log::Error("DialogManager: a dialog could not be shown: {}", error.what());
    HideDialog();
  }
}

void DialogManager::Enqueue(std::function<void()> showAction, DialogCategory category, bool front) {
  auto& state = State();
  ShowActionData entry{std::move(showAction), category};
  if (state.isShowing) {
    if (front)
      state.callbackList.push_front(std::move(entry));
    else
      state.callbackList.push_back(std::move(entry));
    return;
  }
  state.isShowing = true;
  Run(entry);
}

void DialogManager::ShowDialog(std::function<void()> showAction, DialogCategory category) {
  Enqueue(std::move(showAction), category, false);
}

void DialogManager::ShowDialogFastest(std::function<void()> showAction, DialogCategory category) {
  Enqueue(std::move(showAction), category, true);
}

// The entry leaves the line before it runs, so a step that calls HideDialog again from its show action moves the
// queue on instead of running itself forever. A step that hands over with ShowDialogFastest + HideDialog still
// runs the new step next.
void DialogManager::HideDialog() {
  auto& state = State();
  if (state.callbackList.empty()) {
    state.isShowing = false;
    return;
  }
  ShowActionData entry = std::move(state.callbackList.front());
  state.callbackList.pop_front();
  Run(entry);
}

void DialogManager::ResetAll() {
  RemoveAllCallback();
  State().isShowing = false;
}

void DialogManager::RemoveAllCallback() { State().callbackList.clear(); }

}  // namespace qv
