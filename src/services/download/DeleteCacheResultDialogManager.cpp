/*
 * Reports an outcome and then continues with the caller's callback. `ShowDialog` supplies a
 * function that stores the callback and the outcome in the local cache; the build function reads
 * the outcome to choose the text, and `OnClosed` clears both entries before it calls back. The
 * outcome must be stored before the scene is built, or the text falls back to success.
 */
#include "services/download/DeleteCacheResultDialogManager.h"

#include "core/save/LocalCacheManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"

namespace qv {

namespace {
constexpr int kTitleId = 60015;
constexpr int kCloseId = 71001;
}  // namespace

void DeleteCacheResultDialogManager::ShowDialog(std::function<void()> callback, bool succeeded) {
  // Both values are captured by value, so they stay valid however long the dialog waits for its
  // turn.
  DialogScene::Show(GameScenes::DeleteCacheResultDialog, [callback = std::move(callback), succeeded] {
    LocalCacheManager::Save(CallbackTag, callback);
    LocalCacheManager::Save(SucceededTag, succeeded);
  });
}

void DeleteCacheResultDialogManager::Start() { RegisterBackAction(); }

void DeleteCacheResultDialogManager::OnClosed() {
  // Captures nothing, since all it needs is in the cache. The callback is held in a local, so
  // clearing the entries first does not lose it, and a callback that shows this dialog again
  // starts from a clean cache.
  FinishClosing(GameScenes::DeleteCacheResultDialog, [] {
    auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
    LocalCacheManager::Remove(CallbackTag);
    LocalCacheManager::Remove(SucceededTag);
    if (callback) callback();
  });
}

void BuildDeleteCacheResultDialog(platform::Scene) {
  using namespace DialogKit;
  // Only read here, not removed: the entry stays until the dialog closes.
  const bool succeeded = LocalCacheManager::Load<bool>(DeleteCacheResultDialogManager::SucceededTag, true);
  DialogView view = Build({.name = "DeleteCacheResultDialog",
                           .title = UiWord(kTitleId),
                           .body = UiWord(succeeded ? DeleteCacheResultDialogManager::SucceededTextId
                                                    : DeleteCacheResultDialogManager::FailedTextId),
                           .buttons = {{"CloseButton", UiWord(kCloseId), ButtonRole::Close}},
                           .landscapeSize = {720, 380},
                           .portraitSize = {560, 480}});
  auto* dialog =
      platform::GameObject::Create("DeleteCacheResultDialogManager")->AddComponent<DeleteCacheResultDialogManager>();
  for (const auto& w : view.windows) w.Find("CloseButton")->onClick().AddListener([dialog] { dialog->OnClose(); });
  Attach(view, *dialog);
}

}  // namespace qv
