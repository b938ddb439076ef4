/*
 * Turns an Escape press into one step back: Update checks the enable flag and the key, then has
 * PopAction run the newest entry, or calls the generic action when the stack is empty. The
 * SetAction overloads feed one vector whose back is the top. The enable flag gates only Update, so
 * PopAction called directly still works while the key is disabled.
 */
#include "core/device/BackButtonManager.h"

#include <algorithm>
#include <exception>

#include "platform/input/Input.h"
#include "platform/io/Log.h"

namespace qv {

void BackButtonManager::Awake() {
  if (CheckInstance()) return;
}

void BackButtonManager::Update() {
  if (!isEnable || !platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
  if (backActionStack.empty()) {
    if (genericBackAction) genericBackAction();
    return;
  }
  PopAction(true);
}

void BackButtonManager::SetAction(std::function<void()> action) {
  backActionStack.push_back({[action = std::move(action)](bool) {
                               if (action) action();
                             },
                             nullptr});
}

void BackButtonManager::SetAction(BackAction action) { backActionStack.push_back({std::move(action), nullptr}); }

void BackButtonManager::SetAction(BackAction action, const void* owner) {
  backActionStack.push_back({std::move(action), owner});
}

void BackButtonManager::RemoveActions(const void* owner) {
  // Entries pushed without an owner hold null, so a null argument would match and erase them all.
  if (!owner) return;
  std::erase_if(backActionStack, [owner](const Entry& entry) { return entry.owner == owner; });
}

void BackButtonManager::PopAction(bool isPressedBackButton) {
  if (backActionStack.empty()) return;
  // The entry leaves the stack before it runs, so the handler can push or pop others without
  // disturbing itself.
  BackAction action = std::move(backActionStack.back().action);
  backActionStack.pop_back();
  try {
    if (action) action(isPressedBackButton);
  } catch (const std::exception& error) {
    platform::Log::Error("BackButtonManager: a back-key handler failed: {}", error.what());
  }
}

void BackButtonManager::DestroyOneAction() {
  if (!backActionStack.empty()) backActionStack.pop_back();
}

void BackButtonManager::SetGenericAction(std::function<void()> action) { genericBackAction = std::move(action); }

}  // namespace qv
