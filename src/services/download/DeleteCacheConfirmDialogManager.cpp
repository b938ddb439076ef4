/*
 * Runs a yes/no question whose answer is delivered through a callback. The callback travels
 * through the local cache under `YesCallbackTag`: `ShowDialog` supplies the function that stores
 * it, and `OnClosed` takes it out again and calls it only after a yes.
 */
#include "services/download/DeleteCacheConfirmDialogManager.h"

#include "core/save/LocalCacheManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/dialogs/DialogKit.h"
#include "presentation/dialogs/DialogScene.h"

namespace qv {

namespace {
constexpr int kTitleId = 60011;
constexpr int kBodyId = 60012;
constexpr int kYesId = 60013;
constexpr int kNoId = 60014;
}  // namespace

void DeleteCacheConfirmDialogManager::ShowDialog(std::function<void()> yesCallback) {
  // The save is handed to `DialogScene` as a function and not done here, so the callback is moved
  // into that function to outlive this call.
  DialogScene::ShowFastest(GameScenes::DeleteCacheConfirmDialog, [yesCallback = std::move(yesCallback)] {
    LocalCacheManager::Save(YesCallbackTag, yesCallback);
  });
}

void DeleteCacheConfirmDialogManager::Start() { RegisterBackAction(); }

void DeleteCacheConfirmDialogManager::OnClosed() {
  // Copied to a local so that the function below does not need the manager, which may be gone when
  // it runs.
  const bool yes = isYes;
  FinishClosing(GameScenes::DeleteCacheConfirmDialog, [yes] {
    auto callback = LocalCacheManager::Load<std::function<void()>>(YesCallbackTag, {});
    // Removed after either answer, so a no leaves nothing behind. Doing it before the call also
    // lets the callback open this dialog again without its new entry being deleted.
    LocalCacheManager::Remove(YesCallbackTag);
    if (yes && callback) callback();
  });
}

void BuildDeleteCacheConfirmDialog(platform::Scene) {
  using namespace DialogKit;
  DialogView view = Build(
      {.name = "DeleteCacheConfirmDialog",
       .title = UiWord(kTitleId),
       .body = UiWord(kBodyId),
       .buttons = {{"NoButton", UiWord(kNoId), ButtonRole::No}, {"YesButton", UiWord(kYesId), ButtonRole::Destructive}},
       .landscapeSize = {720, 420},
       .portraitSize = {560, 560}});
  auto* dialog =
      platform::GameObject::Create("DeleteCacheConfirmDialogManager")->AddComponent<DeleteCacheConfirmDialogManager>();
  // Every window's buttons report to the same manager, so the answer does not depend on which
  // window was pressed.
  for (const auto& w : view.windows) {
    w.Find("YesButton")->onClick().AddListener([dialog] { dialog->OnYes(); });
    w.Find("NoButton")->onClick().AddListener([dialog] { dialog->OnNo(); });
  }
  Attach(view, *dialog);
}

}  // namespace qv
